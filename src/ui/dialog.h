// Modal dialog over the platform's dialog box, on a template of this module.
#pragma once
#include <windows.h>

#include "ui/dialog_window.h"

namespace ui {

class Dialog : public DialogWindow {
public:
    explicit Dialog(UINT template_id) : m_nTemplate(template_id) {}

    // Creates the window from the template and runs its modal loop; without a parent it is
    // owned by the thread's active window, which stays disabled meanwhile. The window is a
    // Unicode window. Returns the value given to End, or -1 when the window cannot be made or its
    // set-up failed. What the platform returns when its loop ends for another reason (a quit
    // message) is not a confirmation.
    INT_PTR DoModal(HWND parent = nullptr);

protected:
    // The window exists and its controls are made; return TRUE to let the platform set focus.
    // A set-up that runs out of memory ends the dialog with -1 through End(-1).
    virtual BOOL OnInitDialog() { return TRUE; }
    virtual void OnOK() { End(IDOK); }
    virtual void OnCancel() { End(IDCANCEL); }
    virtual void OnDestroy() {}

    void End(INT_PTR result) { ::EndDialog(m_hWnd, result); }

private:
    static INT_PTR CALLBACK Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    INT_PTR Handle(UINT message, WPARAM wp, LPARAM lp) override;

    UINT m_nTemplate;
};

}  // namespace ui
