// Push button, check box or radio button.
#pragma once
#include "ui/control.h"

namespace ui {

class Button : public Control {
public:
    using Control::Control;
    // BST_UNCHECKED (0), BST_CHECKED (1) or BST_INDETERMINATE (2).
    int GetCheck() const { return static_cast<int>(Send(BM_GETCHECK)); }
    void SetCheck(WPARAM state) const { Send(BM_SETCHECK, state); }
};

}  // namespace ui
