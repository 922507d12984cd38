// What a process holds that a module could leave behind: heap memory, kernel handles and TLS
// slots. Wine reports no counts of its own (GetProcessHandleCount, PrivateUsage), so they are
// measured from the heaps and the handle and slot tables themselves.
#pragma once
#include <windows.h>

#include <cstddef>

namespace zt {

// Bytes of busy blocks in all of the process's heaps.
size_t HeapBytesInUse();
// Kernel handles in use, from the handle table: new handles fill the free slots first, so the
// highest of many new handles grows by one slot per handle held elsewhere.
DWORD KernelHandlesInUse();
// The TLS index the next TlsAlloc would hand out.
DWORD FirstFreeTlsSlot();

}  // namespace zt
