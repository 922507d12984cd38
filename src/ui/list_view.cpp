#include "ui/list_view.h"

namespace ui {

int ListView::InsertColumn(int column, const wchar_t* title, int width) const {
    LVCOLUMNW c = {};
    c.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    c.fmt = LVCFMT_LEFT;
    c.cx = width;
    c.pszText = const_cast<wchar_t*>(title);
    c.iSubItem = 0;
    return static_cast<int>(Send(LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&c)));
}

bool ListView::SetItemCount(int count) const {
    // The caller draws the whole list once afterwards, so no invalidating here.
    if (!Send(LVM_SETITEMCOUNT, static_cast<WPARAM>(count), LVSICF_NOINVALIDATEALL)) return false;
    // A list that took fewer rows than asked would show only part of them, and report only those.
    return GetItemCount() == count;
}

}  // namespace ui
