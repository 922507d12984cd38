// A host linked against the installed SDK: the objects are the host's, the calls go to the module.
// It prepares its own RukFKey.ini and port value, and removes both again.
#include <cstdio>
#include <string>

#include "ZOVazaRid_UI.h"

namespace {

const char kIni[] = "RukFKey.ini";
const char kPortKey[] = "Software\\Devovivo & Ravuroro\\Devovivo & Ravuroro\\Settings";

std::string IniPath() {
    char dir[MAX_PATH] = "";
    ::GetWindowsDirectoryA(dir, sizeof dir);
    return std::string(dir) + "\\" + kIni;
}

void Clean() {
    ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, kIni);  // the profile cache
    ::DeleteFileA(IniPath().c_str());
    ::RegDeleteKeyA(HKEY_CURRENT_USER, kPortKey);
}

}  // namespace

int main() {
    int failures = 0;
    auto check = [&](bool ok, const char* what) {
        if (!ok) {
            std::printf("FAILED: %s\n", what);
            ++failures;
        }
    };

    Clean();
    ::WritePrivateProfileStringA("ZoJoystick1", "bMonopoly", "1", kIni);
    ::WritePrivateProfileStringA("ZoJoystick1", "Select", "2", kIni);
    ::WritePrivateProfileStringA("ZoJoystick1", "VideoOut", "1", kIni);
    ::WritePrivateProfileStringA("ZoFunctionKey", "ZO_F1", "3,4,5", kIni);
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kPortKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                          nullptr) == ERROR_SUCCESS) {
        ::RegSetValueExA(key, "Port1", 0, REG_SZ, reinterpret_cast<const BYTE*>("COM1"), 5);
        ::RegCloseKey(key);
    }

    ZoVazaRidUI ui;
    check(ui.ZoUI_IsDialog("UI_DLG_VAZARID"), "ZoUI_IsDialog");
    // No callback yet: the module refuses and shows nothing.
    check(ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, 0, nullptr) == 0, "ZoUI_Dialog without callback");

    {
        ZoJoystickSetting store;
        _JoystickSetting record = {};
        int present = -1;
        check(store.ZoUI_Joystick_ReadData(0, &record, &present) == 1, "ZoUI_Joystick_ReadData");
        check(present == 1, "device 1 present");
        check(record.bMonopoly == 1 && record.Select == 2 && record.VideoOut == 1 && record.WithZOKB == 1 &&
                  record.IdleTime == 60,
              "device 1 record");
        check(store.m_bPresent[1] == 0 && store.m_pSetting[1]->Select == 1, "device 2 absent, fixed values");
    }
    {
        ZoKeyboardData keys;
        check(keys.m_FunctionKeySets.GetSize() == 8, "eight function-key sets");
        if (keys.m_FunctionKeySets.GetSize() == 8) {
            const auto* set3 = static_cast<const _FunctionKeySet*>(keys.m_FunctionKeySets[2]);
            check(set3->Value1[0] == 3 && set3->Value2[0] == 4 && set3->Value3[0] == 5,
                  "set 3 inherits key 1");
        }
    }
    Clean();

    std::printf(failures ? "sdk host: FAILED\n" : "sdk host: ok\n");
    return failures;
}
