// Takes over an existing window (a control made from a dialog template) by replacing its window
// procedure, so that a class of ours handles its messages first and passes the rest on. Ours is a
// wide procedure: the window is a Unicode window from then on, and the platform translates what
// it passes on to a procedure of the other kind.
#pragma once
#include <windows.h>

namespace ui {

class Subclass {
public:
    Subclass() = default;
    // Gives the window back to its own procedure if it still exists.
    virtual ~Subclass();
    Subclass(const Subclass&) = delete;
    Subclass& operator=(const Subclass&) = delete;

    // False when `hwnd` is no window or this object already holds one.
    bool Attach(HWND hwnd);
    void Detach();
    HWND hwnd() const { return m_hWnd; }

protected:
    // Every message of the window; pass what is not handled to Default.
    virtual LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) { return Default(message, wp, lp); }
    // The window's own processing of the message.
    LRESULT Default(UINT message, WPARAM wp, LPARAM lp);
    // The window is gone and this object has let go of it (after WM_NCDESTROY). An object that
    // lives only as long as its window may delete itself here.
    virtual void OnDetached() {}

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);

    HWND m_hWnd = nullptr;
    WNDPROC m_pfnOriginal = nullptr;
};

}  // namespace ui
