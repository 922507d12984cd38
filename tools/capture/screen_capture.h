// Saving an area of the screen as a 24-bit BMP file.
#pragma once
#include <windows.h>

#include <string>

namespace capture {

// Saves the screen rectangle `area` (screen coordinates) to `path`; false on any failure.
bool SaveScreenArea(const RECT& area, const std::string& path);

}  // namespace capture
