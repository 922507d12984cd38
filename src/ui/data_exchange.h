// Moves values between a dialog's controls and its members in both directions, and binds
// control wrappers to the dialog's controls on the first exchange.
#pragma once
#include <windows.h>

#include "base/text.h"

namespace ui {

class DataExchange {
public:
    // `save`: from the controls into the members; otherwise into the controls.
    DataExchange(HWND dialog, bool save) : m_hDialog(dialog), m_bSave(save) {}

    bool saving() const { return m_bSave; }
    // A value could not be read back; the exchange stops there.
    bool failed() const { return m_bFailed; }

    // Binds `control` to control `id` once; later exchanges leave the binding alone.
    template <class C>
    void Control(int id, C& control) {
        if (!m_bFailed && !control.hwnd()) control.Bind(m_hDialog, id);
    }
    // An unsigned decimal number; reading fails on anything else, e.g. an empty text.
    void Text(int id, unsigned& value);

private:
    HWND m_hDialog;
    bool m_bSave;
    bool m_bFailed = false;
};

}  // namespace ui
