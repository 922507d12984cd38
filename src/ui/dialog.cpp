#include "ui/dialog.h"

#include "ui/module.h"
#include "ui/owner.h"

namespace ui {

INT_PTR Dialog::DoModal(HWND parent) {
    if (parent == nullptr) parent = DefaultOwner();
    return ::DialogBoxParamA(ModuleInstance(), MAKEINTRESOURCEA(template_id_), parent, &Dialog::Proc,
                             reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK Dialog::Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    Dialog* self;
    if (message == WM_INITDIALOG) {
        self = reinterpret_cast<Dialog*>(lp);
        self->hwnd_ = hwnd;
        ::SetWindowLongPtrA(hwnd, DWLP_USER, lp);
    } else {
        self = reinterpret_cast<Dialog*>(::GetWindowLongPtrA(hwnd, DWLP_USER));
    }
    if (self == nullptr) return FALSE;
    // The platform's window procedure is between us and the caller: nothing may unwind through it.
    try {
        INT_PTR r = self->Handle(message, wp, lp);
        if (message == WM_NCDESTROY) self->hwnd_ = nullptr;
        return r;
    } catch (...) {
        if (message == WM_INITDIALOG) ::EndDialog(hwnd, -1);
        return FALSE;
    }
}

INT_PTR Dialog::Handle(UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_INITDIALOG) return OnInitDialog();
    LRESULT result = 0;
    if (OnMessage(message, wp, lp, result)) {
        if (message == WM_NOTIFY || message == WM_COMMAND)
            ::SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, result);
        return TRUE;
    }
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wp) == BN_CLICKED || lp == 0) {
            if (LOWORD(wp) == IDOK) { OnOK(); return TRUE; }
            if (LOWORD(wp) == IDCANCEL) { OnCancel(); return TRUE; }
        }
        break;
    case WM_DESTROY:
        OnDestroy();
        break;
    }
    return FALSE;
}

}  // namespace ui
