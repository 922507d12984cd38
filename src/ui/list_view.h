// Report-style list view (SysListView32) with the few operations the module's lists need.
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
    // Returns the previous list of that kind; the list view owns the new one unless it was
    // created with LVS_SHAREIMAGELISTS.
    HIMAGELIST SetImageList(HIMAGELIST list, int kind) const {
        return reinterpret_cast<HIMAGELIST>(Send(LVM_SETIMAGELIST, kind, reinterpret_cast<LPARAM>(list)));
    }
    // The item states the list asks its owner for instead of keeping them.
    void SetCallbackMask(UINT mask) const { Send(LVM_SETCALLBACKMASK, mask); }

    bool DeleteColumn(int column) const { return Send(LVM_DELETECOLUMN, column) != FALSE; }
    int InsertColumn(int column, const wchar_t* title, int width) const;

    int GetItemCount() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }
    // The rows of a list whose owner keeps them (LVS_OWNERDATA); false when the list refused.
    bool SetItemCount(int count) const;
    // Draws the rows again from what their owner gives.
    void RedrawItems(int first, int last) const { Send(LVM_REDRAWITEMS, first, last); }

    // State image `index` of a row as the list keeps it in an item's state.
    static UINT StateImage(int index) { return INDEXTOSTATEIMAGEMASK(index); }

    // Stops or resumes drawing; filling a list with drawing off avoids a repaint per row.
    void SetRedraw(bool on) const { Send(WM_SETREDRAW, on ? TRUE : FALSE); }
};

}  // namespace ui
