// The bare platform's modal sheet of the module's eight page templates, filled as the pages must
// be filled, with the wide functions the module uses: what the device sheet is measured against.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cwchar>

#include "store/store_bench.h"
#include "ui_ids.h"

namespace store_bench {

HMODULE g_dll = nullptr;

namespace {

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
    static HCURSOR hand = static_cast<HCURSOR>(::LoadImageW(g_dll, MAKEINTRESOURCEW(ui_ids::kHandCursor),
                                                            IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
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
    return ::CallWindowProcW(reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA)), hwnd, msg,
                             wp, lp);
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
    ::SendDlgItemMessageW(page, r.WithZOKB ? ui_ids::kModeKeyboard : ui_ids::kModeJoystick, BM_SETCHECK,
                          BST_CHECKED, 0);
    ::EnableWindow(::GetDlgItem(page, ui_ids::kIdleEdit), r.WithZOKB == 0);
    ::SendDlgItemMessageW(page, ui_ids::kDedicated, BM_SETCHECK, r.bMonopoly ? BST_CHECKED : BST_UNCHECKED,
                          0);
    ::EnableWindow(::GetDlgItem(page, ui_ids::kModeKeyboard), r.bMonopoly != 0);
    ::EnableWindow(::GetDlgItem(page, ui_ids::kModeJoystick), r.bMonopoly != 0);
    HDC screen = ::GetDC(page);
    const int height = -::MulDiv(9, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
    ::ReleaseDC(page, screen);
    for (int h = 0; h < 2; ++h) {
        HWND hint = ::GetDlgItem(page, ui_ids::kHintLink[h]);
        for (int u = 0; u < 2; ++u)
            p.fonts[h][u] = ::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, u, FALSE, DEFAULT_CHARSET, 0, 0,
                                          0, 0, L"Arial");
        ::SetWindowLongPtrW(
            hint, GWLP_USERDATA,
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

// The sheet where the module places its own: centred in the primary monitor's work area, as the
// module centres a sheet that has no owner. The same windows in the same place, and the same
// move before they are shown.
int CALLBACK BareSheetCallback(HWND sheet, UINT message, LPARAM) {
    if (message != PSCB_INITIALIZED) return 0;
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    ::GetMonitorInfoW(::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &mi);
    RECT own = {};
    ::GetWindowRect(sheet, &own);
    const RECT& area = mi.rcWork;
    const int width = own.right - own.left, height = own.bottom - own.top;
    ::SetWindowPos(sheet, nullptr, (area.left + area.right - width) / 2,
                   (area.top + area.bottom - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

}  // namespace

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
    h.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_USECALLBACK;
    h.pfnCallback = &BareSheetCallback;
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

}  // namespace store_bench
