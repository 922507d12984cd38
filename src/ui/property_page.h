// One page of a property sheet, made by the platform from a dialog template of this module when
// the sheet first shows it.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "ui/data_exchange.h"
#include "ui/dialog_window.h"

namespace ui {

class PropertySheet;

class PropertyPage : public DialogWindow {
public:
    explicit PropertyPage(UINT template_id) : template_id_(template_id) {}

    // The page as the platform takes it; the caption comes from the template.
    PROPSHEETPAGEA Description();

    // Runs DoDataExchange in one direction; false when a value could not be read back.
    bool UpdateData(bool save);

protected:
    virtual void DoDataExchange(DataExchange&) {}
    // The window and its controls exist. The base binds the controls and fills them.
    virtual BOOL OnInitDialog();
    // The user leaves the page (another tab, or OK). False keeps the page active.
    virtual bool OnKillActive() { return UpdateData(true); }
    // The user confirmed the sheet. False keeps the sheet open on this page.
    virtual bool OnApply() { return true; }

private:
    friend class PropertySheet;
    static INT_PTR CALLBACK Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    INT_PTR Handle(UINT message, WPARAM wp, LPARAM lp) override;
    // PSN_* from the sheet; true when handled, with the notification's result set.
    bool OnSheetNotify(const NMHDR& hdr, LRESULT& result);

    UINT template_id_;
    PropertySheet* sheet_ = nullptr;
};

}  // namespace ui
