#include "support/sheet.h"

#include <commctrl.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "support/driver.h"
#include "support/pixels.h"
#include "support/resources.h"

namespace zt {

int RunDeviceSheet(const std::function<void(HWND sheet)>& script, HWND parent) {
    ZoJoystickSetting store;
    DialogDriver driver(script);
    int result = store.ZoUI_Joystick_DoModal(parent);
    EXPECT_TRUE(driver.ran()) << "the sheet never appeared";
    return result;
}

static HWND TabOf(HWND sheet) { return PropSheet_GetTabControl(sheet); }

std::vector<std::string> TabTexts(HWND sheet) {
    std::vector<std::string> out;
    HWND tab = TabOf(sheet);
    int n = TabCtrl_GetItemCount(tab);
    for (int i = 0; i < n; ++i) {
        char text[256] = {};
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        ::SendMessageA(tab, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        out.push_back(text);
    }
    return out;
}

std::vector<std::wstring> TabTextsW(HWND sheet) {
    std::vector<std::wstring> out;
    HWND tab = TabOf(sheet);
    int n = TabCtrl_GetItemCount(tab);
    for (int i = 0; i < n; ++i) {
        wchar_t text[256] = {};
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 256;
        ::SendMessageW(tab, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        out.push_back(text);
    }
    return out;
}

int SelectedTab(HWND sheet) { return TabCtrl_GetCurSel(TabOf(sheet)); }

HWND CurrentPage(HWND sheet) { return PropSheet_GetCurrentPageHwnd(sheet); }

HWND ShowTab(HWND sheet, int index) {
    PropSheet_SetCurSel(sheet, nullptr, index);
    Pump();
    return CurrentPage(sheet);
}

void PressOk(HWND sheet) { Click(::GetDlgItem(sheet, IDOK)); }
void PressCancel(HWND sheet) { Click(::GetDlgItem(sheet, IDCANCEL)); }

std::vector<std::string> ComboItems(HWND combo) {
    std::vector<std::string> out;
    int n = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        char text[256] = {};
        ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        out.push_back(text);
    }
    return out;
}

std::vector<std::wstring> ComboItemsW(HWND combo) {
    std::vector<std::wstring> out;
    int n = static_cast<int>(::SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        wchar_t text[256] = {};
        ::SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        out.push_back(text);
    }
    return out;
}

int TextWidth(HWND window, const std::string& text) {
    HDC dc = ::GetDC(window);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(window, WM_GETFONT, 0, 0)));
    SIZE size = {};
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(window, dc);
    return size.cx;
}

int TextWidth(HWND window, const std::wstring& text) {
    HDC dc = ::GetDC(window);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(window, dc);
    return size.cx;
}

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
