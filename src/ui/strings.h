// String helpers over std::string.
#pragma once
#include <windows.h>

#include <string>

namespace ui {

// printf-style formatting into a std::string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// String resource `id` of this module; a missing id gives "".
std::string LoadText(UINT id);

// Text of a window (control, dialog) as the platform reports it.
std::string WindowText(HWND hwnd);

}  // namespace ui
