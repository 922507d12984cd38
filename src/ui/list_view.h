// Report-style list view (SysListView32) with the few operations the module's lists need.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "ui/control.h"

namespace ui {

class ListView : public Control {
public:
    using Control::Control;

    DWORD GetExtendedStyle() const {
        return static_cast<DWORD>(Send(LVM_GETEXTENDEDLISTVIEWSTYLE));
    }
    void SetExtendedStyle(DWORD style) const { Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style); }
    // Returns the previous list of that kind; the list view owns the new one unless it was
    // created with LVS_SHAREIMAGELISTS.
    HIMAGELIST SetImageList(HIMAGELIST list, int kind) const {
        return reinterpret_cast<HIMAGELIST>(Send(LVM_SETIMAGELIST, kind, reinterpret_cast<LPARAM>(list)));
    }

    bool DeleteColumn(int column) const { return Send(LVM_DELETECOLUMN, column) != FALSE; }
    int InsertColumn(int column, const char* title, int width) const;

    int GetItemCount() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }
    // Tells the list how many rows are coming, so that it allocates once.
    void SetItemCount(int count) const { Send(LVM_SETITEMCOUNT, static_cast<WPARAM>(count)); }
    // Inserts row `item` (an index past the last row appends) with no label and the mark's state
    // image; returns its index or -1.
    int InsertItem(int item, bool checked) const;
    bool SetItemText(int item, int sub_item, const char* text) const;
    // Reads the text into `buffer` (at most `capacity` - 1 characters), always terminated, and
    // returns its length.
    size_t ReadItemText(int item, int sub_item, char* buffer, int capacity) const;

    // Marks drawn with state image 2 (ticked) and 1 (clear).
    void SetCheck(int item, bool checked) const;
    bool GetCheck(int item) const;

    // Stops or resumes drawing; filling a list with drawing off avoids a repaint per row.
    void SetRedraw(bool on) const { Send(WM_SETREDRAW, on ? TRUE : FALSE); }
};

}  // namespace ui
