// A second host process that saves the device sheet at the same moment as another.
// usage: zo_settings_saver KIND READY_EVENT GO_EVENT RESULT_FILE
// Opens the sheet, makes its edit on the first and the last tab (KIND "keyboard": the RO-ZO
// keyboard; "spot": the spot monitor as target), signals READY_EVENT, presses OK once GO_EVENT
// is set, and writes to RESULT_FILE the call's result, the number of messages the module showed
// (each answered with Cancel) and the eight records after the call, one per line.
#include <windows.h>

#include <cstdio>
#include <string>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "support/driver.h"
#include "support/message_box.h"
#include "support/sheet.h"

int main(int argc, char** argv) {
    if (argc != 5) return 3;
    const bool keyboard = std::string(argv[1]) == "keyboard";
    HANDLE ready = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]);
    HANDLE go = ::OpenEventA(SYNCHRONIZE, FALSE, argv[3]);
    if (!ready || !go) return 4;
    ZoJoystickSetting store;
    zt::MessageAnswerer answer({});
    bool edited = false;
    zt::DialogDriver driver(
        [&](HWND sheet) {
            const int last = static_cast<int>(zt::TabTexts(sheet).size()) - 1;
            for (int tab : {0, last}) {
                HWND page = zt::ShowTab(sheet, tab);
                zt::ClickItem(page, keyboard ? IDC_MODE_KEYBOARD : IDC_TARGET_2);
            }
            edited = true;
            ::SetEvent(ready);
            ::WaitForSingleObject(go, 60000);
            zt::PressOk(sheet);
        },
        60000);
    const int result = store.ZoUI_Joystick_DoModal(nullptr);
    const size_t messages = answer.Finish().size();
    FILE* out = std::fopen(argv[4], "w");
    if (!out) return 5;
    std::fprintf(out, "%d %u %d\n", result, static_cast<unsigned>(messages), edited ? 1 : 0);
    for (int i = 0; i < 8; ++i) {
        const _JoystickSetting& r = *store.m_pSetting[i];
        std::fprintf(out, "%d %d %d %d %u\n", r.bMonopoly, r.Select, r.VideoOut, r.WithZOKB, r.IdleTime);
    }
    std::fclose(out);
    return 0;
}
