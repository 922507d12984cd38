// Report-style list view (SysListView32) with the few operations the module's lists need.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>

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
    int InsertColumn(int column, const std::string& title, int width, int format = LVCFMT_LEFT,
                     int sub_item = 0) const;
    int GetColumnWidth(int column) const { return static_cast<int>(Send(LVM_GETCOLUMNWIDTH, column)); }

    int GetItemCount() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }
    // Appends a row with an empty label and the mark's state image; returns its index or -1.
    int AppendItem(bool checked) const;
    bool SetItemText(int item, int sub_item, const std::string& text) const;
    // Reads at most `capacity` - 1 characters, always terminated.
    std::string GetItemText(int item, int sub_item, int capacity) const;

    // Marks drawn with state image 2 (ticked) and 1 (clear).
    void SetCheck(int item, bool checked) const;
    bool GetCheck(int item) const;

    // Stops or resumes drawing; filling a list with drawing off avoids a repaint per row.
    void SetRedraw(bool on) const { Send(WM_SETREDRAW, on ? TRUE : FALSE); }
};

}  // namespace ui
