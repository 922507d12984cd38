// Selects a GDI object into a device context, and selects the previous one back at the end of
// the scope.
#pragma once
#include <windows.h>

namespace ui {

class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object)
        : m_hDC(dc), m_hPrevious(object ? ::SelectObject(dc, object) : nullptr) {
        if (m_hPrevious == HGDI_ERROR) m_hPrevious = nullptr;
    }
    ~SelectedObject() { Restore(); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

    // Selects the previous object back now. False when that failed: the object is then still
    // selected, and must not be deleted while the device context lives.
    bool Restore() {
        if (m_hPrevious == nullptr) return true;
        const HGDIOBJ back = ::SelectObject(m_hDC, m_hPrevious);
        m_hPrevious = nullptr;
        return back != nullptr && back != HGDI_ERROR;
    }

private:
    HDC m_hDC;
    HGDIOBJ m_hPrevious;
};

}  // namespace ui
