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

// Counted as the tests count (support/process_resources.h, support/gui_objects.h).
Counts Take();

}  // namespace soak
