// RukFKey.ini held open without sharing by another program while the sheet reads it: the
// profile functions give defaults then, and an OK must not save those over the settings that
// are in the file once the other program lets go.
#include <gtest/gtest.h>
#include <windows.h>

#include "ZOVazaRid_UI.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/sheet.h"

namespace {

const char kFile[] = "[ZoJoystick2]\r\nbMonopoly=1\r\nSelect=3\r\nWithZOKB=0\r\nVideoOut=4\r\nIdleTime=300\r\n";

class LockedFile : public ::testing::Test {
protected:
    void SetUp() override {
        zt::WriteIni(kFile);
        zt::SetPresentDevices({2});
    }
    zt::CleanStore clean_;
};

TEST_F(LockedFile, HeldDuringTheOpeningReadThenReleasedIsLeftAloneByOk) {
    ZoJoystickSetting store;
    zt::FlushIni();
    HANDLE held = ::CreateFileA(zt::IniPath().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    zt::DialogDriver driver([&](HWND sheet) {
        ::CloseHandle(held);  // the other program lets go; the user presses OK without a change
        held = INVALID_HANDLE_VALUE;
        zt::PressOk(sheet);
    });
    const int result = store.ZoUI_Joystick_DoModal(nullptr);
    if (held != INVALID_HANDLE_VALUE) ::CloseHandle(held);
    EXPECT_TRUE(driver.ran());
    EXPECT_NE(result, IDOK) << "nothing was saved, so the call must not report it";
    zt::FlushIni();
    EXPECT_EQ(zt::ReadIni(), kFile);
    // The records show the file again.
    const _JoystickSetting expected = {1, 3, 4, 0, 300};
    EXPECT_EQ(store.m_pSetting[1]->IdleTime, expected.IdleTime);
    EXPECT_EQ(store.m_pSetting[1]->Select, expected.Select);
}

TEST_F(LockedFile, AMissingFileStillReadsAsDefaultsAndIsSavedByOk) {
    zt::RemoveIni();
    zt::DialogDriver driver([](HWND sheet) { zt::PressOk(sheet); });
    ZoJoystickSetting store;
    EXPECT_EQ(store.ZoUI_Joystick_DoModal(nullptr), IDOK);
    zt::FlushIni();
    EXPECT_EQ(zt::ReadIni(), "[ZoJoystick2]\r\nbMonopoly=0\r\nSelect=1\r\nWithZOKB=1\r\nVideoOut=0\r\nIdleTime=60\r\n");
}

}  // namespace
