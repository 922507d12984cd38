// The help-text pop-up of the hint link. HTML Help shows it when it can; where it is missing or
// shows nothing (as on Wine, whose HtmlHelpA returns no window for text pop-ups), the module shows
// its own pop-up with the same text, position, colours and margins.
#pragma once
#include <windows.h>
#include <htmlhelp.h>

namespace controls {

// HtmlHelpA(caller, no file, HH_DISPLAY_TEXT_POPUP, &popup) from hhctrl.ocx, loaded on first use.
// Returns the window it made, or null when HTML Help is missing or failed.
HWND HtmlHelpTextPopup(HWND caller, const HH_POPUP& popup);

// The module's own pop-up: popup.pszText word-wrapped, its top centre at popup.pt (moved only as
// far as needed to stay on the screen), owned by `caller`'s top-level window, closed by a click,
// a key or losing activation. Replaces an earlier one that is still open.
HWND ShowOwnTextPopup(HWND caller, const HH_POPUP& popup);

// HTML Help first, the module's own pop-up when that shows nothing.
HWND ShowHelpPopup(HWND caller, const HH_POPUP& popup);

}  // namespace controls
