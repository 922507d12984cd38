// A long-running host opens the device sheet again and again: every opening, with its pages,
// hint links and help pop-up, must give back every window and drawing object it took.
#include <windows.h>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "support/files.h"
#include "support/gui_objects.h"
#include "support/input.h"
#include "support/sheet.h"

namespace {

// Both pages shown, the help pop-up opened with a real click on a hint and closed by another
// click, then OK.
void ConfigureOnce() {
    int result = zt::RunDeviceSheet([](HWND sheet) {
        HWND page = zt::ShowTab(sheet, 1);
        zt::ShowTab(sheet, 0);
        zt::LeftClickAt(zt::CentreOf(::GetDlgItem(page, IDC_HINT_KEYBOARD)));
        zt::LeftClickAt(zt::CentreOf(::GetDlgItem(page, IDC_DEDICATED)));
        zt::PressOk(sheet);
    });
    EXPECT_EQ(result, IDOK);
}

TEST(DeviceSheetResources, RepeatedConfigurationsLeakNoWindowObjects) {
    zt::CleanStore clean;
    zt::SetPresentDevices({2, 5});
    zt::WriteIni(
        "[ZoJoystick2]\r\nbMonopoly=1\r\nSelect=3\r\nWithZOKB=0\r\nVideoOut=4\r\n"
        "IdleTime=120\r\n");
    zt::ExpectNoGuiObjectsLeak(&ConfigureOnce, 15);
}

}  // namespace
