// Storage of the public pointer array, which hosts read but never change. It only ever holds the
// eight function-key set blocks, so its storage is one block of eight slots.
#pragma once
#include "ZOVazaRid_UI.h"

namespace bridge {

constexpr int kPtrSlots = 8;

// Empties the array and frees its storage.
void ResetPtrArray(ZoPtrArray& a);
// Appends `p` as the new last element. False, with the array unchanged, when memory runs out or
// all slots are taken.
bool AppendPtr(ZoPtrArray& a, void* p);

}  // namespace bridge
