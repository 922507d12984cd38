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
    // The whole list is drawn once afterwards anyway.
    if (!Send(LVM_SETITEMCOUNT, static_cast<WPARAM>(count), LVSICF_NOINVALIDATEALL)) return false;
    // A list that took fewer rows than asked would show, and answer for, a part only.
    return GetItemCount() == count;
}

}  // namespace ui
