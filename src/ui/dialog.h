// Modal dialog over the platform's dialog box, on a template of this module.
#pragma once
#include <windows.h>

#include "ui/dialog_window.h"

namespace ui {

class Dialog : public DialogWindow {
public:
    explicit Dialog(UINT template_id) : template_id_(template_id) {}

    // Creates the window from the template and runs its modal loop; without a parent it is owned
    // by the thread's active window, which stays disabled meanwhile. Returns the value given to
    // EndDialog, IDCANCEL for Escape and the close box, or -1 when the window cannot be made.
    INT_PTR DoModal(HWND parent = nullptr);

protected:
    // The window exists and its controls are made; return TRUE to let the platform set focus.
    virtual BOOL OnInitDialog() { return TRUE; }
    virtual void OnOK() { End(IDOK); }
    virtual void OnCancel() { End(IDCANCEL); }
    virtual void OnDestroy() {}

    void End(INT_PTR result) { ::EndDialog(hwnd_, result); }

private:
    static INT_PTR CALLBACK Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    INT_PTR Handle(UINT message, WPARAM wp, LPARAM lp) override;
    // A dialog whose set-up failed is not left half made.
    void OnHandlerFailed(UINT message) override {
        if (message == WM_INITDIALOG) End(-1);
    }

    UINT template_id_;
};

}  // namespace ui
