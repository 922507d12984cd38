// The help-text pop-up of the hint link. HTML Help shows it when it can; where it is missing or
// shows nothing (as on Wine, whose HtmlHelpA returns no window for text pop-ups), the module shows
// its own pop-up with the same text, position, colours and margins. Both get the text wide.
#pragma once
#include <windows.h>
#include <htmlhelp.h>
#include <stddef.h>

namespace controls {

// HH_POPUP as HTML Help's wide entry point reads it: the same fields, with wide texts.
struct WideHelpPopup {
    int cbStruct;
    HINSTANCE hinst;
    UINT idString;
    LPCWSTR pszText;
    POINT pt;
    COLORREF clrForeground;
    COLORREF clrBackground;
    RECT rcMargins;
    LPCWSTR pszFont;
};
// 52 bytes on 32-bit Windows, 72 on 64-bit (pointers and handles of 8 bytes, aligned to 8).
static_assert(sizeof(WideHelpPopup) == sizeof(HH_POPUP) &&
                  sizeof(WideHelpPopup) == (sizeof(void*) == 8 ? 72 : 52),
              "HTML Help reads the pop-up by its size");
static_assert(offsetof(WideHelpPopup, pszText) == offsetof(HH_POPUP, pszText) &&
                  offsetof(WideHelpPopup, pszFont) == offsetof(HH_POPUP, pszFont),
              "HTML Help reads the pop-up's texts where HH_POPUP has them");

// Whether the operator reads the screen in a high-contrast scheme: the scheme says so, or its
// tip colours would not be readable on the fixed pale yellow. Fixed colours then give way to
// the system's.
bool HighContrast();
// Whether `text` on `background` is too faint to read.
bool Unreadable(COLORREF text, COLORREF background);

// HtmlHelpW(caller, no file, HH_DISPLAY_TEXT_POPUP, &popup) from hhctrl.ocx, loaded on first use.
// Returns the window it made, or null when HTML Help is missing or failed.
HWND HtmlHelpTextPopup(HWND caller, const WideHelpPopup& popup);

// The module's own pop-up: popup.pszText word-wrapped, its top centre at popup.pt (moved only as
// far as needed to stay on the screen), owned by `caller`'s top-level window, closed by a click,
// a key or losing activation. Replaces an earlier one that is still open.
HWND ShowOwnTextPopup(HWND caller, const WideHelpPopup& popup);

// HTML Help first, the module's own pop-up when that shows nothing.
HWND ShowHelpPopup(HWND caller, const WideHelpPopup& popup);

}  // namespace controls
