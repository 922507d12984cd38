// A host linked against the installed SDK: the objects are the host's, the calls go to the module.
#include <cstdio>

#include "ZOVazaRid_UI.h"

int main() {
    int failures = 0;
    auto check = [&](bool ok, const char* what) {
        if (!ok) {
            std::printf("FAILED: %s\n", what);
            ++failures;
        }
    };

    ZoVazaRidUI ui;
    check(ui.ZoUI_IsDialog("UI_DLG_VAZARID"), "ZoUI_IsDialog");
    // No callback yet: the module refuses and shows nothing.
    check(ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, 0, nullptr) == 0, "ZoUI_Dialog without callback");

    ZoJoystickSetting store;
    _JoystickSetting record = {};
    int present = -1;
    check(store.ZoUI_Joystick_ReadData(0, &record, &present) == 1, "ZoUI_Joystick_ReadData");
    check(present == 0 || present == 1, "present flag");
    check(record.Select >= 1 && record.Select <= 4, "record read");

    ZoKeyboardData keys;
    check(keys.m_FunctionKeySets.GetSize() == 8, "eight function-key sets");

    std::printf(failures ? "sdk host: FAILED\n" : "sdk host: ok\n");
    return failures;
}
