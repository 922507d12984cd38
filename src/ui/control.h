// Thin wrapper of a child control's window handle. Holds no ownership: the dialog destroys
// its controls.
#pragma once
#include <windows.h>

namespace ui {

class Control {
public:
    Control() = default;
    explicit Control(HWND hwnd) : hwnd_(hwnd) {}

    void Attach(HWND hwnd) { hwnd_ = hwnd; }
    // Binds to control `id` of `dialog`.
    void Bind(HWND dialog, int id) { hwnd_ = ::GetDlgItem(dialog, id); }
    HWND hwnd() const { return hwnd_; }
    explicit operator bool() const { return hwnd_ != nullptr; }

    void Enable(bool on) const { ::EnableWindow(hwnd_, on ? TRUE : FALSE); }
    bool IsEnabled() const { return ::IsWindowEnabled(hwnd_) != FALSE; }
    void Show(int command) const { ::ShowWindow(hwnd_, command); }
    LRESULT Send(UINT message, WPARAM wp = 0, LPARAM lp = 0) const {
        return ::SendMessageA(hwnd_, message, wp, lp);
    }

protected:
    HWND hwnd_ = nullptr;
};

}  // namespace ui
