// The hot-key dialog's resources as the module carries them: its template, its strings and the
// check-box bitmap, read from the loaded DLL.
#include "support/resources.h"

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "resource.h"
#include "support/checkbox_pixels.h"
#include "support/pixels.h"

namespace {

TEST(HotKeyResources, DialogTemplateIsTheGermanListDialog) {
    zt::DialogTemplate t;
    ASSERT_TRUE(zt::LoadDialogTemplate(IDD_HOTKEY, t, MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)))
        << "no German extended template";
    EXPECT_EQ(t.ex_style, 0u);
    EXPECT_EQ(t.style & ~DS_SETFONT, static_cast<DWORD>(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU));
    EXPECT_EQ((std::vector<short>{t.x, t.y, t.cx, t.cy}), (std::vector<short>{0, 0, 127, 200}));
    EXPECT_EQ(t.menu, "");
    EXPECT_EQ(t.cls, "");
    EXPECT_EQ(t.caption, "Hot-Key Einstellungen");
    ASSERT_TRUE(t.style & DS_SETFONT);
    EXPECT_EQ(t.points, 8);
    EXPECT_EQ(t.face, "Arial");

    ASSERT_EQ(t.items.size(), 5u);
    struct Expected {
        DWORD id;
        const char* cls;
        const char* text;
        short x, y, cx, cy;
        DWORD style;  // besides WS_CHILD | WS_VISIBLE
        DWORD ex_style;
    };
    const Expected expected[] = {
        {IDOK, "Button", "OK", 2, 182, 29, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
        {IDCANCEL, "Button", "Abbruch", 33, 182, 40, 14, BS_PUSHBUTTON | WS_TABSTOP, 0},
        {IDC_HOTKEY_LIST, "SysListView32", "", 3, 20, 120, 158,
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP,
         WS_EX_STATICEDGE},
        {IDC_HOTKEY_VIEWER, "Button", "Anzeigen", 75, 182, 48, 14, BS_PUSHBUTTON | WS_TABSTOP, 0},
        {IDC_HOTKEY_LOCK, "Button", "Sperren der Hot Key Funktion", 3, 6, 111, 10,
         BS_AUTOCHECKBOX | WS_TABSTOP, 0},
    };
    for (size_t i = 0; i < t.items.size(); ++i) {
        SCOPED_TRACE("tab position " + std::to_string(i));
        const zt::TemplateItem& it = t.items[i];
        const Expected& e = expected[i];
        EXPECT_EQ(it.id, e.id);
        EXPECT_EQ(it.cls, e.cls);
        EXPECT_EQ(it.text, e.text);
        EXPECT_EQ((std::vector<short>{it.x, it.y, it.cx, it.cy}), (std::vector<short>{e.x, e.y, e.cx, e.cy}));
        EXPECT_EQ(it.style, e.style | WS_CHILD | WS_VISIBLE);
        EXPECT_EQ(it.ex_style, e.ex_style);
    }
}

TEST(HotKeyResources, StringTableHoldsFactorsAndTitlesOnly) {
    struct Case {
        UINT id;
        const char* text;  // null: absent
    };
    const Case cases[] = {{IDS_COLUMN_FACTOR_0, "0.4"},    {IDS_COLUMN_FACTOR_1, "0.55"},   {12, nullptr},
                          {IDS_COLUMN_TITLE_0, "Sperren"}, {IDS_COLUMN_TITLE_1, "Hot-Key"}, {102, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        char buf[64] = {};
        int n = ::LoadStringA(zt::Module(), c.id, buf, sizeof buf);
        if (c.text) {
            EXPECT_STREQ(buf, c.text);
        } else {
            EXPECT_EQ(n, 0) << buf;
        }
    }
}

TEST(HotKeyResources, CheckBoxBitmapIsTheTwoCheckBoxImages) {
    HRSRC res =
        ::FindResourceA(zt::Module(), MAKEINTRESOURCEA(IDB_CHECKBOX), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
    ASSERT_NE(res, nullptr);
    const BITMAPINFO* raw = static_cast<const BITMAPINFO*>(::LockResource(::LoadResource(zt::Module(), res)));
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->bmiHeader.biWidth, 32);
    EXPECT_EQ(raw->bmiHeader.biHeight, 16);
    EXPECT_EQ(raw->bmiHeader.biBitCount, 4);
    EXPECT_EQ(raw->bmiHeader.biCompression, static_cast<DWORD>(BI_RGB));
    // The standard 16-colour palette, in its usual order.
    const COLORREF vga[16] = {RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
                              RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
                              RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
                              RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    const DWORD used = raw->bmiHeader.biClrUsed ? raw->bmiHeader.biClrUsed : 16;
    ASSERT_EQ(used, 16u);
    for (int i = 0; i < 16; ++i) {
        const RGBQUAD& q = raw->bmiColors[i];
        EXPECT_EQ(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue), vga[i]) << "palette entry " << i;
    }

    HBITMAP bmp = static_cast<HBITMAP>(
        ::LoadImageA(zt::Module(), MAKEINTRESOURCEA(IDB_CHECKBOX), IMAGE_BITMAP, 0, 0, 0));
    ASSERT_NE(bmp, nullptr);
    zt::Pixels px = zt::BitmapPixels(bmp);
    ::DeleteObject(bmp);
    ASSERT_EQ(px.width, 32);
    ASSERT_EQ(px.height, 16);
    zt::ExpectPixels(
        px, [](int x, int y) { return zt::ExpectedCheckBoxPixel(x / 16, x % 16, y); }, 10);
}

}  // namespace
