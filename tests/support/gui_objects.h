// How many GDI and USER objects this process holds, to show that opening and closing the
// module's windows leaks none.
#pragma once
#include <windows.h>

#include <functional>

namespace zt {

// GetGuiResources where the platform counts; Wine reports 0 there, so the count is derived from
// its handle tables instead: both hand out the most recently freed slot first and then fresh
// slots in order, so the highest slot reached while holding many new objects at once grows by
// exactly the number of objects in use.
DWORD GdiObjectsInUse();
DWORD UserObjectsInUse();

// Runs `once` a first time (the platform's one-time set-up of classes and caches), then `times`
// more, and expects the GDI and USER objects in use to have grown by no more than a stray two.
void ExpectNoGuiObjectsLeak(const std::function<void()>& once, int times);

}  // namespace zt
