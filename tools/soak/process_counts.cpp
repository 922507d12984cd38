#include "process_counts.h"

#include <vector>

#include "support/gui_objects.h"

namespace soak {

long long HeapBytesInUse() {
    HANDLE heaps[256];
    const DWORD n = ::GetProcessHeaps(256, heaps);
    long long total = 0;
    for (DWORD i = 0; i < n && i < 256; ++i) {
        if (!::HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY e = {};
        while (::HeapWalk(heaps[i], &e))
            if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += e.cbData;
        ::HeapUnlock(heaps[i]);
    }
    return total;
}

long HandlesInUse() {
    DWORD counted = 0;
    if (::GetProcessHandleCount(::GetCurrentProcess(), &counted) && counted) return static_cast<long>(counted);
    // Kernel handles are table index + 1 times four, and the lowest free index is handed out
    // first: while the probes are held, the highest of them is the count in use plus the probes.
    constexpr int kProbes = 1000;
    std::vector<HANDLE> probes;
    probes.reserve(kProbes);
    UINT_PTR highest = 0;
    for (int i = 0; i < kProbes; ++i) {
        HANDLE h = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
        if (!h) break;
        probes.push_back(h);
        if (reinterpret_cast<UINT_PTR>(h) > highest) highest = reinterpret_cast<UINT_PTR>(h);
    }
    for (HANDLE h : probes) ::CloseHandle(h);
    return static_cast<long>(highest / 4) - static_cast<long>(probes.size());
}

long FirstFreeTlsSlot() {
    const DWORD slot = ::TlsAlloc();
    if (slot == TLS_OUT_OF_INDEXES) return -1;
    ::TlsFree(slot);
    return static_cast<long>(slot);
}

Counts Take() {
    Counts c;
    c.tls_slot = FirstFreeTlsSlot();
    c.handles = HandlesInUse();
    c.gdi = static_cast<long>(zt::GdiObjectsInUse());
    c.user = static_cast<long>(zt::UserObjectsInUse());
    c.heap_bytes = HeapBytesInUse();
    return c;
}

}  // namespace soak
