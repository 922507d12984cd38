// The hot-key dialog against the best way the bare platform does the same job, at 1,000, 10,000
// and 100,000 entries, opening and OK timed apart:
//   open: from the call until the dialog and its controls have been painted for the last time;
//   OK:   from the OK button's click until the dialog window has been destroyed.
// The bare side runs a dialog from the module's own template 140 and does what the dialog must
// do, as cheaply as the platform allows: it reads the same request vector in place, tells the
// list its row count first (LVM_SETITEMCOUNT), fills it with redraw off, one insert carrying the
// mark and one sub-item text per row, and at OK reads each row back straight into one growing
// reply buffer. Module and bare runs alternate; each figure is the minimum of the runs. Every
// run checks the list's row count, the lock box and the whole reply (names, marks, order) of
// both sides against the request, and stops with an error when they differ.
//
//   hotkey_bench [runs] [entries...]      default: 5 runs at 1000 10000 100000
//
// Lists under 100,000 entries get twice (10,000) or four times (fewer) the runs.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ZOVazaRid_UI.h"
#include "bench_common.h"
#include "ui_ids.h"

namespace {

using bench::Fail;
using bench::ModalWatch;
using bench::Now;

constexpr char kDialogName[] = "UI_DLG_VAZARID";

// The host's request and what its reply must be.
struct Request {
    std::vector<std::string> texts;
    std::vector<char*> args;
    std::vector<std::string> expected;  // the reply, "END_QUERY" included
    int rows = 0;
    int lock = 1;

    explicit Request(int entries) {
        texts = {std::to_string(lock), std::to_string(entries)};
        expected = {"VAZARID_STATUS_SAVE", std::to_string(lock), std::to_string(entries)};
        for (int k = 0; k < entries; ++k) {
            char name[64];
            std::snprintf(name, sizeof name, "Hot-Key %06d Kamera %d", k, k % 64);
            texts.push_back(name);
            texts.push_back(k % 3 == 0 ? "1" : "0");
            expected.push_back(name);
            expected.push_back(texts.back());
        }
        expected.push_back("END_QUERY");
        rows = entries;
        for (std::string& t : texts) args.push_back(&t[0]);
    }
};

// What one opening measured and saw.
struct Run {
    double open_ms = 0, ok_ms = 0;
    int list_rows = -1;
    int lock_checked = -1;
    bool list_enabled = false;
    std::vector<std::string> reply;
};

// The script of one opening: once painted, note the time and what the dialog shows, then press
// OK (the click as BM_CLICK delivers it) and let the watch time the destruction.
struct Opening {
    Run run;
    LONGLONG start = 0, ok = 0;
    ModalWatch watch;

    Opening()
        : watch({[this](HWND dlg) {
              run.open_ms = bench::Ms(watch.settled_paint() - start);
              HWND list = ::GetDlgItem(dlg, ui_ids::kHotKeyList);
              run.list_rows = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
              run.lock_checked = static_cast<int>(::SendDlgItemMessageA(dlg, ui_ids::kLockBox, BM_GETCHECK, 0, 0));
              run.list_enabled = ::IsWindowEnabled(list) != FALSE;
              watch.ReleaseControls();
              ok = Now();
              ::SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                             reinterpret_cast<LPARAM>(::GetDlgItem(dlg, IDOK)));
          }}) {}

    void Finish() {
        if (watch.steps_run() != 1 || watch.destroyed() == 0) Fail("the dialog was not shown and closed");
        run.ok_ms = bench::Ms(watch.destroyed() - ok);
    }
};

// --- the module --------------------------------------------------------------------------------

std::vector<std::string>* g_reply = nullptr;

void __stdcall CopyReply(const char*, int count, char** entries) {
    if (!g_reply) return;
    g_reply->assign(entries, entries + count);
}

Run OpenModule(Request& req) {
    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(&CopyReply);
    Opening o;
    g_reply = &o.run.reply;
    o.start = Now();
    ui.ZoUI_Dialog(kDialogName, nullptr, static_cast<int>(req.args.size()), req.args.data());
    g_reply = nullptr;
    o.Finish();
    return o.run;
}

// --- the bare platform -------------------------------------------------------------------------

HMODULE Module() { return ::GetModuleHandleA("ZOVazaRid_UI.dll"); }

struct Bare {
    char** args = nullptr;
    HIMAGELIST images = nullptr;
    std::vector<char> replyText;
    std::vector<size_t> replyAt;  // offset of each reply string in replyText

    void Append(const char* s, size_t n) {
        replyAt.push_back(replyText.size());
        replyText.insert(replyText.end(), s, s + n + 1);
    }
};

void BareInit(HWND dlg, Bare& b) {
    HWND list = ::GetDlgItem(dlg, ui_ids::kHotKeyList);
    const int lock = std::atoi(b.args[0]);
    const int entries = std::atoi(b.args[1]);
    b.images = ::ImageList_LoadImageA(Module(), MAKEINTRESOURCEA(ui_ids::kCheckBitmap), 16, 1, RGB(255, 0, 0),
                                      IMAGE_BITMAP, 0);
    ::SendMessageA(list, LVM_SETIMAGELIST, LVSIL_STATE, reinterpret_cast<LPARAM>(b.images));
    ::SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    RECT rc;
    ::GetClientRect(list, &rc);
    const float factors[3] = {0.4f, 0.55f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        char title[64] = "";
        ::LoadStringA(Module(), ui_ids::kColumnTitleFirst + i, title, sizeof title);
        LVCOLUMNA c = {};
        c.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        c.cx = static_cast<int>(static_cast<float>(rc.right) * factors[i]);
        c.pszText = title;
        ::SendMessageA(list, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&c));
    }
    ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    ::SendMessageA(list, LVM_SETITEMCOUNT, entries, LVSICF_NOINVALIDATEALL);
    int row = 0;
    for (int k = 0; k < entries; ++k) {
        char* name = b.args[2 + 2 * k];
        if (!name || !*name) continue;
        LVITEMA it = {};
        it.mask = LVIF_STATE;
        it.iItem = row;
        it.stateMask = LVIS_STATEIMAGEMASK;
        it.state = INDEXTOSTATEIMAGEMASK(std::atoi(b.args[3 + 2 * k]) ? 2 : 1);
        ::SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&it));
        LVITEMA sub = {};
        sub.iSubItem = 1;
        sub.pszText = name;
        ::SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&sub));
        ++row;
    }
    ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
    ::SendDlgItemMessageA(dlg, ui_ids::kLockBox, BM_SETCHECK, lock ? BST_CHECKED : BST_UNCHECKED, 0);
    ::EnableWindow(list, lock != 0);
}

void BareOk(HWND dlg, Bare& b) {
    HWND list = ::GetDlgItem(dlg, ui_ids::kHotKeyList);
    const int n = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    char number[16];
    b.replyText.reserve(static_cast<size_t>(n) * 32 + 64);
    b.replyAt.reserve(static_cast<size_t>(n) * 2 + 4);
    b.Append("VAZARID_STATUS_SAVE", 19);
    b.Append(number, static_cast<size_t>(std::snprintf(
                         number, sizeof number, "%d",
                         static_cast<int>(::SendDlgItemMessageA(dlg, ui_ids::kLockBox, BM_GETCHECK, 0, 0)))));
    b.Append(number, static_cast<size_t>(std::snprintf(number, sizeof number, "%d", n)));
    for (int r = 0; r < n; ++r) {
        // The name goes straight into the reply buffer; the platform may leave a full buffer
        // unterminated, so the length it returns ends the string.
        const size_t at = b.replyText.size();
        b.replyText.resize(at + 260);
        LVITEMA it = {};
        it.iSubItem = 1;
        it.pszText = &b.replyText[at];
        it.cchTextMax = 260;
        size_t len = static_cast<size_t>(::SendMessageA(list, LVM_GETITEMTEXTA, r, reinterpret_cast<LPARAM>(&it)));
        if (len > 259) len = 259;
        b.replyText[at + len] = '\0';
        b.replyText.resize(at + len + 1);
        b.replyAt.push_back(at);
        const UINT state = static_cast<UINT>(::SendMessageA(list, LVM_GETITEMSTATE, r, LVIS_STATEIMAGEMASK));
        b.Append((state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2) ? "1" : "0", 1);
    }
    b.Append("END_QUERY", 9);
    ::EndDialog(dlg, IDOK);
}

INT_PTR CALLBACK BareProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
    Bare* b = reinterpret_cast<Bare*>(::GetWindowLongPtrA(dlg, DWLP_USER));
    if (msg == WM_INITDIALOG) {
        ::SetWindowLongPtrA(dlg, DWLP_USER, lp);
        BareInit(dlg, *reinterpret_cast<Bare*>(lp));
        return TRUE;
    }
    if (msg == WM_COMMAND && LOWORD(wp) == IDOK && b) {
        BareOk(dlg, *b);
        return TRUE;
    }
    if (msg == WM_COMMAND && LOWORD(wp) == IDCANCEL) {
        ::EndDialog(dlg, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

Run OpenBare(Request& req) {
    Bare b;
    b.args = req.args.data();
    Opening o;
    o.start = Now();
    ::DialogBoxParamA(Module(), MAKEINTRESOURCEA(ui_ids::kHotKeyDialog), nullptr, &BareProc,
                      reinterpret_cast<LPARAM>(&b));
    o.Finish();
    // The pointer block is made after the window has gone, as the module makes its own.
    for (size_t at : b.replyAt) o.run.reply.push_back(&b.replyText[at]);
    if (b.images) ::ImageList_Destroy(b.images);
    return o.run;
}

void Check(const char* side, const Run& r, const Request& req) {
    if (r.list_rows != req.rows) Fail("%s: the list shows %d rows, the request has %d", side, r.list_rows, req.rows);
    if (r.lock_checked != req.lock || r.list_enabled != (req.lock != 0))
        Fail("%s: lock box %d, list %s", side, r.lock_checked, r.list_enabled ? "enabled" : "disabled");
    if (r.reply.size() != req.expected.size())
        Fail("%s: reply of %zu strings, expected %zu", side, r.reply.size(), req.expected.size());
    for (size_t i = 0; i < r.reply.size(); ++i)
        if (r.reply[i] != req.expected[i])
            Fail("%s: reply string %zu is \"%s\", expected \"%s\"", side, i, r.reply[i].c_str(), req.expected[i].c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const int v = std::atoi(argv[i]);
        if (v < 1) {
            std::fprintf(stderr, "usage: hotkey_bench [runs] [entries...]\n");
            return 2;
        }
        if (i == 1) runs = v;
        else sizes.push_back(v);
    }
    if (sizes.empty()) sizes = {1000, 10000, 100000};
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&icc);
    if (!Module()) Fail("the module is not loaded");

    for (int entries : sizes) {
        Request req(entries);
        std::vector<double> mo, mk, bo, bk;
        auto module = [&] {
            Run r = OpenModule(req);
            Check("module", r, req);
            mk.push_back(r.ok_ms);
            return r.open_ms;
        };
        auto bare = [&](std::vector<double>& oks) {
            Run r = OpenBare(req);
            Check("bare", r, req);
            oks.push_back(r.ok_ms);
            return r.open_ms;
        };
        // Every size gets more runs than the one given, small lists (quick, and more at the mercy
        // of the machine) the most; a minimum of few one-second runs says little on a busy machine.
        const int n = entries >= 100000 ? 2 * runs : entries >= 10000 ? 3 * runs : 4 * runs;
        bench::Alternate(n, module, [&] { return bare(bk); }, mo, bo);
        // The warm-up's OK times are not figures.
        mk.erase(mk.begin());
        bk.erase(bk.begin());
        char work[96];
        std::snprintf(work, sizeof work, "hot-key dialog open, %d entries (call to last paint)", entries);
        bench::PrintFigure(work, bench::Min(mo), bench::Min(bo), "ms", 1.05);
        std::snprintf(work, sizeof work, "hot-key OK, %d rows (OK to the dialog's destruction)", entries);
        bench::PrintFigure(work, bench::Min(mk), bench::Min(bk), "ms", 1.05);
        if (entries == 10000) {
            std::vector<double> open1, open2, ok1, ok2;
            bench::Alternate(n, [&] { return bare(ok1); }, [&] { return bare(ok2); }, open1, open2);
            ok1.erase(ok1.begin());
            ok2.erase(ok2.begin());
            bench::PrintNoise("bare vs bare: hot-key open, 10000 entries", bench::Min(open1), bench::Min(open2), "ms");
            bench::PrintNoise("bare vs bare: hot-key OK, 10000 rows", bench::Min(ok1), bench::Min(ok2), "ms");
        }
    }
    return 0;
}
