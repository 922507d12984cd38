// FitComboDroppedWidth on drop-down lists of our own: the widest item in the list's font, plus
// the scroll bar and the edges.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sheet/fit_combo.h"
#include "support/cases.h"
#include "support/sheet.h"

namespace {

int Chrome() { return ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXEDGE); }

struct FitCase {
    const char* name;
    bool bigFont;
    std::vector<std::string> items;
    std::string widest;
};

ZT_CASE_NAMED(FitCase)

class FitCombo : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitCombo, DroppedWidthFitsTheWidestItem) {
    const FitCase& c = GetParam();
    HWND combo = ::CreateWindowExA(0, "ComboBox", "", WS_POPUP | CBS_DROPDOWNLIST | WS_VSCROLL, 10, 10,
                                   60, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(combo, nullptr);
    HFONT big = ::CreateFontA(-30, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    if (c.bigFont) ::SendMessageA(combo, WM_SETFONT, reinterpret_cast<WPARAM>(big), FALSE);
    for (const std::string& item : c.items)
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    ui::ComboBox list(combo);
    const int expected = (c.widest.empty() ? 0 : zt::TextWidth(combo, c.widest)) + Chrome();
    EXPECT_EQ(sheet::FitComboDroppedWidth(list), expected);
    // The platform reports at least the list's own width.
    RECT r = {};
    ::GetWindowRect(combo, &r);
    EXPECT_EQ(::SendMessageA(combo, CB_GETDROPPEDWIDTH, 0, 0), std::max<LONG>(expected, r.right - r.left));
    ::DestroyWindow(combo);
    ::DeleteObject(big);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FitCombo,
    ::testing::Values(FitCase{"Empty", false, {}, ""},
                      FitCase{"WidestInTheMiddle", false, {"TV 1", "Dispaly 88888", "TV 3"}, "Dispaly 88888"},
                      // Measured in the list's own font, not the system's.
                      FitCase{"ListFont", true, {"Matrix 1", "Matrix 2"}, "Matrix 1"}),
    [](const ::testing::TestParamInfo<FitCase>& i) { return std::string(i.param.name); });

}  // namespace
