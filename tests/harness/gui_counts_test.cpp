// The USER and GDI object counts of the leak checks see this process's objects, and only
// those: another process of the prefix making objects at the same time moves neither count.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "support/gui_objects.h"

namespace {

const char kHeld[] = "zo_gui_counts_held";
const char kDone[] = "zo_gui_counts_done";

TEST(GuiCounts, CountEachKindOfThisProcesssObjects) {
    const DWORD user = zt::UserObjectsInUse();
    const DWORD gdi = zt::GdiObjectsInUse();
    HWND top =
        ::CreateWindowExW(0, L"STATIC", L"top", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HWND child =
        ::CreateWindowExW(0, L"BUTTON", L"child", WS_CHILD, 0, 0, 5, 5, top, nullptr, nullptr, nullptr);
    HWND message =
        ::CreateWindowExW(0, L"STATIC", L"message", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    HMENU menu = ::CreateMenu();
    ACCEL accel = {FVIRTKEY, 'A', 1};
    HACCEL table = ::CreateAcceleratorTableW(&accel, 1);
    BYTE bits[32] = {};
    HICON icon = ::CreateIcon(nullptr, 16, 16, 1, 1, bits, bits);
    HBRUSH brush = ::CreateSolidBrush(RGB(1, 2, 3));
    HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    ASSERT_TRUE(top && child && message) << "windows";
    ASSERT_TRUE(menu && table && icon) << "a menu, an accelerator table, an icon";
    ASSERT_TRUE(brush && pen) << "a brush and a pen";
    // Wine may add a window of its own to a thread's first windows (its input method's).
    EXPECT_GE(zt::UserObjectsInUse(), user + 6);
    EXPECT_LE(zt::UserObjectsInUse(), user + 7);
    EXPECT_GE(zt::GdiObjectsInUse(), gdi + 2);

    const DWORD held = zt::UserObjectsInUse();
    ::DestroyMenu(menu);
    EXPECT_EQ(zt::UserObjectsInUse(), held - 1) << "a menu";
    ::DestroyAcceleratorTable(table);
    EXPECT_EQ(zt::UserObjectsInUse(), held - 2) << "an accelerator table";
    ::DestroyIcon(icon);
    EXPECT_EQ(zt::UserObjectsInUse(), held - 3) << "an icon";
    ::DestroyWindow(message);
    EXPECT_EQ(zt::UserObjectsInUse(), held - 4) << "a message-only window";
    ::DestroyWindow(top);
    EXPECT_LE(zt::UserObjectsInUse(), held - 6) << "a window and its child";
    EXPECT_EQ(zt::UserObjectsInUse(), user) << "all of them";
    const DWORD drawing = zt::GdiObjectsInUse();
    ::DeleteObject(brush);
    ::DeleteObject(pen);
    EXPECT_EQ(zt::GdiObjectsInUse(), drawing - 2) << "a brush and a pen";
}

// Run in a second process by the test below: holds many objects of each kind until told.
TEST(GuiCounts, DISABLED_HoldObjectsForAnotherProcess) {
    ACCEL accel = {FVIRTKEY, 'A', 1};
    for (int i = 0; i < 200; ++i) {
        ::CreateWindowExW(0, L"STATIC", L"held", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ::CreateMenu();
        ::CreateAcceleratorTableW(&accel, 1);
        ::CreateSolidBrush(RGB(i, 0, 0));
    }
    HANDLE held = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, kHeld);
    HANDLE done = ::OpenEventA(SYNCHRONIZE, FALSE, kDone);
    ASSERT_TRUE(held && done);
    ::SetEvent(held);
    ::WaitForSingleObject(done, 30000);
}

TEST(GuiCounts, DoNotSeeAnotherProcesssObjects) {
    HANDLE held = ::CreateEventA(nullptr, TRUE, FALSE, kHeld);
    HANDLE done = ::CreateEventA(nullptr, TRUE, FALSE, kDone);
    const DWORD user = zt::UserObjectsInUse();
    const DWORD gdi = zt::GdiObjectsInUse();
    char self[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command =
        std::string("\"") + self +
        "\" --gtest_also_run_disabled_tests --gtest_filter=GuiCounts.DISABLED_HoldObjectsForAnotherProcess";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(
        ::CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    ASSERT_EQ(::WaitForSingleObject(held, 30000), WAIT_OBJECT_0);
    EXPECT_EQ(zt::UserObjectsInUse(), user);
    EXPECT_EQ(zt::GdiObjectsInUse(), gdi);
    ::SetEvent(done);
    ::WaitForSingleObject(pi.hProcess, 30000);
    DWORD rc = 1;
    ::GetExitCodeProcess(pi.hProcess, &rc);
    EXPECT_EQ(rc, 0u);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    ::CloseHandle(held);
    ::CloseHandle(done);
}

}  // namespace
