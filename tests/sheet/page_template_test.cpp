// The eight device-page templates as the module carries them: read from the DLL's own resources
// and compared, control by control, with the page's layout (kind, id, text, rectangle, styles,
// order), plus the font, size and caption of each.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "resource.h"
#include "support/resources.h"

namespace {

// What a control of the page's layout is: kind, id, text, rectangle and styles.
struct Item {
    std::string cls;
    int id;
    std::string text;  // "#n" for an ordinal (the icon resource of an icon static)
    // Dialog units, not pixels: the platform scales them by the template's font, which is why face
    // and point size are checked together with the rectangles.
    short x, y, cx, cy;
    // The whole style word with the WS_ bits included, so an entry has to spell out visibility,
    // tab stop and group start itself.
    DWORD style;
};

// Entries that use WS_CHILD without this constant start hidden: the idle time edit, its spin and
// two labels, and the four hint controls.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_DISABLED | kChild;
// Converts to 0xFFFFFFFF in a 32-bit id and to 0xFFFF in a 16-bit one; the id check below accepts
// both.
constexpr int kNone = -1;

// Entries stand in template order, which is also the tab order. UDS_AUTOBUDDY takes the preceding
// control as buddy, so the spin must directly follow its edit. WS_GROUP starts a radio group:
// without it on IDC_MODE_KEYBOARD, the mode buttons would join the target buttons and choosing one
// would clear the other. Umlauts are single bytes, such as \xE4; a hex escape swallows any hex
// digit that follows it, so take care when editing these texts.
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

// Eight digits let a failed style comparison show which bits differ: kChild alone prints as
// 50000000. The buffer needs nine bytes, the terminator included.
std::string Hex(DWORD v) {
    char buf[16];
    snprintf(buf, sizeof buf, "%08lX", static_cast<unsigned long>(v));
    return buf;
}

TEST(DevicePageTemplate, EveryPageCarriesTheLayoutWithItsOwnCaption) {
    // Pages 1 to 8 are templates 151 to 158; only the number in the caption may differ between
    // them.
    for (int page = 1; page <= 8; ++page) {
        SCOPED_TRACE("template " + std::to_string(150 + page));
        zt::DialogTemplate t;
        // A fatal check, since nothing below makes sense without a loaded template. It ends the
        // whole test, so later pages are not examined after a failure.
        ASSERT_TRUE(zt::LoadDialogTemplate(150 + page, t));
        EXPECT_EQ(t.caption, "Ger\xE4t " + std::to_string(page));
        EXPECT_EQ(t.face, "Arial");
        EXPECT_EQ(t.points, 8);
        EXPECT_EQ(t.cx, 325);
        EXPECT_EQ(t.cy, 115);
        // Must stay fatal: the loop indexes kExpected with the template's item count, and a longer
        // template would read past the array.
        ASSERT_EQ(t.items.size(), sizeof kExpected / sizeof kExpected[0]);
        for (size_t i = 0; i < t.items.size(); ++i) {
            const zt::TemplateItem& got = t.items[i];
            const Item& want = kExpected[i];
            SCOPED_TRACE("control " + std::to_string(i) + " (" + want.text + ")");
            EXPECT_EQ(got.cls, want.cls);
            // A control without an id carries -1, as a 16- or 32-bit value.
            EXPECT_TRUE(static_cast<int>(got.id) == want.id || (want.id == kNone && (got.id & 0xFFFF) == 0xFFFF))
                << got.id;
            EXPECT_EQ(got.text, want.text);
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.y, want.y);
            EXPECT_EQ(got.cx, want.cx);
            EXPECT_EQ(got.cy, want.cy);
            // Compared as text only for the sake of readable hexadecimal output; equal strings
            // mean equal style words.
            EXPECT_EQ(Hex(got.style), Hex(want.style));
        }
    }
}

}  // namespace
