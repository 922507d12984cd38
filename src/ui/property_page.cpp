#include "ui/property_page.h"

#include "ui/module.h"

namespace ui {

PROPSHEETPAGEW PropertyPage::Description() {
    PROPSHEETPAGEW page = {};
    page.dwSize = sizeof page;
    page.dwFlags = PSP_DEFAULT;
    page.hInstance = ModuleInstance();
    page.pszTemplate = MAKEINTRESOURCEW(m_nTemplate);
    page.pfnDlgProc = &PropertyPage::Proc;
    page.lParam = reinterpret_cast<LPARAM>(this);
    return page;
}

bool PropertyPage::UpdateData(bool save) {
    DataExchange dx(m_hWnd, save);
    DoDataExchange(dx);
    return !dx.failed();
}

BOOL PropertyPage::OnInitDialog() {
    UpdateData(false);
    return TRUE;
}

void PropertyPage::Fail() {
    if (m_pSite) m_pSite->Fail();
}

INT_PTR CALLBACK PropertyPage::Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    // The platform hands over its own copy of the page description; our pointer is in lParam.
    PropertyPage* created = nullptr;
    if (message == WM_INITDIALOG && lp != 0)
        created = reinterpret_cast<PropertyPage*>(reinterpret_cast<const PROPSHEETPAGEW*>(lp)->lParam);
    return Dispatch(hwnd, message, wp, lp, created);
}

INT_PTR PropertyPage::Handle(UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_INITDIALOG) return OnInitDialog();
    LRESULT result = 0;
    if (message == WM_NOTIFY && lp != 0) {
        const NMHDR& hdr = *reinterpret_cast<const NMHDR*>(lp);
        if (hdr.hwndFrom == ::GetParent(m_hWnd) && OnSheetNotify(hdr, result)) {
            SetMessageResult(result);
            return TRUE;
        }
    }
    return Routed(message, wp, lp) ? TRUE : FALSE;
}

bool PropertyPage::OnSheetNotify(const NMHDR& hdr, LRESULT& result) {
    switch (hdr.code) {
    case PSN_KILLACTIVE:
        result = OnKillActive() ? FALSE : TRUE;
        return true;
    case PSN_APPLY:
        if (m_pSite) m_pSite->Confirm(true);
        result = PSNRET_NOERROR;
        return true;
    case PSN_RESET:
        if (m_pSite) m_pSite->Confirm(false);
        result = 0;
        return true;
    }
    return false;
}

}  // namespace ui
