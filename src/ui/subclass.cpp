#include "ui/subclass.h"

namespace ui {
namespace {

// The object and the window's own procedure travel with the window. The procedure stays even
// after the object has let go, for the case that someone subclassed the window on top of us and
// we could not take our procedure out of the chain.
const char kObjectProp[] = "ZoUI.Subclass.Object";
const char kOriginalProp[] = "ZoUI.Subclass.Original";

}  // namespace

Subclass::~Subclass() { Detach(); }

bool Subclass::Attach(HWND hwnd) {
    if (m_hWnd != nullptr || !::IsWindow(hwnd) || ::GetPropA(hwnd, kObjectProp) != nullptr)
        return false;
    WNDPROC original = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
    if (original == nullptr) return false;
    if (!::SetPropA(hwnd, kObjectProp, this) ||
        !::SetPropA(hwnd, kOriginalProp, reinterpret_cast<HANDLE>(original))) {
        ::RemovePropA(hwnd, kObjectProp);
        return false;
    }
    m_hWnd = hwnd;
    m_pfnOriginal = original;
    ::SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclass::Proc));
    return true;
}

void Subclass::Detach() {
    if (m_hWnd == nullptr) return;
    if (::IsWindow(m_hWnd)) {
        ::RemovePropA(m_hWnd, kObjectProp);
        if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC)) == &Subclass::Proc) {
            ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOriginal));
            ::RemovePropA(m_hWnd, kOriginalProp);
        }
    }
    m_hWnd = nullptr;
    m_pfnOriginal = nullptr;
}

LRESULT Subclass::Default(UINT message, WPARAM wp, LPARAM lp) {
    return ::CallWindowProcA(m_pfnOriginal, m_hWnd, message, wp, lp);
}

LRESULT CALLBACK Subclass::Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    Subclass* self = static_cast<Subclass*>(::GetPropA(hwnd, kObjectProp));
    if (self == nullptr) {
        WNDPROC original = reinterpret_cast<WNDPROC>(::GetPropA(hwnd, kOriginalProp));
        if (message == WM_NCDESTROY) ::RemovePropA(hwnd, kOriginalProp);
        return original ? ::CallWindowProcA(original, hwnd, message, wp, lp)
                        : ::DefWindowProcA(hwnd, message, wp, lp);
    }
    LRESULT result = self->WindowProc(message, wp, lp);
    if (message == WM_NCDESTROY) {
        self->Detach();
        self->OnDetached();
    }
    return result;
}

}  // namespace ui
