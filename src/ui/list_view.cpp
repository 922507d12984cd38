#include "ui/list_view.h"

#include <cstring>
#include <vector>

namespace ui {

int ListView::InsertColumn(int column, const std::string& title, int width, int format,
                           int sub_item) const {
    LVCOLUMNA c = {};
    c.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    c.fmt = format;
    c.cx = width;
    c.pszText = const_cast<char*>(title.c_str());
    c.iSubItem = sub_item;
    return static_cast<int>(Send(LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&c)));
}

namespace {

UINT MarkImage(bool checked) { return INDEXTOSTATEIMAGEMASK(checked ? 2 : 1); }

}  // namespace

int ListView::AppendItem(bool checked) const {
    char empty[1] = "";
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_STATE;
    item.iItem = GetItemCount();
    item.pszText = empty;
    item.state = MarkImage(checked);
    item.stateMask = LVIS_STATEIMAGEMASK;
    return static_cast<int>(Send(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

bool ListView::SetItemText(int item, int sub_item, const std::string& text) const {
    LVITEMA it = {};
    it.iSubItem = sub_item;
    it.pszText = const_cast<char*>(text.c_str());
    return Send(LVM_SETITEMTEXTA, item, reinterpret_cast<LPARAM>(&it)) != FALSE;
}

std::string ListView::GetItemText(int item, int sub_item, int capacity) const {
    if (capacity <= 0) return std::string();
    std::vector<char> buf(static_cast<size_t>(capacity), '\0');
    LVITEMA it = {};
    it.iSubItem = sub_item;
    it.pszText = buf.data();
    it.cchTextMax = capacity;
    Send(LVM_GETITEMTEXTA, item, reinterpret_cast<LPARAM>(&it));
    // A text longer than the buffer can come back without its terminator.
    buf.back() = '\0';
    // The control may hand back its own storage instead of filling ours.
    const char* text = it.pszText ? it.pszText : buf.data();
    if (text != buf.data()) return std::string(text, strnlen(text, static_cast<size_t>(capacity) - 1));
    return std::string(buf.data());
}

void ListView::SetCheck(int item, bool checked) const {
    LVITEMA it = {};
    it.stateMask = LVIS_STATEIMAGEMASK;
    it.state = MarkImage(checked);
    Send(LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&it));
}

bool ListView::GetCheck(int item) const {
    UINT state = static_cast<UINT>(Send(LVM_GETITEMSTATE, item, LVIS_STATEIMAGEMASK));
    return ((state & LVIS_STATEIMAGEMASK) >> 12) == 2;
}

}  // namespace ui
