// Storage of the public pointer array, which hosts read but never change. It grows as the class
// library's pointer array grows, so that hosts find the counts they know: after eight appends
// from empty it holds 8 of room for 9.
#pragma once
#include "ZOVazaRid_UI.h"

namespace bridge {

// Empties the array and frees its storage.
void ResetPtrArray(ZoPtrArray& a);
// Appends `p` as the new last element. False, with the array unchanged, when memory runs out.
bool AppendPtr(ZoPtrArray& a, void* p);

}  // namespace bridge
