#include "ui/property_sheet.h"

#include "ui/module.h"
#include "ui/owner.h"
#include "ui/property_page.h"
#include "ui/strings.h"

namespace ui {
PropertySheet::PropertySheet(UINT caption_id, HWND parent, UINT start_page)
    : caption_(LoadText(caption_id)), parent_(parent), start_page_(start_page) {}

void PropertySheet::AddPage(PropertyPage* page) {
    pages_.push_back(page);
    page->sheet_ = this;
}

void PropertySheet::SetTitle(const std::string& title, DWORD style) {
    caption_ = title;
    flags_ = (flags_ & ~static_cast<DWORD>(PSH_PROPTITLE)) | (style & PSH_PROPTITLE);
}

INT_PTR PropertySheet::DoModal() {
    std::vector<PROPSHEETPAGEA> descriptions;
    descriptions.reserve(pages_.size());
    for (PropertyPage* page : pages_) descriptions.push_back(page->Description());

    HWND owner = parent_ ? parent_ : DefaultOwner();
    PROPSHEETHEADERA header = {};
    header.dwSize = sizeof header;
    header.dwFlags = flags_ | PSH_PROPSHEETPAGE | PSH_MODELESS;
    header.hwndParent = owner;
    header.hInstance = ModuleInstance();
    header.pszCaption = caption_.c_str();
    header.nPages = static_cast<UINT>(descriptions.size());
    header.nStartPage = start_page_;
    header.ppsp = descriptions.empty() ? nullptr : descriptions.data();

    ended_ = false;
    confirmed_ = false;
    result_ = IDCANCEL;
    INT_PTR made = ::PropertySheetA(&header);
    HWND sheet = reinterpret_cast<HWND>(made);
    if (made == 0 || made == -1 || !::IsWindow(sheet)) return -1;
    window_.Attach(sheet);

    bool disabled = owner && ::IsWindowEnabled(owner) && ::EnableWindow(owner, FALSE) == 0;
    INT_PTR result = RunLoop(sheet);
    // Enabled again before the sheet goes, so that activation returns to the owner.
    if (disabled) ::EnableWindow(owner, TRUE);
    if (::IsWindow(sheet)) ::DestroyWindow(sheet);
    window_.Detach();
    return result;
}

INT_PTR PropertySheet::RunLoop(HWND sheet) {
    while (!ended_) {
        if (!::IsWindow(sheet)) break;
        // A modeless platform sheet has no current page any more once OK or Cancel ended it.
        if (!pages_.empty() && PropSheet_GetCurrentPageHwnd(sheet) == nullptr) {
            End(confirmed_ ? IDOK : IDCANCEL);
            break;
        }
        MSG msg;
        BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
        if (got == -1) break;
        if (got == 0) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop of whoever asked to quit
            End(IDCANCEL);
            break;
        }
        if (!PropSheet_IsDialogMessage(sheet, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    return result_;
}

void PropertySheet::End(INT_PTR result) {
    if (ended_) return;
    ended_ = true;
    result_ = result;
}

LRESULT PropertySheet::Window::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
    if (sheet_.pages_.empty()) {
        switch (message) {
        case WM_COMMAND:
            if (LOWORD(wp) == IDOK) { sheet_.End(IDOK); return 0; }
            if (LOWORD(wp) == IDCANCEL) { sheet_.End(IDCANCEL); return 0; }
            break;
        case WM_SYSCOMMAND:
            if ((wp & 0xFFF0) == SC_CLOSE) { sheet_.End(IDCANCEL); return 0; }
            break;
        case PSM_PRESSBUTTON:
            if (wp == PSBTN_OK) { sheet_.End(IDOK); return TRUE; }
            if (wp == PSBTN_CANCEL) { sheet_.End(IDCANCEL); return TRUE; }
            break;
        }
    }
    return Default(message, wp, lp);
}

}  // namespace ui
