// Drop-down list (combo box) with the operations the module uses.
#pragma once
#include <string>

#include "ui/control.h"

namespace ui {

class ComboBox : public Control {
public:
    using Control::Control;
    void ResetContent() const { Send(CB_RESETCONTENT); }
    int AddString(const std::string& text) const {
        return static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
    }
    int GetCount() const { return static_cast<int>(Send(CB_GETCOUNT)); }
    // CB_ERR (-1) when nothing is selected.
    int GetCurSel() const { return static_cast<int>(Send(CB_GETCURSEL)); }
    void SetCurSel(int index) const { Send(CB_SETCURSEL, static_cast<WPARAM>(index)); }
    // Item text; "" for an index out of range.
    std::string GetItemText(int index) const;
    void SetDroppedWidth(int width) const { Send(CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width)); }
};

}  // namespace ui
