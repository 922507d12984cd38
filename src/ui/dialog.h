// A modal dialog made by the platform's dialog box functions from a template of this module.
#pragma once
#include <windows.h>

#include "ui/dialog_template.h"
#include "ui/dialog_window.h"

namespace ui {

class Dialog : public DialogWindow {
public:
    explicit Dialog(UINT templateId) : m_nTemplate(templateId) {}

    // Creates the window from a copy of the template and runs its modal loop. Without a parent,
    // the thread's active window owns it and stays disabled meanwhile. The window is a Unicode
    // window. Returns the value given to End, or -1 when the window cannot be made or its set-up
    // failed. When the loop ends for another reason (a quit message), the platform's result is
    // never IDOK.
    INT_PTR DoModal(HWND parent = nullptr);

protected:
    // Changes the copy of the template that the window is made from. This is for a control that
    // takes a style only when it is created. False ends DoModal with -1 before any window exists.
    virtual bool ChangeTemplate(DialogTemplate&) { return true; }
    // Called when the window and its controls exist. Return TRUE to let the platform set the
    // focus. A set-up that runs out of memory ends the dialog with End(-1).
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
