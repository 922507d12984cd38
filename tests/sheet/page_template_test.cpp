// The eight device-page templates as the module carries them: read from the DLL's own resources
// and compared, control by control, with the page's layout (kind, id, text, rectangle, styles,
// order), plus the font, size and caption of each.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "resource.h"

namespace {

// One control of a template, read from its DLGITEMTEMPLATEEX.
struct Item {
    std::string cls;
    int id;
    std::string text;  // "#n" for an ordinal (the icon resource of an icon static)
    short x, y, cx, cy;
    DWORD style;
};

struct Template {
    std::string caption;
    std::string face;
    int points = 0;
    short cx = 0, cy = 0;
    std::vector<Item> items;
};

class Reader {
public:
    explicit Reader(const BYTE* p) : p_(p) {}
    WORD Word() { WORD w; memcpy(&w, p_, 2); p_ += 2; return w; }
    DWORD Dword() { DWORD d; memcpy(&d, p_, 4); p_ += 4; return d; }
    short Short() { return static_cast<short>(Word()); }
    // A name: a 0xFFFF ordinal or a zero-terminated UTF-16 string, given as CP-1252 text.
    std::string Name(bool* ordinal = nullptr, WORD* value = nullptr) {
        WORD first = Word();
        if (first == 0xFFFF) {
            WORD v = Word();
            if (ordinal) *ordinal = true;
            if (value) *value = v;
            return "#" + std::to_string(v);
        }
        std::wstring w;
        for (WORD c = first; c != 0; c = Word()) w.push_back(static_cast<wchar_t>(c));
        char buf[512] = {};
        ::WideCharToMultiByte(1252, 0, w.c_str(), static_cast<int>(w.size()), buf, sizeof buf - 1,
                              nullptr, nullptr);
        return buf;
    }
    void AlignDword(const BYTE* base) {
        while ((p_ - base) % 4) ++p_;
    }
    const BYTE* at() const { return p_; }
    void Skip(size_t n) { p_ += n; }

private:
    const BYTE* p_;
};

// Window class names are case-insensitive; the script may give a class by name or by ordinal.
std::string ClassName(std::string name) {
    for (char& c : name) c = static_cast<char>(::tolower(static_cast<unsigned char>(c)));
    if (name == "button" || name == "#128") return "Button";
    if (name == "edit") return "Edit";
    if (name == "static") return "Static";
    if (name == "combobox") return "ComboBox";
    if (name == "#129") return "Edit";
    if (name == "#130") return "Static";
    if (name == "#133") return "ComboBox";
    return name;
}

bool LoadTemplate(int id, Template& out) {
    HMODULE dll = ::GetModuleHandleA("ZOVazaRid_UI.dll");
    if (dll == nullptr) dll = ::LoadLibraryA("ZOVazaRid_UI.dll");
    HRSRC res = ::FindResourceA(dll, MAKEINTRESOURCEA(id), reinterpret_cast<LPCSTR>(RT_DIALOG));
    if (res == nullptr) return false;
    const BYTE* base = static_cast<const BYTE*>(::LockResource(::LoadResource(dll, res)));
    if (base == nullptr) return false;
    Reader r(base);
    if (r.Word() != 1 || r.Word() != 0xFFFF) return false;  // DLGTEMPLATEEX only
    r.Dword();  // help id
    r.Dword();  // extended style
    const DWORD style = r.Dword();
    const int count = r.Word();
    r.Short();
    r.Short();
    out.cx = r.Short();
    out.cy = r.Short();
    r.Name();  // menu
    r.Name();  // class
    out.caption = r.Name();
    if (style & (DS_SETFONT | DS_SHELLFONT)) {
        out.points = r.Word();
        r.Word();  // weight
        r.Skip(2);  // italic, charset
        out.face = r.Name();
    }
    for (int i = 0; i < count; ++i) {
        r.AlignDword(base);
        Item item;
        r.Dword();  // help id
        r.Dword();  // extended style
        item.style = r.Dword();
        item.x = r.Short();
        item.y = r.Short();
        item.cx = r.Short();
        item.cy = r.Short();
        item.id = static_cast<int>(r.Dword());
        item.cls = ClassName(r.Name());
        item.text = r.Name();
        WORD extra = r.Word();
        r.Skip(extra);
        out.items.push_back(item);
    }
    return true;
}

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_DISABLED | kChild;
constexpr int kNone = -1;

const Item kExpected[] = {
    {"Button", IDC_DEDICATED, "Wird f\xFCr einen speziellen Monitor benutzt", 13, 7, 157, 10,
     BS_AUTOCHECKBOX | WS_TABSTOP | kChild},
    {"Button", kNone, "Ziel w\xE4hlen", 14, 18, 302, 45, BS_GROUPBOX | kChild},
    {"Button", IDC_TARGET_1, "Digitale Matrix", 23, 32, 60, 9,
     BS_AUTORADIOBUTTON | WS_DISABLED | WS_GROUP | kChild},
    {"Button", IDC_TARGET_2, "Spot Monitor", 23, 48, 60, 9, BS_AUTORADIOBUTTON | WS_DISABLED | kChild},
    {"Button", IDC_TARGET_3, "TV Quad", 174, 32, 60, 9, BS_AUTORADIOBUTTON | WS_DISABLED | kChild},
    {"Button", IDC_TARGET_4, "Matrix", 174, 48, 60, 9, BS_AUTORADIOBUTTON | WS_DISABLED | kChild},
    {"ComboBox", IDC_OUTPUTS_1, "", 87, 29, 68, 127, kList},
    {"ComboBox", IDC_OUTPUTS_2, "", 87, 46, 68, 63, kList},
    {"ComboBox", IDC_OUTPUTS_3, "", 238, 29, 68, 137, kList},
    {"ComboBox", IDC_OUTPUTS_4, "", 238, 45, 68, 137, kList},
    {"Button", kNone, "Steuermodus", 14, 65, 302, 44, BS_GROUPBOX | kChild},
    {"Button", IDC_MODE_KEYBOARD, "Steuern mit RO-ZO oder mit RO-ZO und ZU-Dozozuva", 23, 77, 216, 8,
     BS_AUTORADIOBUTTON | BS_MULTILINE | WS_DISABLED | WS_GROUP | kChild},
    {"Button", IDC_MODE_JOYSTICK, "Steuern mit ZU-Dozozuva", 23, 93, 138, 8,
     BS_AUTORADIOBUTTON | BS_MULTILINE | WS_DISABLED | kChild},
    {"Edit", IDC_IDLE_EDIT, "", 190, 100, 32, 12,
     ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_DISABLED | WS_TABSTOP | WS_CHILD},
    {"msctls_updown32", IDC_IDLE_SPIN, "", 216, 100, 11, 14,
     UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS |
         WS_DISABLED | WS_CHILD},
    {"Static", IDC_IDLE_LABEL, "Idle time:", 140, 100, 34, 9, SS_LEFT | WS_DISABLED | WS_GROUP | WS_CHILD},
    {"Static", kNone, "Sec.", 238, 100, 20, 9, SS_LEFT | WS_DISABLED | WS_GROUP | WS_CHILD},
    {"Static", IDC_HINT_ICON_JOYSTICK, "#325", 261, 88, 20, 20, SS_ICON | SS_NOTIFY | WS_DISABLED | WS_CHILD},
    {"Static", IDC_HINT_JOYSTICK, "Static", 261, 87, 20, 18,
     SS_CENTER | SS_CENTERIMAGE | SS_NOTIFY | WS_GROUP | WS_CHILD},
    {"Static", IDC_HINT_ICON_KEYBOARD, "#325", 261, 72, 20, 20, SS_ICON | SS_NOTIFY | WS_DISABLED | WS_CHILD},
    {"Static", IDC_HINT_KEYBOARD, "Static", 261, 72, 20, 18,
     SS_CENTER | SS_CENTERIMAGE | SS_NOTIFY | WS_GROUP | WS_CHILD},
};

std::string Hex(DWORD v) {
    char buf[16];
    snprintf(buf, sizeof buf, "%08lX", static_cast<unsigned long>(v));
    return buf;
}

TEST(DevicePageTemplate, EveryPageCarriesTheLayoutWithItsOwnCaption) {
    for (int page = 1; page <= 8; ++page) {
        SCOPED_TRACE("template " + std::to_string(150 + page));
        Template t;
        ASSERT_TRUE(LoadTemplate(150 + page, t));
        EXPECT_EQ(t.caption, "Ger\xE4t " + std::to_string(page));
        EXPECT_EQ(t.face, "Arial");
        EXPECT_EQ(t.points, 8);
        EXPECT_EQ(t.cx, 325);
        EXPECT_EQ(t.cy, 115);
        ASSERT_EQ(t.items.size(), sizeof kExpected / sizeof kExpected[0]);
        for (size_t i = 0; i < t.items.size(); ++i) {
            const Item& got = t.items[i];
            const Item& want = kExpected[i];
            SCOPED_TRACE("control " + std::to_string(i) + " (" + want.text + ")");
            EXPECT_EQ(got.cls, want.cls);
            // A control without an id carries -1, as a 16- or 32-bit value.
            EXPECT_TRUE(got.id == want.id || (want.id == kNone && (got.id & 0xFFFF) == 0xFFFF))
                << got.id;
            EXPECT_EQ(got.text, want.text);
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.y, want.y);
            EXPECT_EQ(got.cx, want.cx);
            EXPECT_EQ(got.cy, want.cy);
            EXPECT_EQ(Hex(got.style), Hex(want.style));
        }
    }
}

}  // namespace
