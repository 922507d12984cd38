#include "support/gui_objects.h"

namespace zt {
namespace {

// Wine's USER handles: slot n is the handle value 0x20 + 2n, any generation in the high word.
constexpr UINT_PTR kFirstUserHandle = 0x0020;
constexpr UINT_PTR kLastUserHandle = 0xFFEF;
// Wine's GDI handles: slot n is the handle value n, any generation in the high word.
constexpr UINT_PTR kGdiSlots = 0x10000;

// Wine's USER handle table is the window server's, shared by every process of the prefix, but
// an object behind a handle is known to its own process only: the calls below see this
// process's menus, icons, cursors and accelerator tables and nothing of any other's.
bool IsOwnIcon(HANDLE h) {
    ICONINFO info = {};
    if (!::GetIconInfo(static_cast<HICON>(h), &info)) return false;
    if (info.hbmMask) ::DeleteObject(info.hbmMask);
    if (info.hbmColor) ::DeleteObject(info.hbmColor);
    return true;
}

bool IsOwnUserObject(HANDLE h) {
    if (::IsMenu(static_cast<HMENU>(h))) return true;
    if (::CopyAcceleratorTableW(static_cast<HACCEL>(h), nullptr, 0) > 0) return true;
    return IsOwnIcon(h);
}

struct WindowCount {
    DWORD process;
    DWORD windows;
};

BOOL CALLBACK CountChild(HWND hwnd, LPARAM lp) {
    auto* c = reinterpret_cast<WindowCount*>(lp);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    if (pid == c->process) ++c->windows;
    return TRUE;
}

// EnumChildWindows walks the whole tree below a window.
BOOL CALLBACK CountTree(HWND hwnd, LPARAM lp) {
    CountChild(hwnd, lp);
    ::EnumChildWindows(hwnd, &CountChild, lp);
    return TRUE;
}

// This process's windows: the desktop's windows and the message-only ones, with their children.
DWORD OwnWindows() {
    WindowCount c = {::GetCurrentProcessId(), 0};
    ::EnumWindows(&CountTree, reinterpret_cast<LPARAM>(&c));
    for (HWND h = ::FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); h;
         h = ::FindWindowExW(HWND_MESSAGE, h, nullptr, nullptr))
        CountTree(h, reinterpret_cast<LPARAM>(&c));
    return c.windows;
}

}  // namespace

DWORD GdiObjectsInUse() {
    if (DWORD n = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS)) return n;
    DWORD n = 0;
    for (UINT_PTR slot = 1; slot < kGdiSlots; ++slot)
        if (::GetObjectType(reinterpret_cast<HGDIOBJ>(slot))) ++n;
    return n;
}

DWORD UserObjectsInUse() {
    if (DWORD n = ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS)) return n;
    DWORD n = OwnWindows();
    for (UINT_PTR h = kFirstUserHandle; h <= kLastUserHandle; h += 2)
        if (IsOwnUserObject(reinterpret_cast<HANDLE>(h))) ++n;
    return n;
}

DWORD IconsInUse() {
    DWORD n = 0;
    for (UINT_PTR h = kFirstUserHandle; h <= kLastUserHandle; h += 2)
        if (IsOwnIcon(reinterpret_cast<HANDLE>(h))) ++n;
    return n;
}

}  // namespace zt
