// The module's own instance handle. Every dialog template, string, bitmap, icon and cursor of
// the module is loaded from here, never from the host's executable.
#pragma once
#include <windows.h>

namespace ui {

HINSTANCE ModuleInstance();

}  // namespace ui
