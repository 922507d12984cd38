// The hot-key dialog's resources as the module carries them: template 140, its strings and
// bitmap 1000, read from the loaded DLL.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "checkbox_pixels.h"

namespace {

HMODULE Dll() {
    static HMODULE dll = ::LoadLibraryA("ZOVazaRid_UI.dll");
    return dll;
}

// Reads a dialog template in its extended form.
class TemplateReader {
public:
    explicit TemplateReader(const void* data) : p_(static_cast<const BYTE*>(data)) {}
    WORD Word() { WORD w; std::memcpy(&w, p_, 2); p_ += 2; return w; }
    DWORD Dword() { DWORD d; std::memcpy(&d, p_, 4); p_ += 4; return d; }
    short Short() { return static_cast<short>(Word()); }
    BYTE Byte() { return *p_++; }
    std::string Text() {
        std::string s;
        for (WORD c = Word(); c != 0; c = Word()) s += static_cast<char>(c < 256 ? c : '?');
        return s;
    }
    // Name or ordinal: "" for none, "#n" for an ordinal.
    std::string NameOrOrdinal() {
        WORD first;
        std::memcpy(&first, p_, 2);
        if (first == 0) { p_ += 2; return ""; }
        if (first == 0xFFFF) { p_ += 2; return "#" + std::to_string(Word()); }
        return Text();
    }
    void AlignDword(const void* base) {
        size_t off = static_cast<size_t>(p_ - static_cast<const BYTE*>(base));
        p_ += (4 - off % 4) % 4;
    }
    void Skip(size_t n) { p_ += n; }

private:
    const BYTE* p_;
};

struct Item {
    DWORD ex_style, style;
    short x, y, cx, cy;
    DWORD id;
    std::string cls, text;
};

// Window class names are case-insensitive; the template may also give a class by ordinal.
std::string ClassName(const std::string& c) {
    if (c == "#128") return "BUTTON";
    if (c == "#130") return "STATIC";
    std::string upper = c;
    for (char& ch : upper) ch = static_cast<char>(::toupper(static_cast<unsigned char>(ch)));
    return upper;
}

TEST(HotKeyResources, DialogTemplate140IsTheGermanListDialog) {
    HRSRC res = ::FindResourceExA(Dll(), MAKEINTRESOURCEA(5) /* RT_DIALOG */, MAKEINTRESOURCEA(140),
                                  MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
    ASSERT_NE(res, nullptr) << "no German template 140";
    const void* base = ::LockResource(::LoadResource(Dll(), res));
    ASSERT_NE(base, nullptr);
    TemplateReader t(base);
    ASSERT_EQ(t.Word(), 1);       // extended template
    ASSERT_EQ(t.Word(), 0xFFFF);
    t.Dword();  // help id
    EXPECT_EQ(t.Dword(), 0u);
    const DWORD style = t.Dword();
    EXPECT_EQ(style & ~DS_SETFONT, static_cast<DWORD>(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU));
    const WORD count = t.Word();
    const short box[4] = {t.Short(), t.Short(), t.Short(), t.Short()};
    EXPECT_EQ(std::vector<short>(box, box + 4), (std::vector<short>{0, 0, 127, 200}));
    EXPECT_EQ(t.NameOrOrdinal(), "");  // no menu
    EXPECT_EQ(t.NameOrOrdinal(), "");  // the dialog class
    EXPECT_EQ(t.Text(), "Hot-Key Einstellungen");
    ASSERT_TRUE(style & DS_SETFONT);
    EXPECT_EQ(t.Word(), 8);  // points
    t.Word();                // weight
    t.Byte();                // italic
    t.Byte();                // character set
    EXPECT_EQ(t.Text(), "Arial");

    std::vector<Item> items;
    for (WORD i = 0; i < count; ++i) {
        t.AlignDword(base);
        Item it;
        t.Dword();  // help id
        it.ex_style = t.Dword();
        it.style = t.Dword();
        it.x = t.Short(); it.y = t.Short(); it.cx = t.Short(); it.cy = t.Short();
        it.id = t.Dword();
        it.cls = ClassName(t.NameOrOrdinal());
        it.text = t.NameOrOrdinal();
        t.Skip(t.Word());
        items.push_back(it);
    }
    ASSERT_EQ(items.size(), 5u);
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
        {1007, "SysListView32", "", 3, 20, 120, 158,
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP,
         WS_EX_STATICEDGE},
        {1000, "Button", "Anzeigen", 75, 182, 48, 14, BS_PUSHBUTTON | WS_TABSTOP, 0},
        {1001, "Button", "Sperren der Hot Key Funktion", 3, 6, 111, 10, BS_AUTOCHECKBOX | WS_TABSTOP, 0},
    };
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE("tab position " + std::to_string(i));
        const Item& it = items[i];
        const Expected& e = expected[i];
        EXPECT_EQ(it.id, e.id);
        EXPECT_EQ(it.cls, ClassName(e.cls));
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
    const Case cases[] = {{10, "0.4"}, {11, "0.55"}, {12, nullptr},
                          {100, "Sperren"}, {101, "Hot-Key"}, {102, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        char buf[64] = {};
        int n = ::LoadStringA(Dll(), c.id, buf, sizeof buf);
        if (c.text) {
            EXPECT_STREQ(buf, c.text);
        } else {
            EXPECT_EQ(n, 0) << buf;
        }
    }
}

TEST(HotKeyResources, Bitmap1000IsTheTwoCheckBoxImages) {
    HRSRC res = ::FindResourceA(Dll(), MAKEINTRESOURCEA(1000), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
    ASSERT_NE(res, nullptr);
    const BITMAPINFO* raw = static_cast<const BITMAPINFO*>(::LockResource(::LoadResource(Dll(), res)));
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->bmiHeader.biWidth, 32);
    EXPECT_EQ(raw->bmiHeader.biHeight, 16);
    EXPECT_EQ(raw->bmiHeader.biBitCount, 4);
    EXPECT_EQ(raw->bmiHeader.biCompression, static_cast<DWORD>(BI_RGB));
    // The standard 16-colour palette, in its usual order.
    const COLORREF vga[16] = {
        RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    const DWORD used = raw->bmiHeader.biClrUsed ? raw->bmiHeader.biClrUsed : 16;
    ASSERT_EQ(used, 16u);
    for (int i = 0; i < 16; ++i) {
        const RGBQUAD& q = raw->bmiColors[i];
        EXPECT_EQ(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue), vga[i]) << "palette entry " << i;
    }

    HBITMAP bmp = static_cast<HBITMAP>(::LoadImageA(Dll(), MAKEINTRESOURCEA(1000), IMAGE_BITMAP, 0, 0, 0));
    ASSERT_NE(bmp, nullptr);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = 32;
    bi.bmiHeader.biHeight = -16;  // top row first
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> px(32 * 16);
    HDC dc = ::GetDC(nullptr);
    int rows = ::GetDIBits(dc, bmp, 0, 16, px.data(), &bi, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, dc);
    ::DeleteObject(bmp);
    ASSERT_EQ(rows, 16);
    int wrong = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            DWORD v = px[static_cast<size_t>(y * 32 + x)];
            COLORREF got = RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
            COLORREF want = zt::ExpectedCheckBoxPixel(x / 16, x % 16, y);
            if (got != want && ++wrong <= 10)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << std::hex << got << " instead of " << want;
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
