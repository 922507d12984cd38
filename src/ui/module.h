// The module's own instance handle. Every dialog template, string, bitmap, icon and cursor of
// the module is loaded from here, never from the host's executable.
#pragma once
#include <windows.h>

namespace ui {

HINSTANCE ModuleInstance();

// The module's icon or cursor `id` (`type` IMAGE_ICON or IMAGE_CURSOR) at the system's default
// size, loaded shared: the system owns it, and it stays valid while the module is loaded. Each
// load costs the window server several requests, so the first one is kept in `*kept` for every
// later call, on any thread. Null when it could not be loaded; the next call tries again.
HANDLE SharedImage(HANDLE* kept, UINT id, UINT type);

}  // namespace ui
