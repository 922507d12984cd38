// The device sheet with eight pages: opened (its re-read included), every tab shown once, OK
// until the call returned, against the bare platform's sheet, with the pages both sides showed
// and the files both saved compared at every run.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "store/store_bench.h"
#include "support/files.h"
#include "ui_ids.h"

namespace store_bench {
namespace {

using bench::Fail;
using bench::Now;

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
    std::string paints;         // paints/erases of the opening, each tab and OK
    std::vector<double> steps;  // the time of the opening, each tab and OK
};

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
    for (int h = 0; h < 2; ++h)
        s += ::IsWindowVisible(::GetDlgItem(page, ui_ids::kHintLink[h])) ? " h" : " -";
    return s;
}

std::string TabText(HWND sheet, int i) {
    char text[64] = {};
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(PropSheet_GetTabControl(sheet), TCM_GETITEMA, static_cast<WPARAM>(i),
                   reinterpret_cast<LPARAM>(&item));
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
        run.paints +=
            " " + std::to_string(watch->paints() - paints) + "/" + std::to_string(watch->erases() - erases);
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
    if (w.steps_run() != kDevices || w.destroyed() == 0)
        Fail("the sheet did not show its %d tabs and end", kDevices);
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

}  // namespace

void MeasureSheet(const Members& m, int runs, bool steps) {
    g_steps = steps;
    alignas(8) unsigned char settingBytes[sizeof(ZoJoystickSetting)];
    auto* setting = reinterpret_cast<ZoJoystickSetting*>(settingBytes);
    Devices devices;
    std::string savedByModule;
    std::vector<double> a, b;
    std::vector<double> n, modulePeak, moduleKept, barePeak, bareKept, moduleHeapPeak, moduleHeapKept,
        bareHeapPeak, bareHeapKept;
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
                std::fprintf(stderr, "  module %-60s bare %s\n",
                             i < lastModule.seen.size() ? lastModule.seen[i].c_str() : "",
                             i < lastBare.seen.size() ? lastBare.seen[i].c_str() : "");
            Fail("the two sheets showed different tabs or pages");
        }
        if (zt::ReadIni() != savedByModule) Fail("the two sheets saved different files");
        barePeak.push_back(lastBare.peak_kb);
        bareKept.push_back(lastBare.kept_kb);
        bareHeapPeak.push_back(lastBare.heap_peak_kb);
        bareHeapKept.push_back(lastBare.heap_kept_kb);
        if (g_steps) {
            std::fprintf(stderr, "paints/erases module%s | bare%s\nsteps", lastModule.paints.c_str(),
                         lastBare.paints.c_str());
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
                       "the opening re-read and the save included; per-key profile calls and the hint links' "
                       "two fonts on both sides");
    bench::PrintNoise("bare vs bare, same rotation: device sheet", bench::Min(b), bench::Min(n), "ms");
    bench::PrintMemory("device sheet, 8 pages: private bytes", bench::Min(modulePeak), bench::Min(barePeak),
                       bench::Min(moduleKept), bench::Min(bareKept));
    bench::PrintMemory("device sheet, 8 pages: heap bytes in use", bench::Min(moduleHeapPeak),
                       bench::Min(bareHeapPeak), bench::Min(moduleHeapKept), bench::Min(bareHeapKept));
}

}  // namespace store_bench
