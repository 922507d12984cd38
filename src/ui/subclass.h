// Takes over an existing window (a control made from a dialog template) so that a class of ours
// handles its messages first and passes the rest on. Ours is a wide procedure: the window is a
// Unicode window from then on, and the platform translates what it passes on to a procedure of
// the other kind.
//
// The module keeps its links itself, in one table for all threads, and finds a window's object in
// it on every message. The platform's chain (COMCTL32's window subclasses) keeps them in a window
// property, which Wine reads from its server: a round trip for every message of every hint link.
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

    // False when `hwnd` is no window, is already held by an object (this or another), or memory
    // ran out.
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
