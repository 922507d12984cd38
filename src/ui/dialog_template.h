// A copy of one of the module's dialog templates, changed before the dialog is made from it: for
// a control that needs a style it can only take at its creation.
#pragma once
#include <windows.h>

#include "base/array.h"

namespace ui {

class DialogTemplate {
public:
    // Copies template `id` of this module; false when it is missing or memory ran out.
    bool Load(UINT id);
    // Adds `style` to control `control`; false when the template has no such control.
    bool AddControlStyle(int control, DWORD style);
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_arrBytes.begin()); }

private:
    // Offset of the style of control `control`, or 0 when there is none.
    size_t ControlStyleAt(int control) const;

    base::Array<DWORD> m_arrBytes;  // DWORD-aligned, as the platform reads a template
    size_t m_nSize = 0;             // bytes of the template
};

}  // namespace ui
