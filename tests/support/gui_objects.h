// How many GDI and USER objects this process holds, to show that opening and closing the
// module's windows leaks none.
#pragma once
#include <windows.h>

#include <functional>

namespace zt {

// GetGuiResources where the platform counts. Wine reports 0 there, so the objects of this process
// are counted one by one: its windows, its menus, icons, cursors and accelerator tables, and the
// used slots of its GDI table. Objects of other processes are never counted, so a test that runs
// beside others sees only what it made itself.
DWORD GdiObjectsInUse();
DWORD UserObjectsInUse();
// This process's icons and cursors alone, counted one by one in Wine's USER handle table.
DWORD IconsInUse();

// Runs `once` a first time (the platform's one-time set-up of classes and caches), then `times`
// more, and expects the GDI and USER objects in use to have grown by no more than a stray two.
void ExpectNoGuiObjectsLeak(const std::function<void()>& once, int times);

}  // namespace zt
