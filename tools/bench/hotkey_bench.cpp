// The hot-key dialog against the platform's best way to do the same job, at 1,000, 10,000,
// 100,000 and 300,000 entries, timed to what the host waits for:
//   open: from the call until the dialog's first complete paint (its windows painted, nothing
//         more pending);
//   OK:   from the click on OK until the host's callback has returned, the dialog's window
//         and list torn down on the way. The timed callback only notes the count; the warm-up
//         and memory runs of each size check the whole reply inside it.
// The floor is a dialog written from scratch for this job: the module's template 140 with an
// owner-data list (LVS_OWNERDATA), which reads the request vector in place, keeps one row index
// and one mark per row, draws rows from the vector, and at OK copies names (at most 259
// characters) and marks into one reply block, then calls the host back as the module does.
// The module, the floor and the floor once more run in one rotation, the order turned every
// round; the floor against itself is the machine's noise at that size. Each figure is the minimum
// of the runs, with the median beside it; a run whose paint count is not the usual one of its
// side did other work and is dropped. Every run checks the rows, the lock box and the reply's count.
// Memory: bytes busy in all heaps of the process before the call, at the first complete paint,
// in the callback and after the call, each side once with nothing kept from before.
//
// Then the memory at the largest size with names of 14 and of 25 characters.
//
//   hotkey_bench [runs] [entries...]      default: 5 runs at 1000 10000 100000 300000
//
// Lists under 100,000 entries get six (10,000) or eight times (fewer) the runs, larger ones four.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ZOVazaRid_UI.h"
#include "bench_common.h"
#include "support/process_resources.h"
#include "ui_ids.h"

namespace {

using bench::Fail;
using bench::ModalWatch;
using bench::Now;

constexpr char kDialogName[] = "UI_DLG_VAZARID";
constexpr int kNameColumn = 1;

// The host's request and what its reply must be.
struct Request {
    std::vector<std::string> texts;
    std::vector<char*> args;
    std::vector<std::string> expected;  // the reply, "END_QUERY" included
    size_t bytes = 0;                   // of the request's texts, terminators included
    int rows = 0;
    int lock = 1;

    // Names of `name_length` characters where given (as hosts send them: a camera and its
    // input), else of 22 to 23.
    explicit Request(int entries, int name_length = 0) {
        texts = {std::to_string(lock), std::to_string(entries)};
        expected = {"VAZARID_STATUS_SAVE", std::to_string(lock), std::to_string(entries)};
        for (int k = 0; k < entries; ++k) {
            char name[64];
            if (name_length > 0) {
                std::snprintf(name, sizeof name, "Kamera-%06d-Eingang-Nord-Sued-West", k);
                name[std::min<size_t>(static_cast<size_t>(name_length), sizeof name - 1)] = '\0';
            } else {
                std::snprintf(name, sizeof name, "Hot-Key %06d Kamera %d", k, k % 64);
            }
            texts.push_back(name);
            texts.push_back(k % 3 == 0 ? "1" : "0");
            expected.push_back(name);
            expected.push_back(texts.back());
        }
        expected.push_back("END_QUERY");
        rows = entries;
        for (std::string& t : texts) {
            args.push_back(&t[0]);
            bytes += t.size() + 1;
        }
    }
};

// The host's callback: notes the reply's count and when it returned; a checking run compares
// the whole reply with the request, a measuring one the heaps' bytes.
struct Host {
    const Request* request = nullptr;
    LONGLONG returned = 0;
    int calls = 0;
    bool matches = false;
    bool check = false;
    bool measure = false;
    size_t busy = 0;  // heap bytes at the call, when measured
};
Host g_host;

void __stdcall HostCallback(const char* name, int count, char** entries) {
    Host& h = g_host;
    ++h.calls;
    const std::vector<std::string>& want = h.request->expected;
    h.matches = count == static_cast<int>(want.size());
    if (h.measure) h.busy = zt::HeapBytesInUse();
    if (h.check) {
        h.matches = h.matches && std::strcmp(name, kDialogName) == 0;
        for (int i = 0; h.matches && i < count; ++i) h.matches = want[static_cast<size_t>(i)] == entries[i];
    }
    h.returned = Now();
}

// What one opening measured and saw.
struct Run {
    double open_ms = 0, ok_ms = 0;
    int paints = 0;
    size_t busy_at_paint = 0;
    int list_rows = -1;
    int lock_checked = -1;
    bool list_enabled = false;
};

// The script of one opening: once painted, note the time and what the dialog shows, then press
// OK (the click as BM_CLICK delivers it).
struct Opening {
    Run run;
    LONGLONG start = 0, ok = 0;
    bool measure = false;
    ModalWatch watch;

    explicit Opening(bool measure_memory)
        : measure(measure_memory), watch({[this](HWND dlg) {
              run.open_ms = bench::Ms(watch.settled_paint() - start);
              run.paints = watch.settled_paints();
              if (measure) run.busy_at_paint = zt::HeapBytesInUse();
              HWND list = ::GetDlgItem(dlg, ui_ids::kHotKeyList);
              run.list_rows = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
              run.lock_checked =
                  static_cast<int>(::SendDlgItemMessageW(dlg, ui_ids::kLockBox, BM_GETCHECK, 0, 0));
              run.list_enabled = ::IsWindowEnabled(list) != FALSE;
              watch.ReleaseControls();
              ok = Now();
              ::SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                             reinterpret_cast<LPARAM>(::GetDlgItem(dlg, IDOK)));
          }}) {}

    void Finish(const char* side, const Request& req) {
        if (watch.steps_run() != 1) Fail("%s: the dialog was not shown", side);
        if (g_host.calls != 1) Fail("%s: the host was called back %d times", side, g_host.calls);
        if (!g_host.matches) Fail("%s: the reply is not the request's", side);
        if (run.list_rows != req.rows)
            Fail("%s: the list shows %d rows, the request has %d", side, run.list_rows, req.rows);
        if (run.lock_checked != req.lock || run.list_enabled != (req.lock != 0))
            Fail("%s: lock box %d, list %s", side, run.lock_checked,
                 run.list_enabled ? "enabled" : "disabled");
        run.ok_ms = bench::Ms(g_host.returned - ok);
    }
};

void ArmHost(const Request& req, bool check, bool measure) {
    g_host = Host();
    g_host.request = &req;
    g_host.check = check;
    g_host.measure = measure;
}

// --- the module --------------------------------------------------------------------------------

Run OpenModule(const Request& req, bool check = false, bool measure = false) {
    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(&HostCallback);
    ArmHost(req, check, measure);
    Opening o(measure);
    o.start = Now();
    ui.ZoUI_Dialog(kDialogName, nullptr, static_cast<int>(req.args.size()),
                   const_cast<char**>(req.args.data()));
    o.Finish("module", req);
    return o.run;
}

// The module keeps the last request by design; an empty one, cancelled, leaves it nothing.
void EmptyTheModule() {
    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(&HostCallback);
    std::string lock = "0", count = "0";
    char* args[] = {&lock[0], &count[0]};
    ModalWatch watch(
        {[](HWND dlg) { ::SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }});
    ui.ZoUI_Dialog(kDialogName, nullptr, 2, args);
}

// --- the floor ---------------------------------------------------------------------------------

HMODULE Module() { return ::GetModuleHandleA("ZOVazaRid_UI.dll"); }

// Template 140 with LVS_OWNERDATA on its list, which only takes the style when it is made.
std::vector<DWORD> OwnerDataTemplate() {
    HRSRC r = ::FindResourceW(Module(), MAKEINTRESOURCEW(ui_ids::kHotKeyDialog), MAKEINTRESOURCEW(5));
    const DWORD size = r ? ::SizeofResource(Module(), r) : 0;
    const BYTE* src = r ? static_cast<const BYTE*>(::LockResource(::LoadResource(Module(), r))) : nullptr;
    if (!src || size < 26 || size > 65536) Fail("template %d not found", ui_ids::kHotKeyDialog);
    std::vector<DWORD> copy((size + 3) / 4);
    BYTE* t = reinterpret_cast<BYTE*>(copy.data());
    std::memcpy(t, src, size);
    auto word = [&](size_t at) {
        WORD w;
        std::memcpy(&w, t + at, 2);
        return w;
    };
    auto text = [&](size_t at) {
        while (word(at)) at += 2;
        return at + 2;
    };
    auto name = [&](size_t at) { return word(at) == 0xFFFF ? at + 4 : word(at) == 0 ? at + 2 : text(at); };
    if (word(0) != 1 || word(2) != 0xFFFF) Fail("template %d is not an extended one", ui_ids::kHotKeyDialog);
    DWORD style;
    std::memcpy(&style, t + 12, 4);
    const WORD items = word(16);
    size_t at = text(name(name(26)));
    if (style & DS_SETFONT) at = text(at + 6);
    for (WORD i = 0; i < items; ++i) {
        at = (at + 3) & ~size_t(3);
        DWORD id, item_style;
        std::memcpy(&item_style, t + at + 8, 4);
        std::memcpy(&id, t + at + 20, 4);
        if (id == static_cast<DWORD>(ui_ids::kHotKeyList)) {
            item_style |= LVS_OWNERDATA;
            std::memcpy(t + at + 8, &item_style, 4);
            return copy;
        }
        at = name(name(at + 24));
        at += 2 + word(at);
    }
    Fail("template %d has no list", ui_ids::kHotKeyDialog);
}

struct Floor {
    char** args = nullptr;
    HIMAGELIST images = nullptr;
    int lock = 0;
    std::vector<int> rows;             // entry of each row
    std::vector<unsigned char> marks;  // mark of each row
    std::vector<char> text;            // the reply's texts
    std::vector<size_t> at;            // where each reply text starts

    void Append(const char* s, size_t n) {
        at.push_back(text.size());
        text.insert(text.end(), s, s + n);
        text.push_back('\0');
    }
};

void FloorInit(HWND dlg, Floor& f) {
    HWND list = ::GetDlgItem(dlg, ui_ids::kHotKeyList);
    f.lock = std::atoi(f.args[0]);
    const int entries = std::atoi(f.args[1]);
    f.rows.reserve(static_cast<size_t>(entries));
    f.marks.reserve(static_cast<size_t>(entries));
    for (int k = 0; k < entries; ++k) {
        const char* name = f.args[2 + 2 * k];
        if (!name || !*name) continue;
        f.rows.push_back(k);
        f.marks.push_back(std::atoi(f.args[3 + 2 * k]) != 0);
    }
    f.images = ::ImageList_LoadImageW(Module(), MAKEINTRESOURCEW(ui_ids::kCheckBitmap), 16, 1, RGB(255, 0, 0),
                                      IMAGE_BITMAP, 0);
    ::SendMessageW(list, LVM_SETIMAGELIST, LVSIL_STATE, reinterpret_cast<LPARAM>(f.images));
    ::SendMessageW(list, LVM_SETCALLBACKMASK, LVIS_STATEIMAGEMASK, 0);
    ::SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    RECT rc;
    ::GetClientRect(list, &rc);
    const float factors[3] = {0.4f, 0.55f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        wchar_t title[64] = L"";
        ::LoadStringW(Module(), ui_ids::kColumnTitleFirst + i, title, 64);
        LVCOLUMNW c = {};
        c.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        c.cx = static_cast<int>(static_cast<float>(rc.right) * factors[i]);
        c.pszText = title;
        ::SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&c));
    }
    ::SendMessageW(list, LVM_SETITEMCOUNT, f.rows.size(), LVSICF_NOINVALIDATEALL);
    ::SendDlgItemMessageW(dlg, ui_ids::kLockBox, BM_SETCHECK, f.lock ? BST_CHECKED : BST_UNCHECKED, 0);
    ::EnableWindow(list, f.lock != 0);
}

void FloorRow(Floor& f, LVITEMW& item) {
    if (item.iItem < 0 || static_cast<size_t>(item.iItem) >= f.rows.size()) return;
    if (item.mask & LVIF_STATE)
        item.state = (item.state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(f.marks[item.iItem] ? 2 : 1);
    if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
        const char* name = item.iSubItem == kNameColumn ? f.args[2 + 2 * f.rows[item.iItem]] : "";
        const int n = static_cast<int>(::strnlen(name, static_cast<size_t>(item.cchTextMax) - 1));
        const int w = n ? ::MultiByteToWideChar(CP_ACP, 0, name, n, item.pszText, item.cchTextMax - 1) : 0;
        item.pszText[w > 0 ? w : 0] = L'\0';
    }
}

void FloorOk(HWND dlg, Floor& f) {
    size_t room = 64;
    for (int k : f.rows) room += ::strnlen(f.args[2 + 2 * k], 259) + 3;
    f.text.reserve(room);
    f.at.reserve(f.rows.size() * 2 + 4);
    char number[16];
    f.Append("VAZARID_STATUS_SAVE", 19);
    const int lock = static_cast<int>(::SendDlgItemMessageW(dlg, ui_ids::kLockBox, BM_GETCHECK, 0, 0));
    f.Append(number, static_cast<size_t>(std::snprintf(number, sizeof number, "%d", lock)));
    f.Append(number, static_cast<size_t>(
                         std::snprintf(number, sizeof number, "%d", static_cast<int>(f.rows.size()))));
    for (size_t r = 0; r < f.rows.size(); ++r) {
        const char* name = f.args[2 + 2 * f.rows[r]];
        f.Append(name, ::strnlen(name, 259));
        f.Append(f.marks[r] ? "1" : "0", 1);
    }
    ::EndDialog(dlg, IDOK);
}

INT_PTR CALLBACK FloorProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
    Floor* f = reinterpret_cast<Floor*>(::GetWindowLongPtrW(dlg, DWLP_USER));
    switch (msg) {
    case WM_INITDIALOG:
        ::SetWindowLongPtrW(dlg, DWLP_USER, lp);
        FloorInit(dlg, *reinterpret_cast<Floor*>(lp));
        return TRUE;
    case WM_NOTIFY: {
        NMHDR* h = reinterpret_cast<NMHDR*>(lp);
        if (f && h->idFrom == static_cast<UINT_PTR>(ui_ids::kHotKeyList) && h->code == LVN_GETDISPINFOW)
            FloorRow(*f, reinterpret_cast<NMLVDISPINFOW*>(lp)->item);
        return FALSE;
    }
    case WM_COMMAND:
        if (LOWORD(wp) == IDOK && f)
            FloorOk(dlg, *f);
        else if (LOWORD(wp) == IDCANCEL)
            ::EndDialog(dlg, IDCANCEL);
        return TRUE;
    case WM_DESTROY:
        if (f && f->images) {
            ::SendMessageW(::GetDlgItem(dlg, ui_ids::kHotKeyList), LVM_SETIMAGELIST, LVSIL_STATE, 0);
            ::ImageList_Destroy(f->images);
            f->images = nullptr;
        }
        return FALSE;
    }
    return FALSE;
}

Run OpenFloor(const Request& req, const std::vector<DWORD>& tmpl, bool check = false, bool measure = false) {
    ArmHost(req, check, measure);
    Opening o(measure);
    {
        Floor f;
        f.args = const_cast<char**>(req.args.data());
        o.start = Now();
        if (::DialogBoxIndirectParamW(Module(), reinterpret_cast<const DLGTEMPLATE*>(tmpl.data()), nullptr,
                                      &FloorProc, reinterpret_cast<LPARAM>(&f)) == IDOK) {
            f.Append("END_QUERY", 9);
            std::vector<char*> block;
            block.reserve(f.at.size());
            for (size_t a : f.at) block.push_back(&f.text[a]);
            HostCallback(kDialogName, static_cast<int>(block.size()), block.data());
        }
    }
    o.Finish("floor", req);
    return o.run;
}

// --- figures -----------------------------------------------------------------------------------

// The runs of one side whose paint count is the side's usual one.
struct Series {
    std::vector<Run> runs;
    int dropped = 0;

    void Keep() {
        std::map<int, int> counts;
        for (const Run& r : runs) ++counts[r.paints];
        int usual = 0, most = 0;
        for (const auto& c : counts)
            if (c.second > most) {
                most = c.second;
                usual = c.first;
            }
        std::vector<Run> kept;
        for (const Run& r : runs)
            if (r.paints == usual) kept.push_back(r);
        dropped = static_cast<int>(runs.size() - kept.size());
        runs.swap(kept);
    }
    std::vector<double> Open() const {
        std::vector<double> v;
        for (const Run& r : runs) v.push_back(r.open_ms);
        return v;
    }
    std::vector<double> Ok() const {
        std::vector<double> v;
        for (const Run& r : runs) v.push_back(r.ok_ms);
        return v;
    }
};

struct Memory {
    double peak = 0, kept = 0;  // bytes
};

// Heap bytes one opening holds at its peak (at the first paint, in the host's callback or after)
// and keeps after it, beyond what was in use before. The module's last request is emptied first,
// so that what it kept of an earlier one does not count.
template <class Open>
Memory MeasureOpening(Open open) {
    const size_t before = zt::HeapBytesInUse();
    const Run r = open();
    const size_t after = zt::HeapBytesInUse();
    Memory m;
    m.peak =
        static_cast<double>(std::max({r.busy_at_paint, g_host.busy, after})) - static_cast<double>(before);
    m.kept = static_cast<double>(after) - static_cast<double>(before);
    return m;
}

Memory MeasureModule(const Request& req) {
    EmptyTheModule();
    return MeasureOpening([&] { return OpenModule(req, true, true); });
}

Memory MeasureFloor(const Request& req, const std::vector<DWORD>& tmpl) {
    return MeasureOpening([&] { return OpenFloor(req, tmpl, true, true); });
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
        if (i == 1)
            runs = v;
        else
            sizes.push_back(v);
    }
    if (sizes.empty()) sizes = {1000, 10000, 100000, 300000};
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&icc);
    if (!Module()) Fail("the module is not loaded");
    const std::vector<DWORD> tmpl = OwnerDataTemplate();

    for (int entries : sizes) {
        const Request req(entries);
        // First-use costs of either side (classes, caches, pages) stay out of the figures.
        OpenModule(req, true);
        OpenFloor(req, tmpl, true);
        Series module, floor, again;
        const int n = entries >= 100000 ? 4 * runs : entries >= 10000 ? 6 * runs : 8 * runs;
        for (int round = 0; round < n; ++round) {
            for (int i = 0; i < 3; ++i) {
                switch ((round + i) % 3) {
                case 0:
                    module.runs.push_back(OpenModule(req));
                    break;
                case 1:
                    floor.runs.push_back(OpenFloor(req, tmpl));
                    break;
                case 2:
                    again.runs.push_back(OpenFloor(req, tmpl));
                    break;
                }
            }
        }
        if (std::getenv("ZO_BENCH_RUNS")) {
            const Series* sides[] = {&module, &floor, &again};
            for (const Series* side : sides) {
                std::fprintf(stderr, "%d %s:", entries,
                             side == &module  ? "module"
                             : side == &floor ? "floor"
                                              : "again");
                for (const Run& r : side->runs)
                    std::fprintf(stderr, " %.0f/%.0f/%d", r.open_ms, r.ok_ms, r.paints);
                std::fprintf(stderr, "\n");
            }
        }
        module.Keep();
        floor.Keep();
        again.Keep();
        char work[128], note[96];
        std::snprintf(note, sizeof note, "runs kept %zu/%zu/%zu, paints %d/%d", module.runs.size(),
                      floor.runs.size(), again.runs.size(), module.runs.empty() ? 0 : module.runs[0].paints,
                      floor.runs.empty() ? 0 : floor.runs[0].paints);
        using bench::Min;
        // Under Wine most openings take about the same time and a few come out far quicker,
        // whichever side runs: the minimum is then one lucky run. The median goes beside it.
        using bench::Median;
        std::snprintf(work, sizeof work, "hot-key open, %d entries (call to first complete paint)", entries);
        bench::PrintFigure(work, Min(module.Open()), Min(floor.Open()), "ms", 1.10, note);
        std::snprintf(work, sizeof work, "  the same, median of the runs");
        bench::PrintFigure(work, Median(module.Open()), Median(floor.Open()), "ms", 1.10);
        std::snprintf(work, sizeof work, "hot-key OK, %d rows (click to the host's callback)", entries);
        bench::PrintFigure(work, Min(module.Ok()), Min(floor.Ok()), "ms", 1.10, note);
        std::snprintf(work, sizeof work, "  the same, median of the runs");
        bench::PrintFigure(work, Median(module.Ok()), Median(floor.Ok()), "ms", 1.10);
        std::snprintf(work, sizeof work, "floor vs floor: hot-key open, %d entries (min)", entries);
        bench::PrintNoise(work, Min(floor.Open()), Min(again.Open()), "ms");
        std::snprintf(work, sizeof work, "floor vs floor: hot-key open, %d entries (median)", entries);
        bench::PrintNoise(work, Median(floor.Open()), Median(again.Open()), "ms");
        std::snprintf(work, sizeof work, "floor vs floor: hot-key OK, %d rows (min)", entries);
        bench::PrintNoise(work, Min(floor.Ok()), Min(again.Ok()), "ms");
        std::snprintf(work, sizeof work, "floor vs floor: hot-key OK, %d rows (median)", entries);
        bench::PrintNoise(work, Median(floor.Ok()), Median(again.Ok()), "ms");

        const Memory mm = MeasureModule(req), fm = MeasureFloor(req, tmpl);
        std::printf("memory-per-byte\thot-key, %d entries\t%zu\t%.0f\t%.0f\t%.0f\t%.0f\n", entries, req.bytes,
                    mm.peak, mm.kept, fm.peak, fm.kept);
        std::fflush(stdout);
    }
    // Memory with the names hosts send, at the largest size: the fixed cost of an entry weighs
    // most against short names.
    const int largest = *std::max_element(sizes.begin(), sizes.end());
    for (int length : {14, 25}) {
        const Request req(largest, length);
        const Memory mm = MeasureModule(req), fm = MeasureFloor(req, tmpl);
        // Goals per request byte: 3.0 at the peak and 1.3 kept with 14 characters.
        std::printf("memory-per-byte\thot-key, %d entries, %d-char names\t%zu\t%.0f\t%.0f\t%.0f\t%.0f%s\n",
                    largest, length, req.bytes, mm.peak, mm.kept, fm.peak, fm.kept,
                    length == 14 ? "\t3.0\t1.3" : "");
        std::fflush(stdout);
    }
    return 0;
}
