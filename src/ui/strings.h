// Texts from the module's resources and from windows.
#pragma once
#include <windows.h>

#include "base/text.h"

namespace ui {

// Puts string resource `id` of this module into `out`, as the resource holds it. A missing id
// gives "". False when memory ran out.
bool LoadText(UINT id, base::WideText& out);
// The same in the system's ANSI code page. Use it only for texts of digits and ASCII letters: a
// character that the code page lacks comes out as the platform's replacement character.
bool LoadText(UINT id, base::Text& out);

// The text of a window (a control or a dialog) as the platform reports it. False when memory ran
// out.
bool WindowText(HWND hwnd, base::WideText& out);

}  // namespace ui
