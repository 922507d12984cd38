// The storage of the public pointer array. Hosts read it but never change it. It grows the way
// the class library's pointer array grows, so hosts find the counts they expect: after eight
// appends to an empty array it holds 8 elements in room for 9.
#pragma once
#include "ZOVazaRid_UI.h"

namespace bridge {

// Empties the array and frees its storage.
void ResetPtrArray(ZoPtrArray& a);
// Appends `p` as the new last element. False, with the array unchanged, when memory runs out.
bool AppendPtr(ZoPtrArray& a, void* p);

}  // namespace bridge
