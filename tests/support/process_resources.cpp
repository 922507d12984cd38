#include "support/process_resources.h"

#include <vector>

namespace zt {
namespace {
constexpr int kProbeHandles = 2000;
}  // namespace

size_t HeapBytesInUse() {
    std::vector<HANDLE> heaps(256);
    DWORD n = ::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    if (n > heaps.size()) {
        heaps.resize(n);
        n = ::GetProcessHeaps(n, heaps.data());
    }
    size_t total = 0;
    for (DWORD i = 0; i < n && i < heaps.size(); ++i) {
        if (!::HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY e = {};
        while (::HeapWalk(heaps[i], &e))
            if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += e.cbData;
        ::HeapUnlock(heaps[i]);
    }
    return total;
}

DWORD KernelHandlesInUse() {
    DWORD counted = 0;
    if (::GetProcessHandleCount(::GetCurrentProcess(), &counted) && counted) return counted;
    std::vector<HANDLE> probes;
    probes.reserve(kProbeHandles);
    UINT_PTR highest = 0;
    for (int i = 0; i < kProbeHandles; ++i) {
        HANDLE h = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
        if (!h) break;
        probes.push_back(h);
        const UINT_PTR v = reinterpret_cast<UINT_PTR>(h);
        if (v > highest) highest = v;
    }
    for (HANDLE h : probes) ::CloseHandle(h);
    // Handle values step by four.
    return static_cast<DWORD>(highest / 4) - static_cast<DWORD>(probes.size());
}

DWORD FirstFreeTlsSlot() {
    const DWORD slot = ::TlsAlloc();
    if (slot != TLS_OUT_OF_INDEXES) ::TlsFree(slot);
    return slot;
}

}  // namespace zt
