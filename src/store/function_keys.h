// The control keyboard's function-key table in RukFKey.ini: eight sets of eight keys. Each key
// holds up to three numbers separated by commas.
#pragma once
#include "ZOVazaRid_UI.h"

namespace store {

constexpr int kFunctionKeySetCount = 8;

// Fills every number of the eight blocks from the file; set s goes into blocks[s - 1]. It makes
// 64 reads, key by key. A key's text in set 1 is the default for the same key in sets 2..8.
void ReadFunctionKeys(_FunctionKeySet* const (&blocks)[kFunctionKeySetCount]);

}  // namespace store
