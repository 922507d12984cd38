// Moves values between a dialog's controls and its members in both directions, and binds
// control wrappers to the dialog's controls on the first exchange.
#pragma once
#include <windows.h>

namespace ui {

class DataExchange {
public:
    // `save`: from the controls into the members; otherwise into the controls.
    DataExchange(HWND dialog, bool save) : dialog_(dialog), save_(save) {}

    bool saving() const { return save_; }
    // A value could not be read back; the exchange stops there.
    bool failed() const { return failed_; }

    // Binds `control` to control `id` once; later exchanges leave the binding alone.
    template <class C>
    void Control(int id, C& control) {
        if (!failed_ && !control.hwnd()) control.Bind(dialog_, id);
    }
    // An unsigned decimal number; reading fails on anything else, e.g. an empty text.
    void Text(int id, unsigned& value);

private:
    HWND dialog_;
    bool save_;
    bool failed_ = false;
};

}  // namespace ui
