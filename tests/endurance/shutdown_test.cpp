// A host that shuts down while one of the module's windows is open: the quit message ends the
// window, the host is handed nothing the user did not confirm, and the quit reaches the host's
// own loop afterwards, as the platform's modal loops pass it on.
#include <windows.h>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/hotkey_host.h"

namespace {

// The quit message waiting for the host's loop, with its exit code; -1 when there is none.
int TakeQuit() {
    MSG msg;
    if (!::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return -1;
    return static_cast<int>(msg.wParam);
}

class Shutdown : public ::testing::Test {
protected:
    void SetUp() override {
        ui_.ZoUI_SetCallBack(&zt::RecordingCallback);
        zt::ClearReplies();
        ASSERT_EQ(TakeQuit(), -1);
    }
    int OpenAndQuit(int code) {
        zt::Request request({"1", "2", "Alarm", "1", "Zoom", "0"});
        zt::DialogDriver driver([code](HWND) { ::PostQuitMessage(code); });
        const int result = ui_.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, request.size(), request.args());
        EXPECT_TRUE(driver.ran());
        return result;
    }
    ZoVazaRidUI ui_;
    zt::CleanStore clean_;
};

TEST_F(Shutdown, QuitDuringTheHotKeyDialogCallsNothingAndReachesTheHost) {
    EXPECT_EQ(OpenAndQuit(7), 1);
    EXPECT_TRUE(zt::Replies().empty()) << "a reply nobody confirmed: " << zt::Replies()[0].entries.size();
    EXPECT_EQ(TakeQuit(), 7);
}

TEST_F(Shutdown, QuitAfterAnEarlierOkHandsTheOldReplyNotAgain) {
    zt::Request first({"0", "1", "Alarm", "0"});
    {
        zt::DialogDriver driver([](HWND dlg) { zt::ClickOk(dlg); });
        ASSERT_EQ(ui_.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, first.size(), first.args()), 1);
    }
    ASSERT_EQ(zt::Replies().size(), 1u);
    EXPECT_EQ(OpenAndQuit(3), 1);
    EXPECT_EQ(zt::Replies().size(), 1u) << "the quit handed the host a reply again";
    EXPECT_EQ(TakeQuit(), 3);
}

TEST_F(Shutdown, QuitDuringTheDeviceSheetCancelsItAndLeavesTheFile) {
    const std::string file =
        "[ZoJoystick1]\r\nbMonopoly=1\r\nSelect=3\r\nWithZOKB=0\r\nVideoOut=4\r\nIdleTime=300\r\n";
    zt::WriteIni(file);
    zt::SetPresentDevices({1});
    ZoJoystickSetting store;
    zt::DialogDriver driver([](HWND) { ::PostQuitMessage(5); });
    EXPECT_EQ(store.ZoUI_Joystick_DoModal(nullptr), IDCANCEL);
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(TakeQuit(), 5);
    zt::FlushIni();
    EXPECT_EQ(zt::ReadIni(), file);
}

}  // namespace
