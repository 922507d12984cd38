#include "support/gui_objects.h"


#include <vector>

namespace zt {
namespace {

// More than the free slots any test leaves behind, so that fresh slots are always reached.
constexpr int kProbeObjects = 4000;

// The slot of a handle is its low word; USER handles step by two.
DWORD Slot(HANDLE h) { return static_cast<DWORD>(reinterpret_cast<UINT_PTR>(h) & 0xFFFF); }

}  // namespace

DWORD GdiObjectsInUse() {
    if (DWORD n = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS)) return n;
    std::vector<HBRUSH> probes;
    probes.reserve(kProbeObjects);
    DWORD highest = 0;
    for (int i = 0; i < kProbeObjects; ++i) {
        HBRUSH b = ::CreateSolidBrush(RGB(i & 0xFF, 0, 0));
        if (!b) break;
        probes.push_back(b);
        if (Slot(b) > highest) highest = Slot(b);
    }
    for (HBRUSH b : probes) ::DeleteObject(b);
    return highest - static_cast<DWORD>(probes.size());
}

DWORD UserObjectsInUse() {
    if (DWORD n = ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS)) return n;
    ACCEL accel = {FVIRTKEY, 'A', 1};
    std::vector<HACCEL> probes;
    probes.reserve(kProbeObjects);
    DWORD highest = 0;
    for (int i = 0; i < kProbeObjects; ++i) {
        HACCEL h = ::CreateAcceleratorTableA(&accel, 1);
        if (!h) break;
        probes.push_back(h);
        if (Slot(h) > highest) highest = Slot(h);
    }
    for (HACCEL h : probes) ::DestroyAcceleratorTable(h);
    return highest / 2 - static_cast<DWORD>(probes.size());
}

}  // namespace zt
