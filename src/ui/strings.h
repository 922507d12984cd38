// Texts from the module's resources and from windows.
#pragma once
#include <windows.h>

#include "base/text.h"

namespace ui {

// String resource `id` of this module into `out`, as the resource holds it; a missing id gives
// "". False when memory ran out.
bool LoadText(UINT id, base::WideText& out);
// The same in the system's ANSI code page, for texts that are digits and ASCII letters only
// (a character the code page lacks comes out as the platform replaces it).
bool LoadText(UINT id, base::Text& out);

// Text of a window (control, dialog) as the platform reports it. False when memory ran out.
bool WindowText(HWND hwnd, base::WideText& out);

}  // namespace ui
