// Libraries the module loads on demand (the shell, HTML Help). Each is loaded from the system
// folder by its full path. A bare name is searched for in the host's folder and the current
// directory before the system folder, so a copy planted there would run inside the host.
#pragma once
#include <windows.h>

namespace ui {

// Loads library `name` (a file name such as L"shell32.dll") from the system folder, or returns
// null. The caller owns the reference; the module keeps the few it loads for its whole life.
HMODULE LoadSystemLibrary(const wchar_t* name);

}  // namespace ui
