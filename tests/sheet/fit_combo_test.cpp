// FitComboDroppedWidth on drop-down lists of our own: the widest item in the list's font, plus
// the scroll bar and the edges. Items are measured as the list holds them, also in the Cyrillic
// prefix, whose code page has none of the German letters of the "Umlaute" case.
#include "sheet/fit_combo.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/cases.h"
#include "support/sheet.h"

namespace {

int Chrome() { return ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXEDGE); }

struct FitCase {
    const char* name;
    int bigFontWeight;  // 0: the list's own font
    std::vector<std::wstring> items;
    std::wstring widest;
};

ZT_CASE_NAMED(FitCase)

class FitCombo : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitCombo, DroppedWidthFitsTheWidestItem) {
    const FitCase& c = GetParam();
    HWND combo = ::CreateWindowExW(0, L"ComboBox", L"", WS_POPUP | CBS_DROPDOWNLIST | WS_VSCROLL, 10, 10, 60,
                                   200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(combo, nullptr);
    HFONT big = ::CreateFontW(-30, 0, 0, 0, c.bigFontWeight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
    if (c.bigFontWeight) ::SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(big), FALSE);
    for (const std::wstring& item : c.items)
        ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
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
    ::testing::Values(FitCase{"Empty", 0, {}, L""},
                      FitCase{"WidestInTheMiddle", 0, {L"TV 1", L"Dispaly 88888", L"TV 3"}, L"Dispaly 88888"},
                      // Measured in the list's own font, not the system's.
                      FitCase{"ListFont", FW_BOLD, {L"Matrix 1", L"Matrix 2"}, L"Matrix 1"},
                      // Letters that the code page 1251 lacks, in a font where they are wider
                      // than what the code page would put in their place.
                      FitCase{"Umlaute",
                              FW_NORMAL,
                              {L"Ger\u00E4t 1", L"Gr\u00F6\u00DFe \u00DF\u00DF\u00DF\u00DF\u00DF\u00DF",
                               L"Matrix 12"},
                              L"Gr\u00F6\u00DFe \u00DF\u00DF\u00DF\u00DF\u00DF\u00DF"}),
    [](const ::testing::TestParamInfo<FitCase>& i) { return std::string(i.param.name); });

}  // namespace
