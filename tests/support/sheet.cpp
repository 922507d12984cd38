#include "support/sheet.h"

#include <commctrl.h>
#include <prsht.h>

#include <utility>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "support/driver.h"
#include "support/pixels.h"
#include "support/resources.h"
#include "support/text_calls.h"

namespace zt {

int RunDeviceSheet(const std::function<void(HWND sheet)>& script, HWND parent) {
    ZoJoystickSetting store;
    DialogDriver driver(script);
    int result = store.ZoUI_Joystick_DoModal(parent);
    EXPECT_TRUE(driver.ran()) << "the sheet never appeared";
    return result;
}

int RunDeviceSheet(ZoJoystickSetting& store, const std::function<void(HWND sheet)>& script,
                   std::vector<int> answers, std::function<void(size_t)> before,
                   std::vector<MessageAnswerer::Seen>& seen) {
    MessageAnswerer answer(std::move(answers), std::move(before));
    DialogDriver driver(script);
    const int result = store.ZoUI_Joystick_DoModal(nullptr);
    seen = answer.Finish();
    EXPECT_TRUE(driver.ran()) << "the sheet never appeared";
    return result;
}

static HWND TabOf(HWND sheet) { return PropSheet_GetTabControl(sheet); }

template <class Char>
static std::vector<std::basic_string<Char>> TabTextsOf(HWND sheet) {
    std::vector<std::basic_string<Char>> out;
    HWND tab = TabOf(sheet);
    int n = TabCtrl_GetItemCount(tab);
    for (int i = 0; i < n; ++i) {
        Char text[256] = {};
        typename TextCalls<Char>::TabItem item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 256;
        TextCalls<Char>::Send(tab, TextCalls<Char>::kGetTabItem, static_cast<WPARAM>(i),
                              reinterpret_cast<LPARAM>(&item));
        out.push_back(text);
    }
    return out;
}

std::vector<std::string> TabTexts(HWND sheet) { return TabTextsOf<char>(sheet); }
std::vector<std::wstring> TabTextsW(HWND sheet) { return TabTextsOf<wchar_t>(sheet); }

int SelectedTab(HWND sheet) { return TabCtrl_GetCurSel(TabOf(sheet)); }

HWND CurrentPage(HWND sheet) { return PropSheet_GetCurrentPageHwnd(sheet); }

HWND ShowTab(HWND sheet, int index) {
    PropSheet_SetCurSel(sheet, nullptr, index);
    Pump();
    return CurrentPage(sheet);
}

void PressOk(HWND sheet) { Click(::GetDlgItem(sheet, IDOK)); }
void PressCancel(HWND sheet) { Click(::GetDlgItem(sheet, IDCANCEL)); }

template <class Char>
static std::vector<std::basic_string<Char>> ComboItemsOf(HWND combo) {
    std::vector<std::basic_string<Char>> out;
    int n = static_cast<int>(TextCalls<Char>::Send(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        Char text[256] = {};
        TextCalls<Char>::Send(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        out.push_back(text);
    }
    return out;
}

std::vector<std::string> ComboItems(HWND combo) { return ComboItemsOf<char>(combo); }
std::vector<std::wstring> ComboItemsW(HWND combo) { return ComboItemsOf<wchar_t>(combo); }

template <class Char>
static int TextWidthOf(HWND window, const std::basic_string<Char>& text) {
    HDC dc = ::GetDC(window);
    HGDIOBJ old =
        ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(TextCalls<Char>::Send(window, WM_GETFONT, 0, 0)));
    SIZE size = {};
    TextCalls<Char>::Extent(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(window, dc);
    return size.cx;
}

int TextWidth(HWND window, const std::string& text) { return TextWidthOf(window, text); }
int TextWidth(HWND window, const std::wstring& text) { return TextWidthOf(window, text); }

void ChooseComboItem(HWND combo, int index) {
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageA(::GetParent(combo), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(combo), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(combo));
}

bool IsChecked(HWND button) { return ::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }
bool IsEnabled(HWND window) { return ::IsWindowEnabled(window) != FALSE; }
bool IsVisible(HWND window) { return (::GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0; }

// The icon side the hint draws in a control of this client size: the largest usual icon size
// that fits whole.
int HintIconSide(HWND hint) {
    RECT c = {};
    ::GetClientRect(hint, &c);
    const int room = c.right < c.bottom ? c.right : c.bottom;
    for (int s : {256, 128, 96, 64, 48, 40, 32, 24, 20, 16})
        if (s <= room) return s;
    return room;
}

// Screen pixels of `hint` where the hint icon is opaque, compared with the icon's image for the
// control's size drawn whole and centred in it; pixels inside `other` (the two hints overlap a
// little) are skipped.
void ExpectHintIconShown(HWND hint, HWND other) {
    HICON shared = ::LoadIconA(zt::Module(), MAKEINTRESOURCEA(IDI_HINT));
    ASSERT_NE(shared, nullptr);
    const int side = HintIconSide(hint);
    RECT c = {};
    ::GetClientRect(hint, &c);
    ASSERT_LE(side, c.right);
    ASSERT_LE(side, c.bottom);
    HICON icon = static_cast<HICON>(::CopyImage(shared, IMAGE_ICON, side, side, LR_COPYFROMRESOURCE));
    ASSERT_NE(icon, nullptr);
    // The icon over white and over black: where both agree, the icon is opaque.
    auto draw = [&](HDC dc) { ::DrawIconEx(dc, 0, 0, icon, side, side, 0, nullptr, DI_NORMAL); };
    const zt::Pixels on_white = zt::DrawnPixels(side, side, RGB(255, 255, 255), draw);
    const zt::Pixels on_black = zt::DrawnPixels(side, side, RGB(0, 0, 0), draw);
    ::DestroyIcon(icon);
    ASSERT_EQ(on_white.colours.size(), static_cast<size_t>(side * side));
    ASSERT_EQ(on_black.colours.size(), static_cast<size_t>(side * side));
    POINT origin = {(c.right - side) / 2, (c.bottom - side) / 2};
    ::ClientToScreen(hint, &origin);
    RECT o = zt::WindowRect(other);
    HDC screen = ::GetDC(nullptr);
    int matching = 0, differing = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            POINT at = {origin.x + x, origin.y + y};
            if (::PtInRect(&o, at)) continue;
            COLORREF colour = on_white.at(x, y);
            if (colour != on_black.at(x, y)) continue;
            (::GetPixel(screen, at.x, at.y) == colour ? matching : differing)++;
        }
    }
    ::ReleaseDC(nullptr, screen);
    EXPECT_GT(matching, side * side / 8);
    EXPECT_EQ(differing, 0);
}

}  // namespace zt
