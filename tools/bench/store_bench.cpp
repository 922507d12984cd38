// The device settings store, the function-key table, the save, the eight-page device sheet and
// loading the module, each against the best way the bare platform does the same job:
//   1. ZoJoystickSetting constructed and destroyed with eight present devices, against one
//      opening of the port key for the eight length probes and the same per-key profile reads;
//   2. ZoKeyboardData constructed and destroyed, against the 64 profile reads, each value split
//      into its three numbers in place;
//   3. ZoUI_Joystick_SaveData_All (protected; called through its export as a derived host class
//      would), against the same 40 per-key profile writes;
//   4. ZoUI_Joystick_DoModal with eight pages: open (its re-read included), every tab shown
//      once, OK until the sheet's destruction, against a property sheet of the module's eight
//      page templates that the bare platform fills as the pages must be filled, with the wide
//      functions the module uses (the sheet, its pages, their strings and fonts);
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
//   store_bench [runs] [--force] [--requests] [--steps]
//
// It writes RukFKey.ini and the port values of the prefix it runs in and removes them at the
// end; where either exists already it refuses, unless given --force (scripts/bench runs it in
// the build's own prefix).
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>
#include <shellapi.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ZOVazaRid_UI.h"
#include "bench_common.h"
#include "support/files.h"
#include "support/process_resources.h"
#include "ui_ids.h"

namespace {

using bench::Fail;
using bench::Now;

const char kModule[] = "ZOVazaRid_UI.dll";
const char kEmptyDll[] = "bench_empty.dll";
const char kEmptyLinesDll[] = "bench_empty_lines.dll";
const char kEmptyImportsDll[] = "bench_empty_imports.dll";
// The load goal is the module's own load work: against the empty DLL that writes the two lines
// and imports what the module imports. The two plainer empty DLLs show what the lines and the
// imports cost, with no goal.
const double kLoadGoal = 1.10;
const char kIni[] = "RukFKey.ini";
constexpr int kDevices = 8;

// Every device present. The sections take every path of the store's reading: all five keys,
// four, bMonopoly alone, and a missing section.
const char kSampleIni[] =
    "[ZoJoystick1]\r\nbMonopoly=1\r\nSelect=2\r\nWithZOKB=0\r\nVideoOut=1\r\nIdleTime=120\r\n"
    "[ZoJoystick2]\r\nbMonopoly=1\r\nSelect=3\r\nWithZOKB=1\r\nVideoOut=4\r\nIdleTime=60\r\n"
    "[ZoJoystick3]\r\nbMonopoly=0\r\nSelect=1\r\nWithZOKB=1\r\nVideoOut=0\r\nIdleTime=60\r\n"
    "[ZoJoystick4]\r\nbMonopoly=1\r\nSelect=4\r\nWithZOKB=0\r\nVideoOut=7\r\nIdleTime=600\r\n"
    "[ZoJoystick5]\r\nbMonopoly=1\r\nSelect=1\r\nWithZOKB=0\r\nVideoOut=3\r\nIdleTime=45\r\n"
    "[ZoJoystick6]\r\nbMonopoly=1\r\nSelect=1\r\nWithZOKB=0\r\nVideoOut=0\r\nIdleTime=30\r\n"
    "[ZoJoystick7]\r\nbMonopoly=1\r\nSelect=2\r\nWithZOKB=1\r\nVideoOut=0\r\nIdleTime=60\r\n"
    "[ZoFunctionKey]\r\nZO_F1=1,11,21\r\nZO_F2=2,12,22\r\nZO_F3=3,13,23\r\nZO_F4=4,14,24\r\n"
    "ZO_F5=5,15,25\r\nZO_F6=6,16,26\r\nZO_F7=7,17,27\r\nZO_F8=8,18,28\r\n"
    "[ZoFunctionKey2]\r\nZO_F1=101,111,121\r\nZO_F2=102,112,122\r\nZO_F3=103,113,123\r\n"
    "ZO_F4=104,114,124\r\nZO_F5=105,115,125\r\nZO_F6=106,116,126\r\nZO_F7=107,117,127\r\n"
    "ZO_F8=108,118,128\r\n"
    "[ZoFunctionKey3]\r\nZO_F2=302\r\nZO_F5=305,315\r\n"
    "[ZoFunctionKey5]\r\nZO_F1=501,511,521\r\nZO_F8=508,518,528\r\n";

template <class F>
double TimeUs(F&& f) {
    const LONGLONG start = Now();
    f();
    return bench::Us(Now() - start);
}

// --- the bare platform: store, table, save -----------------------------------------------------

struct Devices {
    _JoystickSetting records[kDevices];
    int present[kDevices];
};

// The module reads every number saturating at the int limits (the platform's integer read wraps),
// so the best bare way to the same records reads the text and converts it once.
int ReadInt(const char* section, const char* key, int fallback) {
    char fallbackText[16], text[64];
    std::snprintf(fallbackText, sizeof fallbackText, "%d", fallback);
    ::GetPrivateProfileStringA(section, key, fallbackText, text, sizeof text, kIni);
    const long long v = std::strtoll(text, nullptr, 10);
    return static_cast<int>(v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : v);
}

// Each device's presence is asked as a host's single read of that device asks it: the key
// opened, the value's length, the key closed.
bool Present(int device) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, zt::kPortKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
    char name[16];
    std::snprintf(name, sizeof name, "Port%d", device + 1);
    BYTE data[6];
    DWORD size = sizeof data;
    if (::RegQueryValueExA(key, name, nullptr, nullptr, data, &size) != ERROR_SUCCESS &&
        ::GetLastError() != ERROR_MORE_DATA && size > sizeof data)
        size = 0;
    ::RegCloseKey(key);
    return size >= 3 && size <= 6;
}

void BareStore(Devices& d) {
    char section[24];
    for (int i = 0; i < kDevices; ++i) {
        d.present[i] = Present(i);
        std::snprintf(section, sizeof section, "ZoJoystick%d", i + 1);
        _JoystickSetting& r = d.records[i];
        r = {ReadInt(section, "bMonopoly", 0), 1, 0, 1, 60};
        if (r.bMonopoly == 0) continue;
        r.Select = ReadInt(section, "Select", 1);
        if (r.Select < 1 || r.Select > 4) r.Select = 1;
        r.WithZOKB = ReadInt(section, "WithZOKB", 1);
        r.VideoOut = ReadInt(section, "VideoOut", 0);
        if (r.VideoOut >= ui_ids::kTargetOutputs[r.Select]) r.VideoOut = 0;
        if (r.WithZOKB == 0) {
            const unsigned idle = static_cast<unsigned>(ReadInt(section, "IdleTime", 60));
            r.IdleTime = idle < 30 ? 30 : idle > 600 ? 600 : idle;
        }
    }
}

// The three numbers of a value, read where they stand.
void Split(const char* text, _FunctionKeySet& set, int k) {
    int* rows[3] = {set.Value1, set.Value2, set.Value3};
    for (int n = 0; n < 3; ++n) {
        rows[n][k] = text ? std::atoi(text) : 0;
        if (text) text = std::strchr(text, ',');
        if (text) ++text;
    }
}

void BareKeyboard(_FunctionKeySet (&sets)[8]) {
    char first[260], text[260], key[8] = "ZO_F1", section[24];
    for (int k = 1; k <= 8; ++k) {
        key[4] = static_cast<char>('0' + k);
        ::GetPrivateProfileStringA("ZoFunctionKey", key, "0", first, sizeof first, kIni);
        Split(first, sets[0], k - 1);
        for (int s = 2; s <= 8; ++s) {
            std::snprintf(section, sizeof section, "ZoFunctionKey%d", s);
            ::GetPrivateProfileStringA(section, key, first, text, sizeof text, kIni);
            Split(text, sets[s - 1], k - 1);
        }
    }
}

void Normalise(_JoystickSetting& r) {
    if (r.bMonopoly == 0) r = {0, 1, 0, 1, 60};
    else if (r.WithZOKB != 0) r.IdleTime = 60;
}

void BareSave(Devices& d) {
    char section[24], value[16];
    for (int i = 0; i < kDevices; ++i) {
        if (!d.present[i]) continue;
        _JoystickSetting& r = d.records[i];
        Normalise(r);
        std::snprintf(section, sizeof section, "ZoJoystick%d", i + 1);
        const int values[5] = {r.bMonopoly, r.Select, r.WithZOKB, r.VideoOut, static_cast<int>(r.IdleTime)};
        static const char* const keys[5] = {"bMonopoly", "Select", "WithZOKB", "VideoOut", "IdleTime"};
        for (int k = 0; k < 5; ++k) {
            std::snprintf(value, sizeof value, "%d", values[k]);
            ::WritePrivateProfileStringA(section, keys[k], value, kIni);
        }
    }
}

// --- the module, called through its exports as a Microsoft-ABI host calls them ----------------

typedef void*(__attribute__((thiscall)) * MemberFn)(void* self);
typedef int(__attribute__((thiscall)) * DoModalFn)(void* self, HWND parent);

struct Members {
    MemberFn newSetting, deleteSetting, saveAll, newKeyboard, deleteKeyboard;
    DoModalFn doModal;
};

Members FindMembers(HMODULE dll) {
    auto find = [dll](const char* name) {
        FARPROC p = ::GetProcAddress(dll, name);
        if (!p) Fail("%s does not export %s", kModule, name);
        return reinterpret_cast<void*>(p);
    };
    Members m;
    m.newSetting = reinterpret_cast<MemberFn>(find("??0ZoJoystickSetting@@QAE@XZ"));
    m.deleteSetting = reinterpret_cast<MemberFn>(find("??1ZoJoystickSetting@@QAE@XZ"));
    m.saveAll = reinterpret_cast<MemberFn>(find("?ZoUI_Joystick_SaveData_All@ZoJoystickSetting@@IAEXXZ"));
    m.doModal = reinterpret_cast<DoModalFn>(find("?ZoUI_Joystick_DoModal@ZoJoystickSetting@@QAEHPAUHWND__@@@Z"));
    m.newKeyboard = reinterpret_cast<MemberFn>(find("??0ZoKeyboardData@@QAE@XZ"));
    m.deleteKeyboard = reinterpret_cast<MemberFn>(find("??1ZoKeyboardData@@QAE@XZ"));
    return m;
}

void CheckDevices(const char* what, const ZoJoystickSetting& s, const Devices& d) {
    for (int i = 0; i < kDevices; ++i)
        if (std::memcmp(s.m_pSetting[i], &d.records[i], sizeof(_JoystickSetting)) != 0 || s.m_bPresent[i] != d.present[i])
            Fail("%s: device %d differs between the module and the bare side", what, i + 1);
}

void CheckKeys(const ZoKeyboardData& k, const _FunctionKeySet (&sets)[8]) {
    if (k.m_FunctionKeySets.m_nSize != 8) Fail("function-key table of %d sets", k.m_FunctionKeySets.m_nSize);
    for (int s = 0; s < 8; ++s)
        if (std::memcmp(k.m_FunctionKeySets.m_pData[s], &sets[s], sizeof(_FunctionKeySet)) != 0)
            Fail("function-key set %d differs between the module and the bare side", s + 1);
}

// Records that differ from the sample in most fields, so that a save changes the file.
void EditedRecords(_JoystickSetting* const (&out)[kDevices]) {
    for (int i = 0; i < kDevices; ++i)
        *out[i] = {1, i % 4 + 1, i % 2, (i + 1) % 2, static_cast<unsigned>(100 + 10 * i)};
}

// --- the device sheet --------------------------------------------------------------------------

// --steps: each pair of sheets also prints, to stderr, the paints/erases and the milliseconds of
// the opening, each tab and OK, module/bare, to show where the two differ.
bool g_steps = false;

// What a side's sheet shows, page by page, read between the timed steps: the tabs, and of each
// page the dedicated box, the checked target, the target lists' sizes and selections, the mode.
struct SheetRun {
    double work_ms = 0;
    // Private bytes the process held above what it held before the call: the most seen while
    // the sheet was open, and what was left when the call had returned.
    double peak_kb = 0, kept_kb = 0;
    // The same for the bytes in use in the process's heaps, which show what a page of private
    // memory hides.
    double heap_peak_kb = 0, heap_kept_kb = 0;
    std::vector<std::string> seen;
    std::string paints;  // paints/erases of the opening, each tab and OK
    std::vector<double> steps;  // the time of the opening, each tab and OK
};

double HeapKb() { return static_cast<double>(zt::HeapBytesInUse()) / 1024.0; }

// The process's private bytes: its committed private memory, summed over the address space
// (Wine reports neither PrivateUsage nor a commit charge that moves).
double PrivateKb() {
    MEMORY_BASIC_INFORMATION m;
    size_t sum = 0;
    for (const char* p = nullptr; ::VirtualQuery(p, &m, sizeof m) == sizeof m;) {
        if (m.State == MEM_COMMIT && m.Type == MEM_PRIVATE) sum += m.RegionSize;
        const char* next = static_cast<const char*>(m.BaseAddress) + m.RegionSize;
        if (next <= p) break;
        p = next;
    }
    return static_cast<double>(sum) / 1024.0;
}

std::string DescribePage(HWND page) {
    std::string s;
    s += std::to_string(::SendDlgItemMessageA(page, ui_ids::kDedicated, BM_GETCHECK, 0, 0));
    for (int t = 1; t <= 4; ++t) {
        HWND list = ::GetDlgItem(page, ui_ids::kTargetList[t]);
        s += " r" + std::to_string(::SendDlgItemMessageA(page, ui_ids::kTargetRadio[t], BM_GETCHECK, 0, 0));
        s += " n" + std::to_string(::SendMessageA(list, CB_GETCOUNT, 0, 0));
        s += " s" + std::to_string(::SendMessageA(list, CB_GETCURSEL, 0, 0));
        s += " w" + std::to_string(::SendMessageA(list, CB_GETDROPPEDWIDTH, 0, 0));
        s += ::IsWindowEnabled(list) ? "e" : "d";
    }
    s += " k" + std::to_string(::SendDlgItemMessageA(page, ui_ids::kModeKeyboard, BM_GETCHECK, 0, 0));
    s += " j" + std::to_string(::SendDlgItemMessageA(page, ui_ids::kModeJoystick, BM_GETCHECK, 0, 0));
    for (int h = 0; h < 2; ++h) s += ::IsWindowVisible(::GetDlgItem(page, ui_ids::kHintLink[h])) ? " h" : " -";
    return s;
}

std::string TabText(HWND sheet, int i) {
    char text[64] = {};
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(PropSheet_GetTabControl(sheet), TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    return text;
}

// Runs one sheet: `call` opens it and returns when it has ended. The steps show each tab in
// turn once the sheet has settled, then press OK; the figure is the time the windows were at
// work: call to last paint, each tab change to its last paint, and OK until the call returned
// (the save after OK included), which is what the host waits for.
template <class Call>
SheetRun RunSheet(Call&& call) {
    SheetRun run;
    LONGLONG mark = 0;
    int tab = 0;
    double peak = 0, heapPeak = 0;
    int paints = 0, erases = 0;
    std::vector<bench::ModalWatch::Step> steps;
    bench::ModalWatch* watch = nullptr;
    auto account = [&] {
        const LONGLONG end = watch->settled_paint();
        if (end > mark) run.work_ms += bench::Ms(end - mark);
        run.steps.push_back(end > mark ? bench::Ms(end - mark) : 0);
        run.paints += " " + std::to_string(watch->paints() - paints) + "/" + std::to_string(watch->erases() - erases);
        paints = watch->paints();
        erases = watch->erases();
    };
    for (int i = 0; i < kDevices; ++i)
        steps.push_back([&, i](HWND sheet) {
            account();
            peak = std::max(peak, PrivateKb());
            heapPeak = std::max(heapPeak, HeapKb());
            if (i == 0) {
                const int tabs = TabCtrl_GetItemCount(PropSheet_GetTabControl(sheet));
                run.seen.push_back(std::to_string(tabs) + " tabs");
                for (int t = 0; t < tabs; ++t) run.seen.push_back(TabText(sheet, t));
            }
            run.seen.push_back(DescribePage(PropSheet_GetCurrentPageHwnd(sheet)));
            mark = Now();
            if (i + 1 < kDevices) {
                PropSheet_SetCurSel(sheet, nullptr, ++tab);
            } else {
                watch->ReleaseControls();
                ::SendMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(sheet, IDOK)));
            }
        });
    bench::ModalWatch w(std::move(steps));
    watch = &w;
    const double before = PrivateKb();  // the watch's own thread and its stack left out
    const double heapBefore = HeapKb();
    mark = Now();
    const int result = call();
    const LONGLONG returned = Now();
    if (w.steps_run() != kDevices || w.destroyed() == 0) Fail("the sheet did not show its %d tabs and end", kDevices);
    if (result != IDOK) Fail("the sheet ended with %d, not OK", result);
    run.work_ms += bench::Ms(returned - mark);
    run.steps.push_back(bench::Ms(returned - mark));
    run.paints += " " + std::to_string(w.paints() - paints) + "/" + std::to_string(w.erases() - erases);
    const double after = PrivateKb();
    run.peak_kb = std::max(peak, after) - before;
    run.kept_kb = after - before;
    const double heapAfter = HeapKb();
    run.heap_peak_kb = std::max(heapPeak, heapAfter) - heapBefore;
    run.heap_kept_kb = heapAfter - heapBefore;
    return run;
}

// Runs `module`, `bare` and `bare` again `runs` times each, in a rotation that changes which goes
// first, after one warm-up of each: the two bare series measure the machine's noise in the very
// rotation that measures the module.
void Rotate(int runs, const std::function<double()>& module, const std::function<double()>& bare,
            std::vector<double>& tm, std::vector<double>& tb, std::vector<double>& tn) {
    module();
    bare();
    for (int r = 0; r < runs; ++r) {
        switch (r % 3) {
        case 0: tm.push_back(module()); tb.push_back(bare()); tn.push_back(bare()); break;
        case 1: tb.push_back(bare()); tn.push_back(bare()); tm.push_back(module()); break;
        default: tn.push_back(bare()); tm.push_back(module()); tb.push_back(bare()); break;
        }
    }
}

HMODULE g_dll = nullptr;

struct BarePage {
    _JoystickSetting* work;
    // The two fonts of each hint link, which its set-up makes whatever mode it draws in (the
    // plain one decides whether the hint is ready), as the module's must.
    HFONT fonts[2][2] = {};
    ~BarePage() {
        for (auto& hint : fonts)
            for (HFONT f : hint)
                if (f) ::DeleteObject(f);
    }
};

// The hint icon as the bare platform shows it: drawn at the corner, with the hand cursor over
// it. The bench clicks no hint, so neither side's pop-up is part of the figure; nor are the
// pages' click handlers, which no step triggers.
LRESULT CALLBACK BareHintProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    static HICON icon = ::LoadIconW(g_dll, MAKEINTRESOURCEW(ui_ids::kHintIcon));
    static HCURSOR hand = static_cast<HCURSOR>(
        ::LoadImageW(g_dll, MAKEINTRESOURCEW(ui_ids::kHandCursor), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(hwnd, &ps);
        ::DrawIcon(dc, 0, 0, icon);
        ::EndPaint(hwnd, &ps);
        return 0;
    }
    if (msg == WM_SETCURSOR) {
        ::SetCursor(hand);
        return TRUE;
    }
    return ::CallWindowProcW(reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA)), hwnd, msg, wp, lp);
}

void BarePageInit(HWND page, BarePage& p) {
    const _JoystickSetting& r = *p.work;
    wchar_t label[32], item[48];
    for (int t = 1; t <= 4; ++t) {
        HWND list = ::GetDlgItem(page, ui_ids::kTargetList[t]);
        ::SendMessageW(list, CB_RESETCONTENT, 0, 0);
        ::LoadStringW(g_dll, ui_ids::kTargetLabelFirst + t - 1, label, 32);
        // The widest item is measured as it is added: its text is at hand then.
        HDC dc = ::GetDC(list);
        HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(list, WM_GETFONT, 0, 0)));
        LONG widest = 0;
        for (int n = 1; n <= ui_ids::kTargetOutputs[t]; ++n) {
            const int len = std::swprintf(item, 48, L"%ls %d", label, n);
            SIZE sz = {};
            ::GetTextExtentPoint32W(dc, item, len, &sz);
            if (sz.cx > widest) widest = sz.cx;
            ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
        ::SelectObject(dc, old);
        ::ReleaseDC(list, dc);
        ::SendMessageW(list, CB_SETCURSEL, t == r.Select ? r.VideoOut : 0, 0);
        ::SendMessageW(list, CB_SETDROPPEDWIDTH,
                       widest + ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXEDGE), 0);
        ::EnableWindow(list, r.bMonopoly != 0 && t == r.Select);
        ::EnableWindow(::GetDlgItem(page, ui_ids::kTargetRadio[t]), r.bMonopoly != 0);
    }
    ::SendDlgItemMessageW(page, ui_ids::kIdleSpin, UDM_SETRANGE32, 30, 600);
    ::SendDlgItemMessageW(page, ui_ids::kTargetRadio[r.Select], BM_SETCHECK, BST_CHECKED, 0);
    ::SetDlgItemInt(page, ui_ids::kIdleEdit, r.IdleTime, FALSE);
    ::SendDlgItemMessageW(page, r.WithZOKB ? ui_ids::kModeKeyboard : ui_ids::kModeJoystick, BM_SETCHECK, BST_CHECKED, 0);
    ::EnableWindow(::GetDlgItem(page, ui_ids::kIdleEdit), r.WithZOKB == 0);
    ::SendDlgItemMessageW(page, ui_ids::kDedicated, BM_SETCHECK, r.bMonopoly ? BST_CHECKED : BST_UNCHECKED, 0);
    ::EnableWindow(::GetDlgItem(page, ui_ids::kModeKeyboard), r.bMonopoly != 0);
    ::EnableWindow(::GetDlgItem(page, ui_ids::kModeJoystick), r.bMonopoly != 0);
    HDC screen = ::GetDC(page);
    const int height = -::MulDiv(9, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
    ::ReleaseDC(page, screen);
    for (int h = 0; h < 2; ++h) {
        HWND hint = ::GetDlgItem(page, ui_ids::kHintLink[h]);
        for (int u = 0; u < 2; ++u)
            p.fonts[h][u] = ::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, u, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                                          L"Arial");
        ::SetWindowLongPtrW(hint, GWLP_USERDATA,
                            ::SetWindowLongPtrW(hint, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BareHintProc)));
        ::ShowWindow(::GetDlgItem(page, ui_ids::kHintPlaceholder[h]), SW_HIDE);
        ::ShowWindow(hint, SW_SHOW);
    }
}

INT_PTR CALLBACK BarePageProc(HWND page, UINT msg, WPARAM, LPARAM lp) {
    if (msg == WM_INITDIALOG) {
        auto* p = reinterpret_cast<BarePage*>(reinterpret_cast<PROPSHEETPAGEW*>(lp)->lParam);
        ::SetWindowLongPtrW(page, DWLP_USER, reinterpret_cast<LONG_PTR>(p));
        BarePageInit(page, *p);
        return TRUE;
    }
    if (msg == WM_NOTIFY && reinterpret_cast<NMHDR*>(lp)->code == PSN_KILLACTIVE) {
        auto* p = reinterpret_cast<BarePage*>(::GetWindowLongPtrW(page, DWLP_USER));
        p->work->IdleTime = ::GetDlgItemInt(page, ui_ids::kIdleEdit, nullptr, FALSE);
        ::SetWindowLongPtrW(page, DWLP_MSGRESULT, FALSE);
        return TRUE;
    }
    return FALSE;
}

int BareSheet(Devices& d) {
    BareStore(d);
    wchar_t title[128] = L"";
    ::LoadStringW(g_dll, ui_ids::kSheetCaption, title, 128);
    _JoystickSetting work[kDevices];
    BarePage pages[kDevices];
    PROPSHEETPAGEW psp[kDevices] = {};
    int n = 0;
    for (int i = 0; i < kDevices; ++i) {
        if (!d.present[i]) continue;
        work[i] = d.records[i];
        pages[i].work = &work[i];
        PROPSHEETPAGEW& p = psp[n++];
        p.dwSize = sizeof p;
        p.hInstance = g_dll;
        p.pszTemplate = MAKEINTRESOURCEW(ui_ids::kFirstPage + i);
        p.pfnDlgProc = &BarePageProc;
        p.lParam = reinterpret_cast<LPARAM>(&pages[i]);
    }
    PROPSHEETHEADERW h = {};
    h.dwSize = sizeof h;
    h.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW;
    h.hInstance = g_dll;
    h.pszCaption = title;
    h.nPages = static_cast<UINT>(n);
    h.ppsp = psp;
    const int result = static_cast<int>(::PropertySheetW(&h));
    if (result > 0) {
        for (int i = 0; i < kDevices; ++i)
            if (d.present[i]) d.records[i] = work[i];
        BareSave(d);
        return IDOK;
    }
    return IDCANCEL;
}

// --- the sheet's server requests ---------------------------------------------------------------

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
        ::SendMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(sheet, IDOK)));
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
    if (result != IDOK || g_ticks.done != kDevices) Fail("the %s sheet ended with %d after %d steps", side, result, g_ticks.done);
}

// --- loading -----------------------------------------------------------------------------------

// Private bytes above what the process held before a load: the most while the DLL was loaded,
// the least left after it was freed, over all runs.
struct LoadMemory {
    double peak_kb = 0, kept_kb = 1e300, heap_peak_kb = 0, heap_kept_kb = 1e300;
};

double LoadAndFree(const char* name, LoadMemory& memory) {
    const double before = PrivateKb(), heapBefore = HeapKb();
    const LONGLONG start = Now();
    HMODULE h = ::LoadLibraryA(name);
    const LONGLONG loaded_at = Now();
    const double loaded = PrivateKb(), heapLoaded = HeapKb();
    const LONGLONG resumed = Now();
    if (h) ::FreeLibrary(h);
    const LONGLONG end = Now();
    if (!h) Fail("cannot load %s", name);
    if (::GetModuleHandleA(name)) Fail("%s stays loaded after FreeLibrary", name);
    memory.peak_kb = std::max(memory.peak_kb, loaded - before);
    memory.kept_kb = std::min(memory.kept_kb, PrivateKb() - before);
    memory.heap_peak_kb = std::max(memory.heap_peak_kb, heapLoaded - heapBefore);
    memory.heap_kept_kb = std::min(memory.heap_kept_kb, HeapKb() - heapBefore);
    return bench::Us(loaded_at - start + end - resumed);
}

// One first load in a fresh host process; also tells whether the load brought SHELL32 in.
double FirstLoad(const std::string& dll, int& shell32) {
    std::string out;
    const long code = bench::RunCaptured("\"" + bench::Beside("bench_first_load.exe") + "\" \"" + dll + "\"", out, false);
    double us = 0;
    if (code != 0 || std::sscanf(out.c_str(), "%lf %d", &us, &shell32) != 2)
        Fail("first load of %s: exit %ld, output \"%s\"", dll.c_str(), code, out.c_str());
    return us;
}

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
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, zt::kPortKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
    ::RegCloseKey(key);
    return true;
}

const char kPerKey[] = "per-key profile calls kept on purpose on both sides";
const char kPerDevice[] = "per-key profile calls and a port probe per device kept on purpose on both sides";

}  // namespace

int main(int argc, char** argv) {
    int runs = 15;
    bool force = false, requests = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--force") == 0) force = true;
        else if (std::strcmp(argv[i], "--requests") == 0) requests = true;
        else if (std::strcmp(argv[i], "--steps") == 0) g_steps = true;
        else if ((runs = std::atoi(argv[i])) < 1) {
            std::fprintf(stderr, "usage: store_bench [runs] [--force] [--requests] [--steps]\n");
            return 2;
        }
    }
    ImportHostLibraries();
    if ((zt::IniExists() || PortKeyExists()) && !force)
        Fail("%s or the device-port key exists already; --force replaces and then removes them", zt::IniPath().c_str());
    zt::WriteIni(kSampleIni);
    zt::ClearPorts();
    for (int d = 1; d <= kDevices; ++d) zt::SetPortString(d, "COM" + std::to_string(d));

    g_dll = ::LoadLibraryA(kModule);
    if (!g_dll) Fail("cannot load %s", kModule);
    const Members m = FindMembers(g_dll);
    alignas(8) unsigned char settingBytes[sizeof(ZoJoystickSetting)];
    alignas(8) unsigned char keyboardBytes[sizeof(ZoKeyboardData)];
    auto* setting = reinterpret_cast<ZoJoystickSetting*>(settingBytes);
    auto* keyboard = reinterpret_cast<ZoKeyboardData*>(keyboardBytes);
    Devices devices;
    _FunctionKeySet sets[8];
    std::vector<double> a, b;

    if (requests) {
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
                case 0: moduleSheet("module"); break;
                case 1: bareSheet("bare"); break;
                default: bareSheet("bare2"); break;
                }
            }
        }
        ::FreeLibrary(g_dll);
        zt::RemoveIni();
        zt::ClearPorts();
        return 0;
    }

    // 1. The store: each run compares the records that both sides read.
    auto moduleStore = [&] {
        const LONGLONG t0 = Now();
        m.newSetting(setting);
        const LONGLONG t1 = Now();
        BareStore(devices);  // untimed here: the reference the module's records are checked with
        CheckDevices("store", *setting, devices);
        const LONGLONG t2 = Now();
        m.deleteSetting(setting);
        return bench::Us(t1 - t0 + Now() - t2);
    };
    auto bareStore = [&] { return TimeUs([&] { BareStore(devices); }); };
    int presentCount = 0;
    bench::Alternate(runs, moduleStore, bareStore, a, b);
    for (int p : devices.present) presentCount += p;
    if (presentCount != kDevices) Fail("%d of %d devices present", presentCount, kDevices);
    bench::PrintFigure("store construction + destruction, 8 present devices", bench::Min(a), bench::Min(b), "us",
                       1.05, kPerDevice);
    a.clear();
    b.clear();
    bench::Alternate(runs, bareStore, bareStore, a, b);
    bench::PrintNoise("bare vs bare: store construction", bench::Min(a), bench::Min(b), "us");

    // 2. The function-key table.
    a.clear();
    b.clear();
    auto moduleKeys = [&] {
        const LONGLONG t0 = Now();
        m.newKeyboard(keyboard);
        const LONGLONG t1 = Now();
        _FunctionKeySet reference[8];
        BareKeyboard(reference);
        CheckKeys(*keyboard, reference);
        const LONGLONG t2 = Now();
        m.deleteKeyboard(keyboard);
        return bench::Us(t1 - t0 + Now() - t2);
    };
    bench::Alternate(runs, moduleKeys, [&] { return TimeUs([&] { BareKeyboard(sets); }); }, a, b);
    bench::PrintFigure("function-key table construction + destruction", bench::Min(a), bench::Min(b), "us", 1.05,
                       kPerKey);

    // 3. The save: both sides write the same edited records over the sample file; the file
    // bytes after each must be the same.
    a.clear();
    b.clear();
    std::string savedByModule, savedByBare;
    m.newSetting(setting);
    auto moduleSave = [&] {
        zt::WriteIni(kSampleIni);
        EditedRecords(setting->m_pSetting);
        const double us = TimeUs([&] { m.saveAll(setting); });
        savedByModule = zt::ReadIni();
        return us;
    };
    auto bareSave = [&] {
        zt::WriteIni(kSampleIni);
        _JoystickSetting* live[kDevices];
        for (int i = 0; i < kDevices; ++i) live[i] = &devices.records[i];
        EditedRecords(live);
        const double us = TimeUs([&] { BareSave(devices); });
        savedByBare = zt::ReadIni();
        CheckDevices("save", *setting, devices);
        if (savedByBare != savedByModule || savedByBare == kSampleIni) Fail("the two saves wrote different files");
        return us;
    };
    bench::Alternate(runs, moduleSave, bareSave, a, b);
    bench::PrintFigure("ZoUI_Joystick_SaveData_All, 8 present devices", bench::Min(a), bench::Min(b), "us", 1.05,
                       kPerKey);
    a.clear();
    b.clear();
    bench::Alternate(runs, bareSave, bareSave, a, b);  // checked against the module's last save
    bench::PrintNoise("bare vs bare: save", bench::Min(a), bench::Min(b), "us");
    m.deleteSetting(setting);
    zt::WriteIni(kSampleIni);

    // 4. The sheet.
    a.clear();
    b.clear();
    std::vector<double> n, modulePeak, moduleKept, barePeak, bareKept, moduleHeapPeak, moduleHeapKept, bareHeapPeak,
        bareHeapKept;
    SheetRun lastModule, lastBare;
    auto moduleSheet = [&] {
        zt::WriteIni(kSampleIni);
        m.newSetting(setting);
        lastModule = RunSheet([&] { return m.doModal(setting, nullptr); });
        BareStore(devices);
        CheckDevices("sheet", *setting, devices);
        m.deleteSetting(setting);
        savedByModule = zt::ReadIni();
        modulePeak.push_back(lastModule.peak_kb);
        moduleKept.push_back(lastModule.kept_kb);
        moduleHeapPeak.push_back(lastModule.heap_peak_kb);
        moduleHeapKept.push_back(lastModule.heap_kept_kb);
        return lastModule.work_ms;
    };
    auto bareSheet = [&] {
        zt::WriteIni(kSampleIni);
        lastBare = RunSheet([&] { return BareSheet(devices); });
        if (lastBare.seen != lastModule.seen) {
            for (size_t i = 0; i < lastBare.seen.size() || i < lastModule.seen.size(); ++i)
                std::fprintf(stderr, "  module %-60s bare %s\n", i < lastModule.seen.size() ? lastModule.seen[i].c_str() : "",
                             i < lastBare.seen.size() ? lastBare.seen[i].c_str() : "");
            Fail("the two sheets showed different tabs or pages");
        }
        if (zt::ReadIni() != savedByModule) Fail("the two sheets saved different files");
        barePeak.push_back(lastBare.peak_kb);
        bareKept.push_back(lastBare.kept_kb);
        bareHeapPeak.push_back(lastBare.heap_peak_kb);
        bareHeapKept.push_back(lastBare.heap_kept_kb);
        if (g_steps)
        {
            std::fprintf(stderr, "paints/erases module%s | bare%s\nsteps", lastModule.paints.c_str(), lastBare.paints.c_str());
            for (size_t i = 0; i < lastModule.steps.size() && i < lastBare.steps.size(); ++i)
                std::fprintf(stderr, " %.1f/%.1f", lastModule.steps[i], lastBare.steps[i]);
            std::fprintf(stderr, "\n");
        }
        return lastBare.work_ms;
    };
    const int sheetRuns = runs < 10 ? runs : 10;
    Rotate(sheetRuns, moduleSheet, bareSheet, a, b, n);
    bench::PrintFigure("device sheet, 8 pages: open, each tab, OK until DoModal returned", bench::Min(a),
                       bench::Min(b), "ms", 1.03,
                       "the opening re-read and the save included; per-key profile calls and the hint links' two fonts on both sides");
    bench::PrintNoise("bare vs bare, same rotation: device sheet", bench::Min(b), bench::Min(n), "ms");
    bench::PrintMemory("device sheet, 8 pages: private bytes", bench::Min(modulePeak), bench::Min(barePeak),
                       bench::Min(moduleKept), bench::Min(bareKept));
    bench::PrintMemory("device sheet, 8 pages: heap bytes in use", bench::Min(moduleHeapPeak), bench::Min(bareHeapPeak),
                       bench::Min(moduleHeapKept), bench::Min(bareHeapKept));
    ::FreeLibrary(g_dll);

    // 5. Load and unload, only meaningful where freeing really unloads: against the empty DLL,
    // and against the empty DLL that writes the module's two lifecycle lines, whose cost is the
    // platform's debug-output path.
    if (::GetModuleHandleA(kModule)) Fail("%s stays loaded after FreeLibrary", kModule);
    for (const char* empty : {kEmptyDll, kEmptyLinesDll, kEmptyImportsDll}) {
        const bool lines = empty == kEmptyLinesDll;
        const bool imports = empty == kEmptyImportsDll;
        a.clear();
        b.clear();
        n.clear();
        LoadMemory moduleMemory, emptyMemory;
        Rotate(runs * 4, [&] { return LoadAndFree(kModule, moduleMemory); },
               [&] { return LoadAndFree(empty, emptyMemory); }, a, b, n);
        bench::PrintFigure(imports ? "LoadLibraryA + FreeLibrary vs empty DLL with the lines and the module's imports"
                           : lines ? "LoadLibraryA + FreeLibrary vs empty DLL writing the two lifecycle lines"
                                   : "LoadLibraryA + FreeLibrary vs empty DLL (same flags and run time, stripped)",
                           bench::Min(a), bench::Min(b), "us", imports ? kLoadGoal : 0);
        bench::PrintNoise(imports ? "empty (imports) vs itself, same rotation: load + unload"
                          : lines ? "empty (lines) vs itself, same rotation: load + unload"
                                  : "empty vs empty, same rotation: load + unload",
                          bench::Min(b), bench::Min(n), "us");
        if (!lines && !imports) {
            bench::PrintMemory("load + unload vs empty DLL: private bytes", moduleMemory.peak_kb, emptyMemory.peak_kb,
                               moduleMemory.kept_kb, emptyMemory.kept_kb);
            bench::PrintMemory("load + unload vs empty DLL: heap bytes in use", moduleMemory.heap_peak_kb,
                               emptyMemory.heap_peak_kb, moduleMemory.heap_kept_kb, emptyMemory.heap_kept_kb);
        }
    }

    // 6. The first load in a host without SHELL32, against both empty DLLs.
    const std::string modulePath = bench::Beside(kModule);
    for (const char* empty : {kEmptyDll, kEmptyLinesDll, kEmptyImportsDll}) {
        const bool lines = empty == kEmptyLinesDll;
        const bool imports = empty == kEmptyImportsDll;
        a.clear();
        b.clear();
        n.clear();
        int shellModule = 0, shellEmpty = 0;
        const std::string emptyPath = bench::Beside(empty);
        Rotate(runs > 15 ? runs : 15, [&] { return FirstLoad(modulePath, shellModule); },
               [&] { return FirstLoad(emptyPath, shellEmpty); }, a, b, n);
        bench::PrintFigure(imports ? "first load in a host without SHELL32 vs empty DLL with the lines and imports"
                           : lines ? "first load in a host without SHELL32 vs empty DLL writing the lines"
                                   : "first load in a host without SHELL32 vs empty DLL",
                           bench::Min(a), bench::Min(b), "us", imports ? kLoadGoal : 0,
                           shellModule ? "the load maps SHELL32" : "SHELL32 not mapped by the load");
        bench::PrintNoise(imports ? "empty (imports) vs itself, same rotation: first load"
                          : lines ? "empty (lines) vs itself, same rotation: first load"
                                  : "empty vs empty, same rotation: first load",
                          bench::Min(b), bench::Min(n), "us");
    }

    zt::RemoveIni();
    zt::ClearPorts();
    return 0;
}
