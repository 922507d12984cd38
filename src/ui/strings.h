// Texts from the module's resources and from windows.
#pragma once
#include <windows.h>

#include "base/text.h"

namespace ui {

// String resource `id` of this module into `out`; a missing id gives "". False when memory ran
// out.
bool LoadText(UINT id, base::Text& out);

// Text of a window (control, dialog) as the platform reports it. False when memory ran out.
bool WindowText(HWND hwnd, base::Text& out);

}  // namespace ui
