#include "ui/property_sheet.h"

#include "ui/default_owner.h"
#include "ui/module.h"

namespace ui {

PropertySheet::PropertySheet(HWND parent, UINT startPage) : m_hParent(parent), m_nStartPage(startPage) {}

bool PropertySheet::AddPage(PropertyPage* page) {
    if (!m_arrPages.Push(page)) return false;
    page->SetSite(this);
    return true;
}

bool PropertySheet::SetTitle(const wchar_t* title, DWORD style) {
    if (!m_strCaption.Assign(title)) return false;
    m_dwFlags = (m_dwFlags & ~static_cast<DWORD>(PSH_PROPTITLE)) | (style & PSH_PROPTITLE);
    return true;
}

INT_PTR PropertySheet::DoModal() {
    base::Array<PROPSHEETPAGEW> descriptions;
    if (!descriptions.Reserve(m_arrPages.size())) return -1;
    for (PropertyPage* page : m_arrPages) descriptions.Push(page->Description());

    HWND owner = m_hParent ? m_hParent : DefaultOwner();
    PROPSHEETHEADERW header = {};
    header.dwSize = sizeof header;
    header.dwFlags = m_dwFlags | PSH_PROPSHEETPAGE | PSH_MODELESS | PSH_USECALLBACK;
    header.pfnCallback = &PropertySheet::Callback;
    header.hwndParent = owner;
    header.hInstance = ModuleInstance();
    header.pszCaption = m_strCaption.c_str();
    header.nPages = static_cast<UINT>(descriptions.size());
    header.nStartPage = m_nStartPage;
    header.ppsp = descriptions.empty() ? nullptr : descriptions.data();

    m_bEnded = false;
    m_bConfirmed = false;
    m_bAskEnded = false;
    m_nResult = IDCANCEL;
    INT_PTR made = ::PropertySheetW(&header);
    HWND sheet = reinterpret_cast<HWND>(made);
    if (made == 0 || made == -1 || !::IsWindow(sheet)) return -1;
    m_hSheet = sheet;
    // With pages the platform ends the sheet itself; its window is watched only without them.
    if (m_arrPages.empty()) m_window.Attach(sheet);

    bool disabled = owner && ::IsWindowEnabled(owner) && ::EnableWindow(owner, FALSE) == 0;
    INT_PTR result = RunLoop(sheet);
    // Enabled again before the sheet goes, so that activation returns to the owner.
    if (disabled) ::EnableWindow(owner, TRUE);
    if (::IsWindow(sheet)) ::DestroyWindow(sheet);
    m_window.Detach();
    m_hSheet = nullptr;
    return result;
}

int CALLBACK PropertySheet::Callback(HWND sheet, UINT message, LPARAM) {
    // Made and sized, not shown yet: centred before the operator sees it.
    if (message == PSCB_INITIALIZED) CentreWindow(sheet, ::GetWindow(sheet, GW_OWNER));
    return 0;
}

INT_PTR PropertySheet::RunLoop(HWND sheet) {
    while (!m_bEnded) {
        if (!::IsWindow(sheet)) break;
        // A modeless platform sheet has no current page any more once OK or Cancel ended it.
        // Only a page that saw the one or the other can tell that it might be so: the sheet is
        // asked then, not for every message.
        if (m_bAskEnded) {
            m_bAskEnded = false;
            if (!m_arrPages.empty() && PropSheet_GetCurrentPageHwnd(sheet) == nullptr) {
                End(m_bConfirmed ? IDOK : IDCANCEL);
                break;
            }
        }
        MSG msg;
        BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == -1) break;
        if (got == 0) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop of whoever asked to quit
            End(IDCANCEL);
            break;
        }
        // The sheet's own message filter differs from the dialog manager's only for the keys that
        // change pages, so it is asked for key presses alone.
        const BOOL dialog = msg.message == WM_KEYDOWN ? PropSheet_IsDialogMessage(sheet, &msg)
                                                      : ::IsDialogMessageW(sheet, &msg);
        if (!dialog) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    return m_nResult;
}

void PropertySheet::End(INT_PTR result) {
    if (m_bEnded) return;
    m_bEnded = true;
    m_nResult = result;
    Wake();
}

void PropertySheet::Confirm(bool ok) {
    m_bConfirmed = ok;
    m_bAskEnded = true;
    Wake();
}

void PropertySheet::Wake() {
    // The loop may be waiting in GetMessage, which a sent message does not end.
    if (m_hSheet) ::PostMessageW(m_hSheet, WM_NULL, 0, 0);
}

LRESULT PropertySheet::Window::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
    if (m_sheet.m_arrPages.empty()) {
        switch (message) {
        case WM_COMMAND:
            if (LOWORD(wp) == IDOK) {
                m_sheet.End(IDOK);
                return 0;
            }
            if (LOWORD(wp) == IDCANCEL) {
                m_sheet.End(IDCANCEL);
                return 0;
            }
            break;
        case WM_SYSCOMMAND:
            if ((wp & 0xFFF0) == SC_CLOSE) {
                m_sheet.End(IDCANCEL);
                return 0;
            }
            break;
        case PSM_PRESSBUTTON:
            if (wp == PSBTN_OK) {
                m_sheet.End(IDOK);
                return TRUE;
            }
            if (wp == PSBTN_CANCEL) {
                m_sheet.End(IDCANCEL);
                return TRUE;
            }
            break;
        }
    }
    return Default(message, wp, lp);
}

}  // namespace ui
