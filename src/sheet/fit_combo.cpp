#include "sheet/fit_combo.h"

#include "base/text.h"
#include "ui/window_dc.h"

namespace sheet {

DroppedWidth::DroppedWidth(HDC dc, const ui::ComboBox& list) : m_hDC(dc), m_list(list), m_hPrevious(nullptr) {
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(list.Send(WM_GETFONT));
    if (dc && font) m_hPrevious = ::SelectObject(dc, font);
}

DroppedWidth::~DroppedWidth() {
    if (m_hPrevious) ::SelectObject(m_hDC, m_hPrevious);
}

void DroppedWidth::Measure(const wchar_t* text, int length) {
    SIZE size = {0, 0};
    if (m_hDC && ::GetTextExtentPoint32W(m_hDC, text, length, &size) && size.cx > m_nWidest)
        m_nWidest = static_cast<int>(size.cx);
}

int DroppedWidth::Apply() const {
    const int width = m_nWidest + ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXEDGE);
    m_list.SetDroppedWidth(width);
    return width;
}

int FitComboDroppedWidth(const ui::ComboBox& list) {
    ui::WindowDC dc(list.hwnd());
    DroppedWidth width(dc.get(), list);
    const int count = list.GetCount();
    base::WideText text;
    for (int i = 0; i < count; ++i) {
        // If there is no memory to read an item, measure it as empty.
        if (!list.GetItemText(i, text)) text.Clear();
        width.Measure(text.c_str(), static_cast<int>(text.size()));
    }
    return width.Apply();
}

}  // namespace sheet
