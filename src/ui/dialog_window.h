// What a modal dialog and a property page have in common: a window that the platform makes from
// a dialog template of this module, its message table, and the frame of its dialog procedure.
// The windows are Unicode windows, made with the wide functions, so their German texts reach the
// screen unchanged, whatever the system's ANSI code page.
#pragma once
#include <windows.h>

namespace ui {

// Centres a top-level window over `owner`. When the owner is hidden or minimised, it centres the
// window on the work area of the owner's monitor instead (the primary monitor's without an
// owner). The window stays whole inside that work area, so that an owner moved off the screen
// does not take it along.
void CentreWindow(HWND window, HWND owner);

class DialogWindow {
public:
    DialogWindow() = default;
    virtual ~DialogWindow() = default;
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    HWND hwnd() const { return m_hWnd; }
    HWND Item(int id) const;

protected:
    // The class's message table (see dispatch.h). True when handled, with `result` set.
    virtual bool OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }
    // Everything the class does with a message. The value is what the dialog procedure returns.
    virtual INT_PTR Handle(UINT message, WPARAM wp, LPARAM lp) = 0;

    // Runs the message table. For a handled command or notification, it stores the result where
    // the platform reads it.
    bool Routed(UINT message, WPARAM wp, LPARAM lp);
    // Stores a notification's result where the platform reads it.
    void SetMessageResult(LRESULT result) { ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result); }

    // The body of a dialog procedure. `created` is the object that WM_INITDIALOG hands over. It
    // is stored with the window for every later message.
    static INT_PTR Dispatch(HWND hwnd, UINT message, WPARAM wp, LPARAM lp, DialogWindow* created);

    HWND m_hWnd = nullptr;
};

}  // namespace ui
