// One page of a property sheet. The platform makes its window from a dialog template of this
// module when the sheet first shows the page.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "ui/data_exchange.h"
#include "ui/dialog_window.h"

namespace ui {

// What a page tells the sheet it is on. The page knows its sheet only through this.
class PageSite {
public:
    // A page saw OK (PSN_APPLY) or Cancel (PSN_RESET). The platform ends the sheet after that.
    virtual void Confirm(bool ok) = 0;
    // A page cannot go on, so the sheet ends at once with -1.
    virtual void Fail() = 0;

protected:
    ~PageSite() = default;
};

class PropertyPage : public DialogWindow {
public:
    explicit PropertyPage(UINT templateId = 0) : m_nTemplate(templateId) {}

    void SetSite(PageSite* site) { m_pSite = site; }

    void SetTemplate(UINT templateId) { m_nTemplate = templateId; }
    // The page as the platform takes it. The caption comes from the template.
    PROPSHEETPAGEW Description();

    // Runs DoDataExchange in one direction. False when a value could not be read back.
    bool UpdateData(bool save);

protected:
    virtual void DoDataExchange(DataExchange&) {}
    // Called when the window and its controls exist. The base binds the controls and fills them.
    virtual BOOL OnInitDialog();
    // Called when the user leaves the page (another tab, or OK). False keeps the page active.
    virtual bool OnKillActive() { return UpdateData(true); }

    // The page cannot go on (memory ran out). The sheet ends at once with -1, so that nobody can
    // confirm a page that is only half set up.
    void Fail();

private:
    static INT_PTR CALLBACK Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    INT_PTR Handle(UINT message, WPARAM wp, LPARAM lp) override;
    // PSN_* from the sheet. True when handled, with the notification's result set.
    bool OnSheetNotify(const NMHDR& hdr, LRESULT& result);

    UINT m_nTemplate;
    PageSite* m_pSite = nullptr;
};

}  // namespace ui
