// The device settings store, the function-key table, the save, the eight-page device sheet and
// loading the module, each against the best way the bare platform does the same job:
//   1. ZoJoystickSetting constructed and destroyed with eight present devices, against one
//      opening of the port key for the eight length probes and the same per-key profile reads;
//   2. ZoKeyboardData constructed and destroyed, against the 64 profile reads, each value split
//      into its three numbers in place;
//   3. ZoUI_Joystick_SaveData_All (protected; called through its export as a derived host class
//      would), against the same 40 per-key profile writes;
//   4. ZoUI_Joystick_DoModal with eight pages: open (its re-read included), every tab shown
//      once, OK until the call returned (the save included), each step from its input to its
//      last paint (the quiet that tells a step's end is left out), against a property sheet of the module's
//      eight page templates that the bare platform fills as the pages must be filled, with the wide functions
//      the module uses (the sheet, its pages, their strings and fonts); with the devices' and function keys'
//      sections alone (1.0 KB) and among other programs' (1 MB);
//   5. LoadLibraryA + FreeLibrary, against an empty DLL linked and stripped as the module is,
//      one that also writes the two lifecycle lines, and one that writes them and imports every
//      system function the module imports (the load goal: the module's own load work at most
//      1.10 times that);
//   6. the first load in a host that has not loaded SHELL32 (one process per load), against the
//      same three.
// The per-key profile calls of 1 to 3 are kept on both sides on purpose: reading whole sections
// would be faster, but would have to reproduce the profile functions' parsing exactly.
// Sides alternate, each figure is the minimum of the runs, and every run compares the records,
// tables, file bytes or pages of both sides and stops with an error when they differ.
//
//   store_bench [runs] [--force] [--requests] [--steps] [--sheet | --load]
//
// --sheet runs the sheet's figures alone, --load the loading figures alone.
//
// It writes RukFKey.ini and the port values of the prefix it runs in and removes them at the
// end; where either exists already it refuses, unless given --force (scripts/bench runs it in
// the build's own prefix, with --force).
//
// Each subject is a file of this folder: store_figures.cpp (1 to 3), sheet_figures.cpp (4),
// load_figures.cpp (5, 6) and sheet_requests.cpp (--requests); bare_store.cpp and bare_sheet.cpp
// are the bare platform's sides, module_members.cpp the module's exports, measure.cpp the timing.
#include "store/store_bench.h"

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/files.h"

namespace {

using bench::Fail;
using namespace store_bench;

// A host has these loaded long before it loads the module, so that the load figures are the
// module's own cost and not the first mapping of the system libraries.
void ImportHostLibraries() {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
    ::InitCommonControlsEx(&icc);
    ::GetStockObject(DEFAULT_GUI_FONT);
    int n = 0;
    ::LocalFree(::CommandLineToArgvW(::GetCommandLineW(), &n));
}

bool PortKeyExists() {
    HKEY key;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, zt::kPortKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 15;
    bool force = false, requests = false, steps = false, sheetOnly = false, loadOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--force") == 0)
            force = true;
        else if (std::strcmp(argv[i], "--requests") == 0)
            requests = true;
        else if (std::strcmp(argv[i], "--steps") == 0)
            steps = true;
        else if (std::strcmp(argv[i], "--sheet") == 0)
            sheetOnly = true;
        else if (std::strcmp(argv[i], "--load") == 0)
            loadOnly = true;
        else if ((runs = std::atoi(argv[i])) < 1) {
            std::fprintf(stderr,
                         "usage: store_bench [runs] [--force] [--requests] [--steps] [--sheet | --load]\n");
            return 2;
        }
    }
    ImportHostLibraries();
    if ((zt::IniExists() || PortKeyExists()) && !force)
        Fail("%s or the device-port key exists already; --force replaces and then removes them",
             zt::IniPath().c_str());
    zt::WriteIni(kSampleIni);
    zt::ClearPorts();
    for (int d = 1; d <= kDevices; ++d) zt::SetPortString(d, "COM" + std::to_string(d));

    g_dll = ::LoadLibraryA(kModule);
    if (!g_dll) Fail("cannot load %s", kModule);
    const Members m = FindMembers(g_dll);

    if (requests) {
        MarkSheetRequests(m, runs);
    } else {
        if (!sheetOnly && !loadOnly) MeasureStoreTableAndSave(m, runs);
        if (!loadOnly) MeasureSheet(m, runs, steps);
    }
    ::FreeLibrary(g_dll);
    if (!requests && !sheetOnly) MeasureLoading(runs);

    zt::RemoveIni();
    zt::ClearPorts();
    return 0;
}
