// The eight device-page templates as the module carries them: read from the DLL's own resources
// and compared, control by control, with the page's layout (kind, id, text, rectangle, styles,
// order), plus the font, size and caption of each.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "resource.h"
#include "support/code_page.h"
#include "support/german_texts.h"
#include "support/resources.h"

namespace {

// What a control of the page's layout is beside its id and text (support/german_texts.h): kind,
// rectangle and styles.
struct Item {
    std::string cls;
    short x, y, cx, cy;
    DWORD style;
};

// Entries that use WS_CHILD without this constant start hidden: the idle time edit, its spin and
// two labels, and the four hint controls.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_DISABLED | kChild;
// Converts to 0xFFFFFFFF in a 32-bit id and to 0xFFFF in a 16-bit one; the id check below accepts
// both.
constexpr int kNone = -1;

// In template order, row for row with zt::kDevicePageTexts.
const Item kExpected[] = {
    {"Button", 13, 7, 157, 10, BS_AUTOCHECKBOX | WS_TABSTOP | kChild},
    {"Button", 14, 18, 302, 45, BS_GROUPBOX | kChild},
    {"Button", 23, 32, 60, 9, BS_AUTORADIOBUTTON | WS_DISABLED | WS_GROUP | kChild},
    {"Button", 23, 48, 60, 9, BS_AUTORADIOBUTTON | WS_DISABLED | kChild},
    {"Button", 174, 32, 60, 9, BS_AUTORADIOBUTTON | WS_DISABLED | kChild},
    {"Button", 174, 48, 60, 9, BS_AUTORADIOBUTTON | WS_DISABLED | kChild},
    {"ComboBox", 87, 29, 68, 127, kList},
    {"ComboBox", 87, 46, 68, 63, kList},
    {"ComboBox", 238, 29, 68, 137, kList},
    {"ComboBox", 238, 45, 68, 137, kList},
    {"Button", 14, 65, 302, 44, BS_GROUPBOX | kChild},
    {"Button", 23, 77, 216, 8, BS_AUTORADIOBUTTON | BS_MULTILINE | WS_DISABLED | WS_GROUP | kChild},
    {"Button", 23, 93, 138, 8, BS_AUTORADIOBUTTON | BS_MULTILINE | WS_DISABLED | kChild},
    {"Edit", 190, 100, 32, 12, ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_DISABLED | WS_TABSTOP | WS_CHILD},
    {"msctls_updown32", 216, 100, 11, 14,
     UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | WS_DISABLED |
         WS_CHILD},
    {"Static", 140, 100, 34, 9, SS_LEFT | WS_DISABLED | WS_GROUP | WS_CHILD},
    {"Static", 238, 100, 20, 9, SS_LEFT | WS_DISABLED | WS_GROUP | WS_CHILD},
    {"Static", 261, 88, 20, 20, SS_ICON | SS_NOTIFY | WS_DISABLED | WS_CHILD},
    {"Static", 261, 87, 20, 18, SS_CENTER | SS_CENTERIMAGE | SS_NOTIFY | WS_GROUP | WS_CHILD},
    {"Static", 261, 72, 20, 20, SS_ICON | SS_NOTIFY | WS_DISABLED | WS_CHILD},
    {"Static", 261, 72, 20, 18, SS_CENTER | SS_CENTERIMAGE | SS_NOTIFY | WS_GROUP | WS_CHILD},
};

// Eight digits let a failed style comparison show which bits differ: kChild alone prints as
// 50000000. The buffer needs nine bytes, the terminator included.
std::string Hex(DWORD v) {
    char buf[16];
    snprintf(buf, sizeof buf, "%08lX", static_cast<unsigned long>(v));
    return buf;
}

TEST(DevicePageTemplate, EveryPageCarriesTheLayoutWithItsOwnCaption) {
    for (int page = 1; page <= 8; ++page) {
        SCOPED_TRACE("template " + std::to_string(150 + page));
        zt::DialogTemplate t;
        ASSERT_TRUE(zt::LoadDialogTemplate(150 + page, t));
        EXPECT_EQ(zt::From1252(t.caption), zt::PageCaption(page));
        EXPECT_EQ(t.face, "Arial");
        EXPECT_EQ(t.points, 8);
        EXPECT_EQ(t.cx, 325);
        EXPECT_EQ(t.cy, 115);
        ASSERT_EQ(t.items.size(), std::size(kExpected));
        ASSERT_EQ(t.items.size(), std::size(zt::kDevicePageTexts));
        for (size_t i = 0; i < t.items.size(); ++i) {
            const zt::TemplateItem& got = t.items[i];
            const Item& want = kExpected[i];
            const zt::PageText& text = zt::kDevicePageTexts[i];
            SCOPED_TRACE("control " + std::to_string(i) + " (" + zt::Utf8(text.text) + ")");
            EXPECT_EQ(got.cls, want.cls);
            // A control without an id carries -1, as a 16- or 32-bit value.
            EXPECT_TRUE(static_cast<int>(got.id) == text.id ||
                        (text.id == kNone && (got.id & 0xFFFF) == 0xFFFF))
                << got.id;
            EXPECT_EQ(zt::Utf8(zt::From1252(got.text)), zt::Utf8(text.text));
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.y, want.y);
            EXPECT_EQ(got.cx, want.cx);
            EXPECT_EQ(got.cy, want.cy);
            EXPECT_EQ(Hex(got.style), Hex(want.style));
        }
    }
}

}  // namespace
