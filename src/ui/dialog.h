// Modal dialog over the platform's dialog box, on a template of this module.
#pragma once
#include <windows.h>

namespace ui {

class Dialog {
public:
    explicit Dialog(UINT template_id) : template_id_(template_id) {}
    virtual ~Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Creates the window from the template and runs its modal loop; without a parent it is owned
    // by the thread's active window, which stays disabled meanwhile. Returns the value given to
    // EndDialog, IDCANCEL for Escape and the close box, or -1 when the window cannot be made.
    INT_PTR DoModal(HWND parent = nullptr);

    HWND hwnd() const { return hwnd_; }
    HWND Item(int id) const { return ::GetDlgItem(hwnd_, id); }

protected:
    // The window exists and its controls are made; return TRUE to let the platform set focus.
    virtual BOOL OnInitDialog() { return TRUE; }
    virtual void OnOK() { End(IDOK); }
    virtual void OnCancel() { End(IDCANCEL); }
    virtual void OnDestroy() {}
    // The class's message table (see dispatch.h); true when handled, with `result` set.
    virtual bool OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

    void End(INT_PTR result) { ::EndDialog(hwnd_, result); }

private:
    static INT_PTR CALLBACK Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    INT_PTR Handle(UINT message, WPARAM wp, LPARAM lp);

    UINT template_id_;
    HWND hwnd_ = nullptr;
};

}  // namespace ui
