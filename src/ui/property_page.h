// One page of a property sheet, made by the platform from a dialog template of this module when
// the sheet first shows it.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "ui/data_exchange.h"

namespace ui {

class PropertySheet;

class PropertyPage {
public:
    explicit PropertyPage(UINT template_id) : template_id_(template_id) {}
    virtual ~PropertyPage() = default;
    PropertyPage(const PropertyPage&) = delete;
    PropertyPage& operator=(const PropertyPage&) = delete;

    // The page as the platform takes it; the caption comes from the template.
    PROPSHEETPAGEA Description();

    HWND hwnd() const { return hwnd_; }
    HWND Item(int id) const { return ::GetDlgItem(hwnd_, id); }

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
    // The class's message table (see dispatch.h); true when handled, with `result` set.
    virtual bool OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

private:
    friend class PropertySheet;
    static INT_PTR CALLBACK Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    INT_PTR Handle(UINT message, WPARAM wp, LPARAM lp);
    // PSN_* from the sheet; true when handled, with the notification's result set.
    bool OnSheetNotify(const NMHDR& hdr, LRESULT& result);

    UINT template_id_;
    HWND hwnd_ = nullptr;
    PropertySheet* sheet_ = nullptr;
};

}  // namespace ui
