// Drop-down list (combo box) with the operations the module uses.
#pragma once
#include "base/text.h"
#include "ui/control.h"

namespace ui {

class ComboBox : public Control {
public:
    using Control::Control;
    void ResetContent() const { Send(CB_RESETCONTENT); }
    // The index of the new item, or CB_ERR or CB_ERRSPACE.
    int AddString(const wchar_t* text) const {
        return static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
    }
    int GetCount() const { return static_cast<int>(Send(CB_GETCOUNT)); }
    // CB_ERR (-1) when nothing is selected.
    int GetCurSel() const { return static_cast<int>(Send(CB_GETCURSEL)); }
    void SetCurSel(int index) const { Send(CB_SETCURSEL, static_cast<WPARAM>(index)); }
    // Puts the item's text into `out`, or "" for an index out of range. False when memory ran out.
    bool GetItemText(int index, base::WideText& out) const;
    void SetDroppedWidth(int width) const { Send(CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width)); }
};

}  // namespace ui
