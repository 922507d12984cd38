// The paint context of WM_PAINT (BeginPaint). EndPaint runs at the end of the scope, whichever way
// it is left.
#pragma once
#include <windows.h>

namespace ui {

class PaintDC {
public:
    explicit PaintDC(HWND hwnd) : m_hWnd(hwnd), m_hDC(::BeginPaint(hwnd, &m_ps)) {}
    ~PaintDC() { ::EndPaint(m_hWnd, &m_ps); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;

    HDC get() const { return m_hDC; }

private:
    HWND m_hWnd;
    PAINTSTRUCT m_ps = {};
    HDC m_hDC;
};

}  // namespace ui
