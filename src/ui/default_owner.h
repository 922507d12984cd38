// The owner of a modal window opened without a parent.
#pragma once
#include <windows.h>

namespace ui {

// The thread's active top-level window. A host may open a modal window without naming a parent;
// with this owner, the window still keeps the host's window disabled and stays in front of it.
inline HWND DefaultOwner() {
    HWND active = ::GetActiveWindow();
    return active ? ::GetAncestor(active, GA_ROOT) : nullptr;
}

}  // namespace ui
