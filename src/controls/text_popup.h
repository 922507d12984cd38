// The hint link's help-text pop-up. HTML Help shows it when it can. When HTML Help is missing or
// shows nothing (Wine's returns no window for text pop-ups), the module shows its own pop-up with
// the same text, position, colours and margins. Both get the text as wide characters.
#pragma once
#include <windows.h>
#include <htmlhelp.h>
#include <stddef.h>

namespace controls {

// HH_POPUP as HTML Help's wide entry point reads it: the same fields, but with wide texts. The
// field names are HH_POPUP's own.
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

// Whether the operator uses a high-contrast scheme: the system says so, or the scheme's tip text
// would be unreadable on our fixed pale yellow. Our fixed colours then give way to the system's.
bool HighContrast();
// Whether `text` on `background` is too faint to read.
bool Unreadable(COLORREF text, COLORREF background);

// Calls HtmlHelpW(caller, no file, HH_DISPLAY_TEXT_POPUP, &popup) from hhctrl.ocx, which is
// loaded on first use. Returns the window it made, or null when HTML Help is missing or failed.
HWND HtmlHelpTextPopup(HWND caller, const WideHelpPopup& popup);

// The module's own pop-up. It shows popup.pszText word-wrapped, with its top centre at popup.pt
// (moved only as far as it must to stay on the screen). `caller`'s top-level window owns it. A
// click, a key or losing activation closes it. It replaces an earlier one that is still open.
HWND ShowOwnTextPopup(HWND caller, const WideHelpPopup& popup);

// Tries HTML Help first, and shows the module's own pop-up when that shows nothing.
HWND ShowHelpPopup(HWND caller, const WideHelpPopup& popup);

}  // namespace controls
