// What a long-running host can count of itself, to see what the module leaves behind: heap
// bytes in use, kernel handles, window and drawing objects, and the first free TLS slot.
#pragma once
#include <windows.h>

#include <cstddef>

namespace soak {

struct Counts {
    long long heap_bytes;  // busy bytes of every process heap
    long handles;
    long gdi, user;
    long tls_slot;  // the slot a TlsAlloc would get now
};

Counts Take();
// The busy bytes of every heap of the process, block by block.
long long HeapBytesInUse();
// GetProcessHandleCount where the platform counts; Wine reports 0 there, so the count comes
// from the handle table instead, as for the window and drawing objects (support/gui_objects.h).
long HandlesInUse();
long FirstFreeTlsSlot();

}  // namespace soak
