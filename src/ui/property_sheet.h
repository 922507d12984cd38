// A modal property sheet over the platform's sheet, with pages of this module. The sheet runs
// its own modal loop over a modeless platform sheet, so that it also ends when it has no page
// (the platform's modal sheet here ignores OK, Cancel and its close box then).
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <string>
#include <vector>

#include "ui/subclass.h"

namespace ui {

class PropertyPage;

class PropertySheet {
public:
    // The caption is string `caption_id` of this module; `parent` may be null (see DoModal).
    PropertySheet(UINT caption_id, HWND parent, UINT start_page);
    virtual ~PropertySheet() = default;
    PropertySheet(const PropertySheet&) = delete;
    PropertySheet& operator=(const PropertySheet&) = delete;

    // Pages show in the order they were added. The page must outlive the sheet's run.
    void AddPage(PropertyPage* page);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }

    // `style` PSH_PROPTITLE lets the platform put "Properties for" before the title; 0 shows it
    // as it stands.
    void SetTitle(const std::string& title, DWORD style);
    // The header flags handed to the platform (PSH_NOAPPLYNOW, PSH_HASHELP, ...).
    DWORD& Flags() { return flags_; }

    // Shows the sheet and returns when the user closed it: IDOK when confirmed, IDCANCEL when
    // cancelled or closed, -1 when it could not be shown. Without a parent, the sheet is owned
    // by the thread's active window, which stays disabled while the sheet is open.
    virtual INT_PTR DoModal();

    HWND hwnd() const { return window_.hwnd(); }

private:
    friend class PropertyPage;

    // The sheet's own window, watched for the ways a sheet without pages must still end.
    class Window : public Subclass {
    public:
        explicit Window(PropertySheet& sheet) : sheet_(sheet) {}

    protected:
        LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override;

    private:
        PropertySheet& sheet_;
    };

    void End(INT_PTR result);
    INT_PTR RunLoop(HWND sheet);

    std::string caption_;
    HWND parent_;
    UINT start_page_;
    DWORD flags_ = PSH_DEFAULT;
    std::vector<PropertyPage*> pages_;
    Window window_{*this};
    bool ended_ = false;
    INT_PTR result_ = IDCANCEL;
    bool confirmed_ = false;  // set by the pages: PSN_APPLY on OK, PSN_RESET on Cancel
};

}  // namespace ui
