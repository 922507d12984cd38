// The soak: what a host that never stops sees after many uses of the module. Prints one table:
//   - N load/unload cycles in a process of their own (soak_cycles.exe; every tenth builds and
//     reads a store through the exports), since a module that ends the process must still give
//     a row: how far the cycles came and how they ended;
//   - openings of the hot-key dialog with 200 entries, a click in a row's mark column, OK;
//   - openings of the device sheet with eight pages, a tab change, the hint pop-up opened from
//     the hint icon with a real click and closed with another, OK;
// each with the growth of heap bytes in use, kernel handles, window and drawing objects, and
// the first free TLS slot, from after a short warm-up to the end.
//
//   soak [cycles] [hot-key openings] [sheet openings]      default 5000 1000 500
//
// It writes RukFKey.ini and the port values of the prefix it runs in and removes them at the end.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ZOVazaRid_UI.h"
#include "bench_common.h"
#include "process_counts.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/hotkey_host.h"
#include "support/input.h"
#include "support/sheet.h"
#include "ui_ids.h"

namespace {

struct Row {
    std::string what;
    int done = 0;
    soak::Counts start{}, end{};
    std::string result;
};

bool ParseCounts(const std::string& line, int& cycle, soak::Counts& c) {
    return std::sscanf(line.c_str(), "counts %d %ld %ld %lld %ld %ld", &cycle, &c.tls_slot, &c.handles,
                       &c.heap_bytes, &c.gdi, &c.user) == 6;
}

Row LoadUnloadCycles(int cycles) {
    Row row;
    row.what = std::to_string(cycles) + " load/unload cycles (every 10th reads a store)";
    std::string out;
    const long code = bench::RunCaptured(
        "\"" + bench::Beside("soak_cycles.exe") + "\" " + std::to_string(cycles), out, true);
    if (code == -1) {
        row.result = "soak_cycles.exe could not be started";
        return row;
    }
    std::istringstream lines(out);
    std::string line, error;
    int started = 0, first = -1, last = -1;
    bool ended = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        int k = 0;
        soak::Counts c{};
        if (std::sscanf(line.c_str(), "c %d", &k) == 1)
            started = k;
        else if (ParseCounts(line, k, c)) {
            // The first cycle's one-time costs of the platform are not the module's.
            if (k >= 1 && first < 0) {
                first = k;
                row.start = c;
            }
            last = k;
            row.end = c;
        } else if (line.rfind("end ", 0) == 0)
            ended = true;
        else if (line.rfind("error ", 0) == 0)
            error = line.substr(6);
    }
    row.done = ended ? cycles : started - 1;
    char text[200];
    if (ended && code == 0) {
        std::snprintf(text, sizeof text, "completed; counts from cycle %d to %d", first, last);
    } else {
        std::snprintf(
            text, sizeof text, "process ended during cycle %d, exit code %lu%s%s; counts from cycle %d to %d",
            started, static_cast<unsigned long>(code), error.empty() ? "" : ": ", error.c_str(), first, last);
    }
    row.result = text;
    if (last > first && first >= 0) {
        std::snprintf(text, sizeof text, "; %.0f heap bytes per cycle",
                      static_cast<double>(row.end.heap_bytes - row.start.heap_bytes) / (last - first));
        row.result += text;
    }
    return row;
}

Row HotKeyOpenings(int openings) {
    Row row;
    row.what = std::to_string(openings) + " hot-key dialogs, 200 entries, a click, OK";
    std::vector<std::string> texts = {"1", "200"};
    for (int k = 0; k < 200; ++k) {
        texts.push_back("Hot-Key " + std::to_string(k) + std::string(static_cast<size_t>(k % 40), 'x'));
        texts.push_back(std::to_string(k % 2));
    }
    std::vector<char*> args;
    for (std::string& t : texts) args.push_back(&t[0]);
    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(&zt::RecordingCallback);
    int wrong = 0;
    auto once = [&](int i) {
        const int target = i % 10;  // a row in view
        zt::DialogDriver d([&](HWND dlg) {
            HWND list = zt::ListOf(dlg);
            zt::PostedClick(list, zt::CellPoint(list, target, 0));
            zt::ClickOk(dlg);
        });
        ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, static_cast<int>(args.size()), args.data());
        // The click toggled that row's mark; the module keeps the marks for the next request,
        // but each request here brings its own marks again.
        const std::vector<zt::Reply>& r = zt::Replies();
        const std::string mark = std::to_string(1 - target % 2);
        if (!d.ran() || r.size() != 1 || r[0].count != 404 || r[0].entries[4 + 2 * target] != mark) ++wrong;
        zt::ClearReplies();
    };
    for (int i = 0; i < 3; ++i) once(i);
    // The runtime sets up the error stream at its first use: before the counts, not during them.
    std::fprintf(stderr, "soak: %d hot-key openings\n", 0);
    row.start = soak::Take();
    for (int i = 0; i < openings; ++i) {
        once(i);
        ++row.done;
        if ((i + 1) % 200 == 0) std::fprintf(stderr, "soak: %d hot-key openings\n", i + 1);
    }
    row.end = soak::Take();
    row.result =
        wrong ? std::to_string(wrong) + " openings without the expected reply" : "every reply as expected";
    return row;
}

// A visible pop-up window of this thread other than the sheet: the hint's help pop-up.
HWND FindPopup(HWND sheet) {
    struct Find {
        HWND sheet, found;
        static BOOL CALLBACK Proc(HWND hwnd, LPARAM lp) {
            Find* f = reinterpret_cast<Find*>(lp);
            if (hwnd != f->sheet && ::IsWindowVisible(hwnd) &&
                (::GetWindowLongA(hwnd, GWL_STYLE) & WS_POPUP) && zt::ClassOf(hwnd) != "#32770") {
                f->found = hwnd;
                return FALSE;
            }
            return TRUE;
        }
    } f{sheet, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), &Find::Proc, reinterpret_cast<LPARAM>(&f));
    return f.found;
}

Row SheetOpenings(int openings) {
    Row row;
    row.what = std::to_string(openings) + " device sheets, 8 pages, a tab change, a hint pop-up, OK";
    int wrong = 0, noPopup = 0;
    auto once = [&] {
        bool shown = false;
        const int result = zt::RunDeviceSheet([&](HWND sheet) {
            shown = TabCtrl_GetItemCount(PropSheet_GetTabControl(sheet)) == 8;
            HWND page = zt::ShowTab(sheet, 1);
            zt::LeftClickAt(zt::CentreOf(::GetDlgItem(page, ui_ids::kHintLink[1])));
            if (HWND popup = FindPopup(sheet)) {
                zt::LeftClickAt(zt::CentreOf(popup));
                if (::IsWindow(popup) && ::IsWindowVisible(popup)) ++wrong;
            } else {
                ++noPopup;
            }
            zt::PressOk(sheet);
        });
        if (result != IDOK || !shown) ++wrong;
    };
    for (int i = 0; i < 2; ++i) once();
    row.start = soak::Take();
    for (int i = 0; i < openings; ++i) {
        once();
        ++row.done;
        if ((i + 1) % 100 == 0) std::fprintf(stderr, "soak: %d sheet openings\n", i + 1);
    }
    row.end = soak::Take();
    row.result = wrong || noPopup ? std::to_string(wrong) + " wrong openings, " + std::to_string(noPopup) +
                                        " without a pop-up"
                                  : "every opening with 8 tabs, its pop-up and IDOK";
    return row;
}

std::string Growth(long long from, long long to) {
    const long long d = to - from;
    return (d > 0 ? "+" : "") + std::to_string(d);
}

}  // namespace

int main(int argc, char** argv) {
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int hotkeys = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int sheets = argc > 3 ? std::atoi(argv[3]) : 500;
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&icc);

    std::vector<Row> rows;
    zt::RemoveIni();
    zt::ClearPorts();
    for (int d = 1; d <= 8; ++d) zt::SetPortString(d, "COM" + std::to_string(d));
    zt::WriteIni("[ZoJoystick2]\r\nbMonopoly=1\r\nSelect=3\r\nWithZOKB=0\r\nVideoOut=4\r\nIdleTime=120\r\n");
    if (cycles > 0) rows.push_back(LoadUnloadCycles(cycles));
    if (hotkeys > 0) rows.push_back(HotKeyOpenings(hotkeys));
    if (sheets > 0) rows.push_back(SheetOpenings(sheets));
    zt::RemoveIni();
    zt::ClearPorts();

    std::printf("| %-62s | %6s | %10s | %7s | %5s | %5s | %9s | %s\n", "run", "done", "heap bytes", "handles",
                "GDI", "USER", "TLS slot", "result");
    for (const Row& r : rows) {
        const std::string tls = std::to_string(r.start.tls_slot) + "->" + std::to_string(r.end.tls_slot);
        std::printf("| %-62s | %6d | %10s | %7s | %5s | %5s | %9s | %s\n", r.what.c_str(), r.done,
                    Growth(r.start.heap_bytes, r.end.heap_bytes).c_str(),
                    Growth(r.start.handles, r.end.handles).c_str(), Growth(r.start.gdi, r.end.gdi).c_str(),
                    Growth(r.start.user, r.end.user).c_str(), tls.c_str(), r.result.c_str());
    }
    return 0;
}
