// Numbers beyond the int range in the host's request and in the function-key table: each
// saturates at INT_MIN or INT_MAX, as the platform's atoi documents for overflow, instead of
// wrapping (4294967296 would read as 0, 4294967297 as 1). The device fields' cases are rows of
// the store's read table (tests/store/joystick_setting_test.cpp).
#include <windows.h>

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/hotkey_host.h"

namespace {

class LargeNumbers : public ::testing::Test {
protected:
    zt::CleanStore clean_;
};

TEST_F(LargeNumbers, RequestMarksAndLockSaturate) {
    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(&zt::RecordingCallback);
    zt::ClearReplies();
    // Lock 2^32 + 1 is far above 1, so it reads as out of range (off), not as 1; marks 2^32 and
    // -2^32 are ticked, not clear; a count below INT_MIN is none at all.
    zt::Request request(
        {"4294967297", "3", "A", "4294967296", "B", "-4294967296", "C", "99999999999999999999"});
    bool lockOn = true;
    std::vector<zt::Row> rows;
    zt::DialogDriver driver([&](HWND dlg) {
        lockOn = ::IsDlgButtonChecked(dlg, IDC_HOTKEY_LOCK) == BST_CHECKED;
        rows = zt::RowsOf(zt::ListOf(dlg));
        zt::ClickOk(dlg);
    });
    ASSERT_EQ(ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, request.size(), request.args()), 1);
    EXPECT_FALSE(lockOn);
    EXPECT_EQ(rows, (std::vector<zt::Row>{{"A", 2}, {"B", 2}, {"C", 2}}));
    ASSERT_EQ(zt::Replies().size(), 1u);
    EXPECT_EQ(zt::Replies()[0].entries, (std::vector<std::string>{"VAZARID_STATUS_SAVE", "0", "3", "A", "1",
                                                                  "B", "1", "C", "1", "END_QUERY"}));

    zt::ClearReplies();
    zt::Request none({"1", "-99999999999"});
    zt::DialogDriver ok([&](HWND dlg) {
        rows = zt::RowsOf(zt::ListOf(dlg));
        zt::ClickOk(dlg);
    });
    ASSERT_EQ(ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, none.size(), none.args()), 1);
    EXPECT_TRUE(rows.empty());
    ASSERT_EQ(zt::Replies().size(), 1u);
    EXPECT_EQ(zt::Replies()[0].count, 4);
}

TEST_F(LargeNumbers, FunctionKeyNumbersSaturate) {
    zt::WriteIni(
        "[ZoFunctionKey]\r\nZO_F1=4294967296,-4294967297,99999999999999999999\r\nZO_F2=2147483647,-"
        "2147483648,2147483648\r\n");
    ZoKeyboardData table;
    ASSERT_EQ(table.m_FunctionKeySets.GetSize(), 8);
    for (int s = 0; s < 8; ++s) {
        SCOPED_TRACE("set " + std::to_string(s + 1));
        auto* set = static_cast<_FunctionKeySet*>(table.m_FunctionKeySets[s]);
        EXPECT_EQ(set->Value1[0], INT_MAX);
        EXPECT_EQ(set->Value2[0], INT_MIN);
        EXPECT_EQ(set->Value3[0], INT_MAX);
        EXPECT_EQ(set->Value1[1], INT_MAX);
        EXPECT_EQ(set->Value2[1], INT_MIN);
        EXPECT_EQ(set->Value3[1], INT_MAX);
    }
}

}  // namespace
