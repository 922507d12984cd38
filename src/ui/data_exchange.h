// Moves values between a dialog's controls and its members, in either direction. On the first
// exchange it also binds the control wrappers to the dialog's controls.
#pragma once
#include <windows.h>

#include "base/text.h"

namespace ui {

class DataExchange {
public:
    // With `save`, values go from the controls into the members; otherwise into the controls.
    DataExchange(HWND dialog, bool save) : m_hDialog(dialog), m_bSave(save) {}

    bool saving() const { return m_bSave; }
    // True when a value could not be read back. The exchange stops at that value.
    bool failed() const { return m_bFailed; }

    // Binds `control` to control `id` once. Later exchanges leave the binding alone.
    template <class C>
    void Control(int id, C& control) {
        if (!m_bFailed && !control.hwnd()) control.Bind(m_hDialog, id);
    }
    // An unsigned decimal number. Reading fails on anything else, such as an empty text.
    void Text(int id, unsigned& value);

private:
    HWND m_hDialog;
    bool m_bSave;
    bool m_bFailed = false;
};

}  // namespace ui
