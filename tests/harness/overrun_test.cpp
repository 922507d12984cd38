// Tests that do not end, for the watchdog to end: run only by run_overrun.cmake, which gives them
// a short bound and checks that each fails in time, naming the window it left open.
#include <windows.h>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"

namespace {

void __stdcall IgnoreReply(const char*, int, char**) {}

// The module's dialog with nobody to close it, as a test whose driver was never armed.
TEST(Overrun, HotKeyDialogThatNobodyCloses) {
    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(&IgnoreReply);
    char lock[] = "1", count[] = "1", name[] = "Alarm", mark[] = "0";
    char* request[] = {lock, count, name, mark};
    // Returns once the watchdog has cancelled the dialog.
    EXPECT_EQ(ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, 4, request), 1);
}

// An unexpected message box, as a stand-in that reports an error raises one.
TEST(Overrun, MessageBoxThatNobodyAnswers) {
    ::MessageBoxW(nullptr, L"Unerwarteter Fehler", L"Stand-in", MB_OK | MB_ICONERROR);
}

// Still running with no window at all: only ending the process ends it.
TEST(Overrun, BusyWithNoWindow) {
    for (;;) ::Sleep(100);
}

}  // namespace
