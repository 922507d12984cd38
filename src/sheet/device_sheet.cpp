// ZoJoystickSetting::ZoUI_Joystick_DoModal: the device sheet over the store's records.
#include "ZOVazaRid_UI.h"

#include <commctrl.h>

#include "resource.h"
#include "sheet/prop_sheet.h"
#include "store/record_rules.h"

int ZoJoystickSetting::ZoUI_Joystick_DoModal(HWND) {
    // Nothing may unwind into the host: running out of memory ends the call with -1, after the
    // sheet (and with it every working copy) is gone.
    try {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
        ::InitCommonControlsEx(&controls);
        ZoUI_Joystick_ReadData_All();
        CPropSheet sheet(IDS_SHEET_TITLE, nullptr, 0);
        for (int i = 0; i < store::kDeviceCount; ++i)
            if (m_bPresent[i] != 0 && m_pSetting[i] != nullptr) sheet.AddDevicePage(i, m_pSetting[i]);
        const int result = static_cast<int>(sheet.DoModal());
        if (result == IDOK) ZoUI_Joystick_SaveData_All();
        return result;
    } catch (...) {
        return -1;
    }
}
