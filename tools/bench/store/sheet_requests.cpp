// The requests each device sheet makes of the window server, for a count in a trace of a
// wineserver of its own (scripts/bench runs it so): no figure is printed here, the trace has them
// between the markers.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <string>

#include "store/store_bench.h"
#include "support/files.h"

namespace store_bench {
namespace {

using bench::Fail;

// For a count of the requests that each sheet makes of the window server (scripts/bench runs
// this under a tracing wineserver): the same steps as RunSheet, but driven by one timer tick per
// step instead of a watch, since the watch's own messages and quiet periods would vary the count.
// A tick comes only once the windows have painted, as WM_TIMER follows WM_PAINT.
struct TickSteps {
    HWND sheet = nullptr;
    int done = 0;
    UINT_PTR timer = 0;
} g_ticks;

void CALLBACK StepTick(HWND, UINT, UINT_PTR, DWORD) {
    if (!g_ticks.sheet) g_ticks.sheet = ::GetActiveWindow();
    HWND sheet = g_ticks.sheet;
    if (!sheet || !PropSheet_GetTabControl(sheet)) return;
    if (++g_ticks.done < kDevices) {
        PropSheet_SetCurSel(sheet, nullptr, g_ticks.done);
    } else {
        ::KillTimer(nullptr, g_ticks.timer);
        ::SendMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet, IDOK)));
    }
}

// The requests between the two markers are the sheet's: the trace shows each atom's name.
template <class Call>
void MarkedSheet(const char* side, Call&& call) {
    g_ticks = TickSteps();
    g_ticks.timer = ::SetTimer(nullptr, 0, 50, &StepTick);
    ::GlobalFindAtomA((std::string("zo-requests-begin ") + side).c_str());
    const int result = call();
    ::GlobalFindAtomA("zo-requests-end");
    ::KillTimer(nullptr, g_ticks.timer);
    if (result != IDOK || g_ticks.done != kDevices)
        Fail("the %s sheet ended with %d after %d steps", side, result, g_ticks.done);
}

}  // namespace

void MarkSheetRequests(const Members& m, int runs) {
    alignas(8) unsigned char settingBytes[sizeof(ZoJoystickSetting)];
    auto* setting = reinterpret_cast<ZoJoystickSetting*>(settingBytes);
    Devices devices;
    auto moduleSheet = [&](const char* side) {
        zt::WriteIni(kSampleIni);
        m.newSetting(setting);
        MarkedSheet(side, [&] { return m.doModal(setting, nullptr); });
        m.deleteSetting(setting);
    };
    auto bareSheet = [&](const char* side) {
        zt::WriteIni(kSampleIni);
        MarkedSheet(side, [&] { return BareSheet(devices); });
    };
    moduleSheet("warm-up");
    bareSheet("warm-up");
    // The two bare series, in the same rotation as the module's, measure the count's noise.
    for (int r = 0; r < runs; ++r) {
        const int first = r % 3;
        for (int k = 0; k < 3; ++k) {
            switch ((first + k) % 3) {
            case 0:
                moduleSheet("module");
                break;
            case 1:
                bareSheet("bare");
                break;
            default:
                bareSheet("bare2");
                break;
            }
        }
    }
}

}  // namespace store_bench
