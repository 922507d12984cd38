#include "ui/property_page.h"

#include "ui/module.h"
#include "ui/property_sheet.h"

namespace ui {

PROPSHEETPAGEA PropertyPage::Description() {
    PROPSHEETPAGEA page = {};
    page.dwSize = sizeof page;
    page.dwFlags = PSP_DEFAULT;
    page.hInstance = ModuleInstance();
    page.pszTemplate = MAKEINTRESOURCEA(template_id_);
    page.pfnDlgProc = &PropertyPage::Proc;
    page.lParam = reinterpret_cast<LPARAM>(this);
    return page;
}

bool PropertyPage::UpdateData(bool save) {
    DataExchange dx(hwnd_, save);
    DoDataExchange(dx);
    return !dx.failed();
}

BOOL PropertyPage::OnInitDialog() {
    UpdateData(false);
    return TRUE;
}

INT_PTR CALLBACK PropertyPage::Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    PropertyPage* self;
    if (message == WM_INITDIALOG) {
        // The platform hands over its own copy of the page description.
        const PROPSHEETPAGEA* page = reinterpret_cast<const PROPSHEETPAGEA*>(lp);
        self = page ? reinterpret_cast<PropertyPage*>(page->lParam) : nullptr;
        if (self == nullptr) return FALSE;
        self->hwnd_ = hwnd;
        ::SetWindowLongPtrA(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<PropertyPage*>(::GetWindowLongPtrA(hwnd, DWLP_USER));
    }
    if (self == nullptr) return FALSE;
    // The platform's window procedure is between us and the caller: nothing may unwind through it.
    try {
        INT_PTR r = self->Handle(message, wp, lp);
        if (message == WM_NCDESTROY) self->hwnd_ = nullptr;
        return r;
    } catch (...) {
        if (message == WM_NCDESTROY) self->hwnd_ = nullptr;
        return FALSE;
    }
}

INT_PTR PropertyPage::Handle(UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_INITDIALOG) return OnInitDialog();
    LRESULT result = 0;
    if (message == WM_NOTIFY && lp != 0) {
        const NMHDR& hdr = *reinterpret_cast<const NMHDR*>(lp);
        if (hdr.hwndFrom == ::GetParent(hwnd_) && OnSheetNotify(hdr, result)) {
            ::SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, result);
            return TRUE;
        }
    }
    if (OnMessage(message, wp, lp, result)) {
        if (message == WM_NOTIFY || message == WM_COMMAND)
            ::SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, result);
        return TRUE;
    }
    return FALSE;
}

bool PropertyPage::OnSheetNotify(const NMHDR& hdr, LRESULT& result) {
    switch (hdr.code) {
    case PSN_KILLACTIVE:
        result = OnKillActive() ? FALSE : TRUE;
        return true;
    case PSN_APPLY: {
        bool ok = OnApply();
        if (ok && sheet_) sheet_->confirmed_ = true;
        result = ok ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        return true;
    }
    case PSN_RESET:
        if (sheet_) sheet_->confirmed_ = false;
        result = 0;
        return true;
    }
    return false;
}

}  // namespace ui
