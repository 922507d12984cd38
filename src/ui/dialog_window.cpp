#include "ui/dialog_window.h"

namespace ui {

bool DialogWindow::Routed(UINT message, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (!OnMessage(message, wp, lp, result)) return false;
    if (message == WM_NOTIFY || message == WM_COMMAND) SetMessageResult(result);
    return true;
}

INT_PTR DialogWindow::Dispatch(HWND hwnd, UINT message, WPARAM wp, LPARAM lp,
                               DialogWindow* created) {
    DialogWindow* self;
    if (message == WM_INITDIALOG) {
        self = created;
        if (self == nullptr) return FALSE;
        self->m_hWnd = hwnd;
        ::SetWindowLongPtrW(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<DialogWindow*>(::GetWindowLongPtrW(hwnd, DWLP_USER));
    }
    if (self == nullptr) return FALSE;
    INT_PTR r = self->Handle(message, wp, lp);
    if (message == WM_NCDESTROY) self->m_hWnd = nullptr;
    return r;
}

}  // namespace ui
