// A modal property sheet over the platform's sheet, with pages of this module. The sheet runs
// its own modal loop over a modeless platform sheet, so that it also ends when it has no page
// (the platform's modal sheet here ignores OK, Cancel and its close box then), and however it
// was ended: by the user, by a message from another thread, or by a page that failed.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "base/array.h"
#include "base/text.h"
#include "ui/property_page.h"
#include "ui/subclass.h"

namespace ui {

class PropertySheet : private PageSite {
public:
    // `parent` may be null (see DoModal).
    PropertySheet(HWND parent, UINT startPage);
    virtual ~PropertySheet() = default;
    PropertySheet(const PropertySheet&) = delete;
    PropertySheet& operator=(const PropertySheet&) = delete;

    // Pages show in the order they were added. The page must outlive the sheet's run. False
    // when memory ran out.
    bool AddPage(PropertyPage* page);

    // `style` PSH_PROPTITLE lets the platform put "Properties for" before the title; 0 shows it
    // as it stands. False when memory ran out.
    bool SetTitle(const wchar_t* title, DWORD style);
    // The header flags handed to the platform (PSH_NOAPPLYNOW, PSH_HASHELP, ...).
    DWORD& Flags() { return m_dwFlags; }

    // Shows the sheet and returns when it was closed: IDOK when confirmed, IDCANCEL when
    // cancelled or closed, -1 when it could not be shown or a page failed. Without a parent, the
    // sheet is owned by the thread's active window, which stays disabled while the sheet is open.
    virtual INT_PTR DoModal();

private:
    // The sheet's own window, watched for the ways a sheet without pages must still end.
    class Window : public Subclass {
    public:
        explicit Window(PropertySheet& sheet) : m_sheet(sheet) {}

    protected:
        LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override;

    private:
        PropertySheet& m_sheet;
    };

    // Ends the loop with `result` (the first end counts) and wakes it, also when the call comes
    // in a message sent from another thread while the loop waits.
    void End(INT_PTR result);
    void Confirm(bool ok) override;
    void Fail() override { End(-1); }
    void Wake();
    INT_PTR RunLoop(HWND sheet);
    static int CALLBACK Callback(HWND sheet, UINT message, LPARAM lp);

    base::WideText m_strCaption;
    HWND m_hParent;
    UINT m_nStartPage;
    DWORD m_dwFlags = PSH_DEFAULT;
    base::Array<PropertyPage*> m_arrPages;
    Window m_window{*this};
    HWND m_hSheet = nullptr;
    bool m_bEnded = false;
    INT_PTR m_nResult = IDCANCEL;
    bool m_bConfirmed = false;
    bool m_bAskEnded = false;  // a page saw OK or Cancel since the sheet was last asked
};

}  // namespace ui
