#include "ui/combo_box.h"

#include <vector>

namespace ui {

std::string ComboBox::GetItemText(int index) const {
    LRESULT n = Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
    if (n == CB_ERR || n <= 0) return std::string();
    std::vector<char> buf(static_cast<size_t>(n) + 1, '\0');
    LRESULT got = Send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buf.data()));
    if (got == CB_ERR || got <= 0) return std::string();
    buf.back() = '\0';
    return std::string(buf.data());
}

}  // namespace ui
