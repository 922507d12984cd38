// A thin wrapper of a child control's window handle. It owns nothing: the dialog destroys its
// controls.
#pragma once
#include <windows.h>

namespace ui {

// SendMessageW for every window the module talks to, out of line in ui/dialog_window.cpp. The DLL
// then holds one call of the platform's function, with its relocation, instead of one per caller.
LRESULT WINAPI SendTo(HWND window, UINT message, WPARAM wp, LPARAM lp);

class Control {
public:
    Control() = default;
    explicit Control(HWND hwnd) : m_hWnd(hwnd) {}

    void Attach(HWND hwnd) { m_hWnd = hwnd; }
    // Binds to control `id` of `dialog`.
    void Bind(HWND dialog, int id) { m_hWnd = ::GetDlgItem(dialog, id); }
    HWND hwnd() const { return m_hWnd; }
    explicit operator bool() const { return m_hWnd != nullptr; }

    void Enable(bool on) const { ::EnableWindow(m_hWnd, on ? TRUE : FALSE); }
    // Sends a wide message, so any text the message carries is a wide string.
    LRESULT Send(UINT message, WPARAM wp = 0, LPARAM lp = 0) const { return SendTo(m_hWnd, message, wp, lp); }

protected:
    HWND m_hWnd = nullptr;
};

}  // namespace ui
