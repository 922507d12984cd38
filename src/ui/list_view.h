// A report-style list view (SysListView32) with the few operations the module's lists need.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "ui/control.h"

namespace ui {

class ListView : public Control {
public:
    using Control::Control;

    DWORD GetExtendedStyle() const { return static_cast<DWORD>(Send(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
    void SetExtendedStyle(DWORD style) const { Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style); }
    // Returns the previous image list of that kind. The list view owns the new one, unless it
    // was created with LVS_SHAREIMAGELISTS.
    HIMAGELIST SetImageList(HIMAGELIST list, int kind) const {
        return reinterpret_cast<HIMAGELIST>(Send(LVM_SETIMAGELIST, kind, reinterpret_cast<LPARAM>(list)));
    }
    // The item states that the list asks its owner for, instead of keeping them itself.
    void SetCallbackMask(UINT mask) const { Send(LVM_SETCALLBACKMASK, mask); }

    bool DeleteColumn(int column) const { return Send(LVM_DELETECOLUMN, column) != FALSE; }
    int InsertColumn(int column, const wchar_t* title, int width) const;

    int GetItemCount() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }
    // Sets the number of rows of a list whose owner keeps them (LVS_OWNERDATA). False when the
    // list refused.
    bool SetItemCount(int count) const;
    // Draws the rows again, asking their owner for them.
    void RedrawItems(int first, int last) const { Send(LVM_REDRAWITEMS, first, last); }

    // State image `index`, in the form an item's state holds it.
    static UINT StateImage(int index) { return INDEXTOSTATEIMAGEMASK(index); }

    // Stops or resumes drawing. Filling a list with drawing off avoids a repaint per row.
    void SetRedraw(bool on) const { Send(WM_SETREDRAW, on ? TRUE : FALSE); }
};

}  // namespace ui
