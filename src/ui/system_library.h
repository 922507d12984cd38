// Libraries the module loads on demand (the shell, HTML Help). Each is taken from the system
// folder by its full path: a bare name is looked for in the host's folder, and in the current
// directory, before the system folder, so a copy planted there would run inside the host.
#pragma once
#include <windows.h>

namespace ui {

// The library `name` (a file name such as L"shell32.dll") from the system folder, or null. The
// reference is the caller's: the module keeps the few it takes for its whole life.
HMODULE LoadSystemLibrary(const wchar_t* name);

}  // namespace ui
