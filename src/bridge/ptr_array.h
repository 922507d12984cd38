// Storage of the public pointer array, which hosts read but never change. The module allocates
// and frees it; growth follows the class library's array (a growth step of 0 picks a step from
// the current size).
#pragma once
#include "ZOVazaRid_UI.h"

namespace bridge {

// Empties the array and frees its storage; a growth step of -1 keeps the current one.
void ResetPtrArray(ZoPtrArray& a, int growBy);
// Appends `p` as the new last element. False, with the array unchanged, when memory runs out.
bool AppendPtr(ZoPtrArray& a, void* p);

}  // namespace bridge
