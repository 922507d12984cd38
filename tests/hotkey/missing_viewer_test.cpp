// A host whose folder holds no viewer: "Anzeigen" starts nothing, shows nothing and leaves the
// dialog as it was. Its own process, because the module keeps the viewer's path once built.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "support/driver.h"
#include "support/hotkey_host.h"
#include "support/import_patch.h"
#include "support/resources.h"

namespace {

std::string g_fake_host;

// The host's executable as the module sees it: in an empty folder.
DWORD WINAPI FakeModuleFileName(HMODULE, LPWSTR buffer, DWORD size) {
    if (size == 0) return 0;
    const std::wstring host(g_fake_host.begin(), g_fake_host.end());  // the temp folder is ASCII here
    lstrcpynW(buffer, host.c_str(), static_cast<int>(size));
    return static_cast<DWORD>(lstrlenW(buffer));
}

BOOL CALLBACK CollectVisible(HWND hwnd, LPARAM lp) {
    if (::IsWindowVisible(hwnd)) reinterpret_cast<std::vector<HWND>*>(lp)->push_back(hwnd);
    return TRUE;
}

std::vector<HWND> VisibleThreadWindows() {
    std::vector<HWND> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), &CollectVisible, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// Any other window that shows up while the dialog is open is noted and closed, so that a
// message box of its own would fail the test and not hang it.
HWND g_dialog;
std::vector<std::string> g_others;

void CALLBACK WatchForOthers(HWND, UINT, UINT_PTR, DWORD) {
    for (HWND w : VisibleThreadWindows()) {
        if (w == g_dialog) continue;
        g_others.push_back("\"" + zt::TextOf(w) + "\" (" + zt::ClassOf(w) + ")");
        ::PostMessageA(w, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        ::PostMessageA(w, WM_CLOSE, 0, 0);
    }
}

TEST(MissingViewer, AnzeigenStartsNothingAndShowsNothing) {
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "zo-no-viewer";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    ::DeleteFileA((folder + "\\Ostra.exe").c_str());
    ASSERT_EQ(::GetFileAttributesA((folder + "\\Ostra.exe").c_str()), INVALID_FILE_ATTRIBUTES);
    g_fake_host = folder + "\\host.exe";
    zt::ImportPatch patch(zt::Module(), "kernel32.dll", "GetModuleFileNameW", &FakeModuleFileName);
    ASSERT_TRUE(patch.patched());

    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(&zt::RecordingCallback);
    zt::Request req{"1", "2", "A", "1", "B", "0"};
    std::vector<zt::Row> rows;
    bool open = false;
    zt::DialogDriver d([&](HWND dlg) {
        g_dialog = dlg;
        UINT_PTR watch = ::SetTimer(nullptr, 0, 50, &WatchForOthers);
        zt::ClickItem(dlg, IDC_HOTKEY_VIEWER);
        zt::Pump(1000);
        ::KillTimer(nullptr, watch);
        open = ::IsWindowVisible(dlg) && ::IsWindowEnabled(dlg);
        rows = zt::RowsOf(zt::ListOf(dlg));
        zt::ClickOk(dlg);
    });
    EXPECT_EQ(ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, req.size(), req.args()), 1);
    EXPECT_TRUE(d.ran());
    for (const std::string& w : g_others) ADD_FAILURE() << "a window appeared: " << w;
    EXPECT_TRUE(open);
    EXPECT_EQ(rows, (std::vector<zt::Row>{{"A", 2}, {"B", 1}}));
    ASSERT_EQ(zt::Replies().size(), 1u);
    EXPECT_EQ(zt::Replies()[0].entries,
              (std::vector<std::string>{"VAZARID_STATUS_SAVE", "1", "2", "A", "1", "B", "0", "END_QUERY"}));
    ::RemoveDirectoryA(folder.c_str());
}

}  // namespace
