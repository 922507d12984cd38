#include "sheet/fit_combo.h"

#include "ui/selected_object.h"
#include "base/text.h"
#include "ui/window_dc.h"

namespace sheet {

int FitComboDroppedWidth(const ui::ComboBox& list) {
    ui::WindowDC dc(list.hwnd());
    ui::SelectedObject font(dc.get(), reinterpret_cast<HGDIOBJ>(list.Send(WM_GETFONT)));
    int widest = 0;
    const int count = list.GetCount();
    base::WideText text;
    for (int i = 0; i < count; ++i) {
        // An item that cannot be read for lack of memory is measured as empty.
        if (!list.GetItemText(i, text)) text.Clear();
        SIZE size = {0, 0};
        if (dc && ::GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &size) &&
            size.cx > widest)
            widest = static_cast<int>(size.cx);
    }
    const int width =
        widest + ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXEDGE);
    list.SetDroppedWidth(width);
    return width;
}

}  // namespace sheet
