// The device sheet ended by a message that another thread sends it: ZoUI_Joystick_DoModal must
// return at once, also on an idle desktop where no posted message would come to wake its loop.
// Nothing else runs on the sheet's thread meanwhile: no test driver, no timer.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <atomic>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "support/cases.h"
#include "support/driver.h"
#include "support/files.h"

namespace {

struct Case {
    const char* name;
    std::vector<int> devices;
    UINT message;
    WPARAM wp;
    int expected;
};

ZT_CASE_NAMED(Case)

class CrossThread : public ::testing::TestWithParam<Case> {
protected:
    zt::CleanStore clean_;
};

TEST_P(CrossThread, SheetReturnsAtOnceHoweverItWasEnded) {
    const Case& c = GetParam();
    zt::WriteIni("[ZoJoystick2]\r\nbMonopoly=1\r\nSelect=2\r\nWithZOKB=1\r\nVideoOut=1\r\nIdleTime=60\r\n");
    zt::ClearPorts();
    for (int d : c.devices) zt::SetPortString(d, "COM1");

    const DWORD uiThread = ::GetCurrentThreadId();
    std::atomic<bool> returned{false}, sent{false}, rescued{false};
    std::atomic<DWORD> sentAt{0};
    std::thread other([&] {
        HWND sheet = nullptr;
        for (int i = 0; i < 500 && !sheet; ++i) {
            sheet = zt::FindThreadDialog(uiThread);
            if (sheet && !::IsWindowEnabled(sheet)) sheet = nullptr;
            if (!sheet) ::Sleep(10);
        }
        if (!sheet) return;
        ::Sleep(300);  // the sheet settles into its idle loop
        ::SendMessageA(sheet, c.message, c.wp, 0);
        sentAt = ::GetTickCount();
        sent = true;
        for (int i = 0; i < 300 && !returned; ++i) ::Sleep(10);
        if (!returned) {
            // Wakes a loop that waits for ever, so that the test ends and reports.
            rescued = true;
            ::PostThreadMessageA(uiThread, WM_NULL, 0, 0);
            ::PostMessageA(sheet, WM_COMMAND, IDCANCEL, 0);
        }
    });
    int result;
    {
        ZoJoystickSetting store;
        result = store.ZoUI_Joystick_DoModal(nullptr);
        returned = true;
    }
    const DWORD returnedAt = ::GetTickCount();
    other.join();
    ASSERT_TRUE(sent) << "the sheet never appeared";
    EXPECT_FALSE(rescued) << "the call waited until a posted message came";
    EXPECT_LT(returnedAt - sentAt, 1000u);
    EXPECT_EQ(result, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, CrossThread,
    ::testing::Values(Case{"OkCommand", {2}, WM_COMMAND, IDOK, IDOK},
                      Case{"CancelCommand", {2}, WM_COMMAND, IDCANCEL, IDCANCEL},
                      Case{"PressOk", {2}, PSM_PRESSBUTTON, PSBTN_OK, IDOK},
                      Case{"PressCancel", {2}, PSM_PRESSBUTTON, PSBTN_CANCEL, IDCANCEL},
                      Case{"NoDeviceOkCommand", {}, WM_COMMAND, IDOK, IDOK},
                      Case{"NoDeviceCloseBox", {}, WM_SYSCOMMAND, SC_CLOSE, IDCANCEL},
                      Case{"NoDevicePressCancel", {}, PSM_PRESSBUTTON, PSBTN_CANCEL, IDCANCEL}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
