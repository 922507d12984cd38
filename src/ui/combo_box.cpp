#include "ui/combo_box.h"

#include "base/array.h"

namespace ui {

bool ComboBox::GetItemText(int index, base::WideText& out) const {
    out.Clear();
    LRESULT n = Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
    if (n == CB_ERR || n <= 0) return true;
    base::Array<wchar_t> buffer;
    if (!buffer.Reserve(static_cast<size_t>(n) + 1)) return false;
    buffer.data()[0] = L'\0';
    LRESULT got = Send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    if (got == CB_ERR || got <= 0) return true;
    return out.Assign(buffer.data(), static_cast<size_t>(got < n ? got : n));
}

}  // namespace ui
