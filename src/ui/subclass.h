// Takes over an existing window (a control made from a dialog template) so that a class of ours
// handles its messages first and passes the rest on. The chain is the platform's (comctl32's
// window subclasses), which keeps each window's links in the window itself; a procedure put on
// top of ours by someone else stays in place when we let go.
#pragma once
#include <windows.h>

namespace ui {

class Subclass {
public:
    Subclass() = default;
    // Lets go of the window if it still exists.
    virtual ~Subclass();
    Subclass(const Subclass&) = delete;
    Subclass& operator=(const Subclass&) = delete;

    // False when `hwnd` is no window, this object already holds one, or the platform refused.
    bool Attach(HWND hwnd);
    void Detach();
    HWND hwnd() const { return m_hWnd; }

protected:
    // Every message of the window; pass what is not handled to Default.
    virtual LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) { return Default(message, wp, lp); }
    // The rest of the chain: the window's own processing of the message.
    LRESULT Default(UINT message, WPARAM wp, LPARAM lp);
    // The window is gone and this object has let go of it (after WM_NCDESTROY). An object that
    // lives only as long as its window may delete itself here.
    virtual void OnDetached() {}

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR self);

    HWND m_hWnd = nullptr;
};

}  // namespace ui
