// Selects a GDI object into a device context and selects the previous one back at scope end.
#pragma once
#include <windows.h>

namespace ui {

class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object)
        : m_hDC(dc), m_hPrevious(object ? ::SelectObject(dc, object) : nullptr) {}
    ~SelectedObject() {
        if (m_hPrevious) ::SelectObject(m_hDC, m_hPrevious);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC m_hDC;
    HGDIOBJ m_hPrevious;
};

}  // namespace ui
