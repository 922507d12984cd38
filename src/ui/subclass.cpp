#include "ui/subclass.h"

#include <commctrl.h>

namespace ui {

// The object is both the link's id and its data: two objects on one window are two links.
// COMCTL32 before version 6 exports these three functions by ordinal only, so the module
// imports them by ordinal (410, 412, 413), which every version keeps (the short import libraries
// in cmake/module_flags.part.cmake).
//
// A link leaves the chain only with its window, at WM_NCDESTROY. Letting go earlier keeps the
// link and takes its object out: taking out the window's last link puts the window's first
// procedure back (measured under Wine), over anything that subclassed the window on top of us.

Subclass::~Subclass() { Detach(); }

bool Subclass::Attach(HWND hwnd) {
    if (m_hWnd != nullptr || !::IsWindow(hwnd)) return false;
    const auto self = reinterpret_cast<UINT_PTR>(this);
    if (!::SetWindowSubclass(hwnd, &Subclass::Proc, self, self)) return false;
    m_hWnd = hwnd;
    return true;
}

void Subclass::Detach() {
    // A window already gone has taken its links with it.
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
        ::SetWindowSubclass(m_hWnd, &Subclass::Proc, reinterpret_cast<UINT_PTR>(this), 0);
    m_hWnd = nullptr;
}

LRESULT Subclass::Default(UINT message, WPARAM wp, LPARAM lp) {
    return ::DefSubclassProc(m_hWnd, message, wp, lp);
}

LRESULT CALLBACK Subclass::Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR data) {
    Subclass* self = reinterpret_cast<Subclass*>(data);
    const LRESULT result =
        self ? self->WindowProc(message, wp, lp) : ::DefSubclassProc(hwnd, message, wp, lp);
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(hwnd, &Subclass::Proc, id);
        if (self) {
            self->m_hWnd = nullptr;
            self->OnDetached();
        }
    }
    return result;
}

}  // namespace ui
