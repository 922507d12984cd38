// Numbers beyond the int range in every numeric field the module reads, from the host's request
// and from the file: each saturates at INT_MIN or INT_MAX, as the platform's atoi documents for
// overflow, instead of wrapping (4294967296 would read as 0, 4294967297 as 1).
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
#include <string>

#include "ZOVazaRid_UI.h"
#include "support/hotkey_host.h"
#include "resource.h"
#include "support/driver.h"
#include "support/files.h"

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
    zt::Request request({"4294967297", "3", "A", "4294967296", "B", "-4294967296", "C", "99999999999999999999"});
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
    EXPECT_EQ(zt::Replies()[0].entries,
              (std::vector<std::string>{"VAZARID_STATUS_SAVE", "0", "3", "A", "1", "B", "1", "C", "1", "END_QUERY"}));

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

struct FileCase {
    const char* name;
    const char* section;  // the keys of ZoJoystick1
    _JoystickSetting expected;
};

class LargeFileNumbers : public ::testing::TestWithParam<FileCase> {
protected:
    zt::CleanStore clean_;
};

TEST_P(LargeFileNumbers, DeviceFieldsSaturate) {
    const FileCase& c = GetParam();
    zt::WriteIni(std::string("[ZoJoystick1]\r\n") + c.section);
    ZoJoystickSetting store;
    _JoystickSetting r = {};
    int present = 0;
    ASSERT_EQ(store.ZoUI_Joystick_ReadData(0, &r, &present), 1);
    EXPECT_EQ(r.bMonopoly, c.expected.bMonopoly);
    EXPECT_EQ(r.Select, c.expected.Select);
    EXPECT_EQ(r.VideoOut, c.expected.VideoOut);
    EXPECT_EQ(r.WithZOKB, c.expected.WithZOKB);
    EXPECT_EQ(r.IdleTime, c.expected.IdleTime);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LargeFileNumbers,
    ::testing::Values(
        // 2^32 would wrap to 0: no dedicated monitor.
        FileCase{"Monopoly", "bMonopoly=4294967296\r\nSelect=2\r\nWithZOKB=1\r\nVideoOut=1\r\n", {INT_MAX, 2, 1, 1, 60}},
        FileCase{"MonopolyNegative", "bMonopoly=-4294967296\r\n", {INT_MIN, 1, 0, 1, 60}},
        // 2^32 + 2 would wrap to target 2.
        FileCase{"Select", "bMonopoly=1\r\nSelect=4294967298\r\nVideoOut=7\r\n", {1, 1, 7, 1, 60}},
        // 2^32 + 1 would wrap to output 1 of the spot monitor's two.
        FileCase{"VideoOut", "bMonopoly=1\r\nSelect=2\r\nVideoOut=4294967297\r\n", {1, 2, 0, 1, 60}},
        FileCase{"VideoOutNegative", "bMonopoly=1\r\nSelect=2\r\nVideoOut=-4294967297\r\n", {1, 2, INT_MIN, 1, 60}},
        // 2^32 would wrap to the ZU-Dozozuva alone, with its idle time read.
        FileCase{"WithZOKB", "bMonopoly=1\r\nWithZOKB=4294967296\r\nIdleTime=45\r\n", {1, 1, 0, INT_MAX, 60}},
        // 2^32 + 45 would wrap to 45 seconds.
        FileCase{"IdleTime", "bMonopoly=1\r\nWithZOKB=0\r\nIdleTime=4294967341\r\n", {1, 1, 0, 0, 600}},
        FileCase{"IdleTimeNegative", "bMonopoly=1\r\nWithZOKB=0\r\nIdleTime=-4294967296\r\n", {1, 1, 0, 0, 600}}),
    [](const ::testing::TestParamInfo<FileCase>& i) { return std::string(i.param.name); });

TEST_F(LargeNumbers, FunctionKeyNumbersSaturate) {
    zt::WriteIni("[ZoFunctionKey]\r\nZO_F1=4294967296,-4294967297,99999999999999999999\r\nZO_F2=2147483647,-2147483648,2147483648\r\n");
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
