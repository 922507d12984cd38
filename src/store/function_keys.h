// The control keyboard's function-key table in RukFKey.ini: eight sets of eight keys, each key
// up to three comma-separated numbers.
#pragma once
#include "ZOVazaRid_UI.h"

namespace store {

constexpr int kFunctionKeySetCount = 8;

// Fills every number of the eight blocks (set s in blocks[s - 1]) from the file, 64 reads in key
// order: set 1's text of a key is the default of the same key in sets 2..8.
void ReadFunctionKeys(_FunctionKeySet* const (&blocks)[kFunctionKeySetCount]);

}  // namespace store
