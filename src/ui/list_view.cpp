#include "ui/list_view.h"

#include <string.h>

namespace ui {
namespace {

UINT MarkImage(bool checked) { return INDEXTOSTATEIMAGEMASK(checked ? 2 : 1); }

}  // namespace

int ListView::InsertColumn(int column, const char* title, int width) const {
    LVCOLUMNA c = {};
    c.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    c.fmt = LVCFMT_LEFT;
    c.cx = width;
    c.pszText = const_cast<char*>(title);
    c.iSubItem = 0;
    return static_cast<int>(Send(LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&c)));
}

int ListView::InsertItem(int item, bool checked) const {
    // A row without LVIF_TEXT has an empty label already; only the state image is set.
    LVITEMA it = {};
    it.mask = LVIF_STATE;
    it.iItem = item;
    it.state = MarkImage(checked);
    it.stateMask = LVIS_STATEIMAGEMASK;
    return static_cast<int>(Send(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&it)));
}

bool ListView::SetItemText(int item, int sub_item, const char* text) const {
    LVITEMA it = {};
    it.iSubItem = sub_item;
    it.pszText = const_cast<char*>(text);
    return Send(LVM_SETITEMTEXTA, item, reinterpret_cast<LPARAM>(&it)) != FALSE;
}

size_t ListView::ReadItemText(int item, int sub_item, char* buffer, int capacity) const {
    if (capacity <= 0) return 0;
    buffer[0] = '\0';
    LVITEMA it = {};
    it.iSubItem = sub_item;
    it.pszText = buffer;
    it.cchTextMax = capacity;
    Send(LVM_GETITEMTEXTA, item, reinterpret_cast<LPARAM>(&it));
    const size_t limit = static_cast<size_t>(capacity) - 1;
    // The control may hand back its own storage instead of filling ours.
    if (it.pszText != nullptr && it.pszText != buffer) ::strncpy(buffer, it.pszText, limit);
    // A text longer than the buffer can come back without its terminator.
    buffer[limit] = '\0';
    return ::strnlen(buffer, limit);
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
