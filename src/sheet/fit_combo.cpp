#include "sheet/fit_combo.h"

#include <algorithm>

#include "ui/selected_object.h"
#include "ui/window_dc.h"

int FitComboDroppedWidth(const ui::ComboBox& list) {
    ui::WindowDC dc(list.hwnd());
    ui::SelectedObject font(dc.get(), reinterpret_cast<HGDIOBJ>(list.Send(WM_GETFONT)));
    int widest = 0;
    const int count = list.GetCount();
    for (int i = 0; i < count; ++i) {
        const std::string text = list.GetItemText(i);
        SIZE size = {0, 0};
        if (dc && ::GetTextExtentPoint32A(dc.get(), text.c_str(), static_cast<int>(text.size()), &size))
            widest = std::max(widest, static_cast<int>(size.cx));
    }
    const int width =
        widest + ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXEDGE);
    list.SetDroppedWidth(width);
    return width;
}
