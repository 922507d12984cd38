// Ends a test that does not end. A test whose module raises a window nobody answers (a message
// box, a sheet that never closes) would otherwise wait in that window's modal loop until ctest's
// time-out, and ctest's time-out does not always end a program under Wine.
//
// Every GoogleTest program of the suite gets it through its main (test_main.cpp): when one test
// has run for its bound (60 s, or ZO_TEST_BOUND seconds), the watchdog fails it naming each
// visible window of the process (class, title, the module that made it) and closes them; a test
// that is still running a few seconds later ends the whole process with a failure.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace zt {

struct ShownWindow {
    HWND hwnd;
    std::string className;
    std::string title;   // UTF-8
    std::string module;  // the file name of the module whose instance made the window
};

// The visible top-level windows of this process, in z-order.
std::vector<ShownWindow> ShownWindowsOfProcess();
// "class "#32770", title "Hot-Key Einstellungen", made by ZOVazaRid_UI.dll".
std::string Describe(const ShownWindow& w);

// Installs the watchdog as a GoogleTest listener. Call after InitGoogleTest.
void InstallWatchdog();

}  // namespace zt
