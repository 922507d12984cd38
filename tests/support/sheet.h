// The device sheet as a test sees it: its tabs, its pages and their controls, driven from inside
// the sheet's modal loop through zt::DialogDriver.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ZOVazaRid_UI.h"
#include "support/message_box.h"

namespace zt {

// Runs ZoUI_Joystick_DoModal on a fresh store with `script` inside the sheet; returns the call's
// result and fails the test when the script never ran.
int RunDeviceSheet(const std::function<void(HWND sheet)>& script, HWND parent = nullptr);
// The same on `store`, while an operator answers the module's messages with `answers`
// (`before(i)` runs ahead of answer i); every message shown goes to `seen`.
int RunDeviceSheet(ZoJoystickSetting& store, const std::function<void(HWND sheet)>& script,
                   std::vector<int> answers, std::function<void(size_t)> before,
                   std::vector<MessageAnswerer::Seen>& seen);

std::vector<std::string> TabTexts(HWND sheet);
// The same through the wide message: what the tabs show on any code page.
std::vector<std::wstring> TabTextsW(HWND sheet);
int SelectedTab(HWND sheet);
// The page window shown now (PSM_GETCURRENTPAGEHWND).
HWND CurrentPage(HWND sheet);
// Switches to tab `index` as a click on it does, and returns the page shown then.
HWND ShowTab(HWND sheet, int index);
// Presses OK or Cancel of the sheet as the user does (the buttons' own click).
void PressOk(HWND sheet);
void PressCancel(HWND sheet);

// Item texts of a drop-down list.
std::vector<std::string> ComboItems(HWND combo);
std::vector<std::wstring> ComboItemsW(HWND combo);
// Width of `text` in the font the window draws with (WM_GETFONT).
int TextWidth(HWND window, const std::string& text);
int TextWidth(HWND window, const std::wstring& text);
// Selects item `index` as the user does: the selection, then CBN_SELCHANGE to the parent.
void ChooseComboItem(HWND combo, int index);

bool IsChecked(HWND button);
bool IsEnabled(HWND window);
bool IsVisible(HWND window);

// The icon side a hint of the device page draws in its control: the largest usual icon size that
// fits the control whole.
int HintIconSide(HWND hint);
// The hint icon's image for that side is on the screen, whole and centred in the control; pixels
// inside `other` (the two hints overlap a little) are skipped.
void ExpectHintIconShown(HWND hint, HWND other);

}  // namespace zt
