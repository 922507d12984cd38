// What a modal dialog and a property page have in common: a window made by the platform from a
// dialog template of this module, its message table, and the frame of its dialog procedure.
// The windows are Unicode windows, made with the wide functions: their German texts go from the
// template to the screen as they are, whatever the system's ANSI code page.
#pragma once
#include <windows.h>

namespace ui {

// Places a top-level window centred over `owner`, or over the work area of the owner's monitor
// when the owner is hidden or minimised (the primary monitor's without an owner), and keeps it
// whole inside that work area, so that an owner moved off the screen does not take it along.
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
    // The class's message table (see dispatch.h); true when handled, with `result` set.
    virtual bool OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }
    // Everything the class does with a message; the value is the dialog procedure's.
    virtual INT_PTR Handle(UINT message, WPARAM wp, LPARAM lp) = 0;

    // Runs the message table. A handled command or notification leaves its result where the
    // platform reads it.
    bool Routed(UINT message, WPARAM wp, LPARAM lp);
    // Leaves a notification's result where the platform reads it.
    void SetMessageResult(LRESULT result) { ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result); }

    // The body of a dialog procedure. `created` is the object that WM_INITDIALOG hands over; it
    // is kept with the window for every later message.
    static INT_PTR Dispatch(HWND hwnd, UINT message, WPARAM wp, LPARAM lp, DialogWindow* created);

    HWND m_hWnd = nullptr;
};

}  // namespace ui
