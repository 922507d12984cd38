// What the platform's own modal property sheet and list view do here, where the module keeps code
// of its own: its sheet's loop over a modeless sheet, and its hot-key list made again with
// LVS_OWNERDATA. Should one of these start to fail, the platform's own may do the job now
// (docs/architecture.md, "The platform's own, and where we keep ours").
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "support/driver.h"

namespace {

// A page of no controls, from a template in memory.
struct Page {
    alignas(4) WORD words[16] = {};
    Page() {
        auto* t = reinterpret_cast<DLGTEMPLATE*>(words);
        t->style = WS_CHILD | WS_CAPTION | DS_CONTROL;
        t->cx = 120;
        t->cy = 60;
    }
    static INT_PTR CALLBACK Proc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }
};

// Lets the test end a sheet the platform would not end: destroying its window ends its loop.
LRESULT CALLBACK Rescue(HWND hwnd, UINT message, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    if (message == WM_APP) {
        ::DestroyWindow(hwnd);
        return 0;
    }
    return ::DefSubclassProc(hwnd, message, wp, lp);
}

int CALLBACK Watch(HWND sheet, UINT message, LPARAM) {
    if (message == PSCB_INITIALIZED) ::SetWindowSubclass(sheet, &Rescue, 1, 0);
    return 0;
}

// The platform's modal sheet (no PSH_MODELESS) with `pages` pages of no controls.
INT_PTR RunPlatformSheet(UINT pages) {
    Page page;
    PROPSHEETPAGEW description = {};
    description.dwSize = sizeof description;
    description.dwFlags = PSP_DLGINDIRECT;
    description.pResource = reinterpret_cast<DLGTEMPLATE*>(page.words);
    description.pfnDlgProc = &Page::Proc;
    PROPSHEETHEADERW header = {};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK | PSH_NOAPPLYNOW;
    header.pfnCallback = &Watch;
    header.pszCaption = L"Probe";
    header.nPages = pages;
    header.ppsp = pages ? &description : nullptr;
    return ::PropertySheetW(&header);
}

HWND WaitForSheet(DWORD thread) {
    for (int i = 0; i < 500; ++i) {
        HWND sheet = zt::FindThreadDialog(thread);
        if (sheet) return sheet;
        ::Sleep(10);
    }
    return nullptr;
}

// Without a page the platform's modal sheet stays open on OK, Cancel and its close box: a host
// whose operator has no device would wait for ever. The module's loop ends it each way.
TEST(PlatformModalSheet, WithoutPagesIgnoresOkCancelAndTheCloseBox) {
    const DWORD ui = ::GetCurrentThreadId();
    std::atomic<int> survived{0};
    std::atomic<bool> found{false};
    std::thread other([&] {
        HWND sheet = WaitForSheet(ui);
        if (!sheet) return;
        found = true;
        ::Sleep(200);
        const MSG ends[] = {{sheet, WM_COMMAND, IDOK, 0},
                            {sheet, WM_COMMAND, IDCANCEL, 0},
                            {sheet, WM_SYSCOMMAND, SC_CLOSE, 0},
                            {sheet, PSM_PRESSBUTTON, PSBTN_OK, 0}};
        for (const MSG& m : ends) {
            ::PostMessageW(sheet, m.message, m.wParam, m.lParam);
            ::Sleep(300);
            if (::IsWindow(sheet)) ++survived;
        }
        ::PostMessageW(sheet, WM_APP, 0, 0);
    });
    RunPlatformSheet(0);
    other.join();
    ASSERT_TRUE(found) << "the platform's sheet never appeared";
    EXPECT_EQ(survived, 4) << "the platform's modal sheet without pages now ends by itself";
}

// With a page, an OK sent from another thread ends the platform's modal sheet only when some
// posted message next wakes its loop; the host's call would not return on an idle desktop.
TEST(PlatformModalSheet, EndedFromAnotherThreadWaitsForAPostedMessage) {
    const DWORD ui = ::GetCurrentThreadId();
    std::atomic<bool> returned{false}, sent{false}, rescued{false};
    std::thread other([&] {
        HWND sheet = WaitForSheet(ui);
        if (!sheet) return;
        ::Sleep(300);
        ::SendMessageW(sheet, WM_COMMAND, IDOK, 0);
        sent = true;
        for (int i = 0; i < 100 && !returned; ++i) ::Sleep(10);
        if (!returned) {
            rescued = true;
            ::PostThreadMessageW(ui, WM_NULL, 0, 0);
            if (::IsWindow(sheet)) ::PostMessageW(sheet, WM_APP, 0, 0);
        }
    });
    RunPlatformSheet(1);
    returned = true;
    other.join();
    ASSERT_TRUE(sent) << "the platform's sheet never appeared";
    EXPECT_TRUE(rescued) << "the platform's modal sheet now returns at once";
}

// A report list made without LVS_OWNERDATA does not take it later: the style is refused and the
// list keeps rows of its own, so the hot-key dialog makes its list again with the style.
TEST(PlatformListView, TakesNoOwnerDataStyleAfterItIsMade) {
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_LISTVIEW_CLASSES};
    ASSERT_TRUE(::InitCommonControlsEx(&classes));
    HWND list = ::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_POPUP | LVS_REPORT, 0, 0, 100, 100, nullptr,
                                  nullptr, nullptr, nullptr);
    ASSERT_NE(list, nullptr);
    const LONG style = ::GetWindowLongW(list, GWL_STYLE);
    ::SetWindowLongW(list, GWL_STYLE, style | LVS_OWNERDATA);
    EXPECT_EQ(::GetWindowLongW(list, GWL_STYLE) & LVS_OWNERDATA, 0);
    ::SendMessageW(list, LVM_SETITEMCOUNT, 10, 0);
    EXPECT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 0)
        << "the list has no rows it asks its owner for";
    ::DestroyWindow(list);
}

}  // namespace
