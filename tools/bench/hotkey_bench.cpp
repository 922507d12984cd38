// Opening the hot-key dialog with a long list, against the bare platform filling the same list
// in the same dialog. Both are timed from the call until the dialog has been shown and painted.
//
//   hotkey_bench [rows] [runs] [--naive]
//
// --naive also times the bare platform filling row by row with drawing on, for comparison.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ZOVazaRid_UI.h"
#include "resource.h"

namespace {

LARGE_INTEGER g_freq;
LONGLONG g_start, g_shown;
HHOOK g_hook;

LONGLONG Now() {
    LARGE_INTEGER t;
    ::QueryPerformanceCounter(&t);
    return t.QuadPart;
}

double Ms(LONGLONG ticks) { return 1000.0 * static_cast<double>(ticks) / static_cast<double>(g_freq.QuadPart); }

HWND g_dialog;

// Timers come after every pending paint: when this one fires, the dialog has been drawn.
void CALLBACK Painted(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    g_shown = Now();
    ::PostMessageA(g_dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

LRESULT CALLBACK Cbt(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_ACTIVATE) {
        char cls[16] = {};
        ::GetClassNameA(reinterpret_cast<HWND>(wp), cls, sizeof cls);
        if (std::strcmp(cls, "#32770") == 0) {
            g_dialog = reinterpret_cast<HWND>(wp);
            ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &Painted);
        }
    }
    return ::CallNextHookEx(g_hook, code, wp, lp);
}

struct Entries {
    std::vector<std::string> names;
    std::vector<int> marks;
};

void __stdcall IgnoreReply(const char*, int, char**) {}

double TimeModule(const Entries& e) {
    std::vector<std::string> texts = {"1", std::to_string(e.names.size())};
    for (size_t k = 0; k < e.names.size(); ++k) {
        texts.push_back(e.names[k]);
        texts.push_back(std::to_string(e.marks[k]));
    }
    std::vector<char*> args;
    for (std::string& t : texts) args.push_back(&t[0]);
    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(&IgnoreReply);
    g_start = Now();
    ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, static_cast<int>(args.size()), args.data());
    return Ms(g_shown - g_start);
}

struct Bare {
    const Entries* entries;
    bool redraw_off;
    HIMAGELIST images;
};

// The same list built with plain messages: state images, the three columns, one row per name.
INT_PTR CALLBACK BareProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_INITDIALOG) {
        Bare* b = reinterpret_cast<Bare*>(lp);
        HWND list = ::GetDlgItem(dlg, IDC_HOTKEY_LIST);
        HINSTANCE dll = ::GetModuleHandleA("ZOVazaRid_UI.dll");
        b->images = ::ImageList_LoadImageA(dll, MAKEINTRESOURCEA(IDB_CHECKBOX), 16, 1, RGB(255, 0, 0),
                                           IMAGE_BITMAP, 0);
        ::SendMessageA(list, LVM_SETIMAGELIST, LVSIL_STATE, reinterpret_cast<LPARAM>(b->images));
        ::SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
        if (b->redraw_off) ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
        RECT rc;
        ::GetClientRect(list, &rc);
        const char* titles[3] = {"Sperren", "Hot-Key", ""};
        const float factors[3] = {0.4f, 0.55f, 0.0f};
        for (int i = 0; i < 3; ++i) {
            LVCOLUMNA c = {};
            c.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
            c.cx = static_cast<int>(static_cast<float>(rc.right) * factors[i]);
            c.pszText = const_cast<char*>(titles[i]);
            ::SendMessageA(list, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&c));
        }
        char empty[1] = "";
        for (size_t k = 0; k < b->entries->names.size(); ++k) {
            LVITEMA it = {};
            it.mask = LVIF_TEXT | LVIF_STATE;
            it.iItem = static_cast<int>(k);
            it.pszText = empty;
            it.stateMask = LVIS_STATEIMAGEMASK;
            it.state = INDEXTOSTATEIMAGEMASK(b->entries->marks[k] ? 2 : 1);
            int row = static_cast<int>(::SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&it)));
            LVITEMA sub = {};
            sub.iSubItem = 1;
            sub.pszText = const_cast<char*>(b->entries->names[k].c_str());
            ::SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&sub));
        }
        if (b->redraw_off) {
            ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
            ::InvalidateRect(list, nullptr, TRUE);
        }
        return TRUE;
    }
    if (msg == WM_COMMAND && (LOWORD(wp) == IDCANCEL || LOWORD(wp) == IDOK)) {
        ::EndDialog(dlg, LOWORD(wp));
        return TRUE;
    }
    return FALSE;
}

double TimeBare(const Entries& e, bool redraw_off) {
    Bare b = {&e, redraw_off, nullptr};
    g_start = Now();
    ::DialogBoxParamA(::GetModuleHandleA("ZOVazaRid_UI.dll"), MAKEINTRESOURCEA(IDD_HOTKEY), nullptr,
                      &BareProc, reinterpret_cast<LPARAM>(&b));
    return Ms(g_shown - g_start);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int rows = 10000, runs = 5;
    bool naive = false;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--naive") == 0) naive = true;
        else if (positional++ == 0) rows = std::atoi(argv[i]);
        else runs = std::atoi(argv[i]);
    }
    if (rows < 0 || runs < 1) return 2;
    ::QueryPerformanceFrequency(&g_freq);
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&icc);
    g_hook = ::SetWindowsHookExA(WH_CBT, &Cbt, nullptr, ::GetCurrentThreadId());

    Entries e;
    for (int k = 0; k < rows; ++k) {
        char name[64];
        std::snprintf(name, sizeof name, "Hot-Key %05d Kamera %d", k, k % 64);
        e.names.push_back(name);
        e.marks.push_back(k % 3 == 0);
    }
    std::vector<double> module, bare;
    g_shown = 0;
    TimeModule(e);  // warms up the classes and the image loading
    if (g_shown == 0) {
        std::fprintf(stderr, "hotkey_bench: the dialog could not be shown; run it on a display\n");
        return 3;
    }
    for (int r = 0; r < runs; ++r) {
        module.push_back(TimeModule(e));
        bare.push_back(TimeBare(e, true));
    }
    double m = Median(module), b = Median(bare);
    std::printf("rows %d, median of %d runs, call to painted dialog:\n", rows, runs);
    std::printf("  module (ZoUI_Dialog)          %9.1f ms\n", m);
    std::printf("  bare platform, redraw off     %9.1f ms\n", b);
    std::printf("  ratio module / bare           %9.2f\n", b > 0 ? m / b : 0.0);
    if (naive) {
        double n = TimeBare(e, false);
        std::printf("  bare platform, redraw on      %9.1f ms (one run)\n", n);
    }
    ::UnhookWindowsHookEx(g_hook);
    return 0;
}
