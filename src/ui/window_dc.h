// The device context of a window, released at the end of the scope.
#pragma once
#include <windows.h>

namespace ui {

class WindowDC {
public:
    explicit WindowDC(HWND hwnd) : m_hWnd(hwnd), m_hDC(::GetDC(hwnd)) {}
    ~WindowDC() {
        if (m_hDC) ::ReleaseDC(m_hWnd, m_hDC);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    HDC get() const { return m_hDC; }
    explicit operator bool() const { return m_hDC != nullptr; }

private:
    HWND m_hWnd;
    HDC m_hDC;
};

}  // namespace ui
