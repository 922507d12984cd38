// The device sheet with eight pages: opened (its re-read included), every tab shown once, OK
// until the call returned, against the bare platform's sheet, with the pages both sides showed
// and the files both saved compared at every run; with a settings file of the devices' and
// function keys' sections alone and with one of 1 MB. Each step is timed from its input to its
// last paint: the quiet that the watch waits for before the next step (40 ms, as long as a third
// of the sheet's time on the clock) is in neither side's figure. Under Wine a step's time on the
// clock also waits for the window server and the display, whose wake-ups vary by a factor of up
// to three with how busy the machine is; the CPU time of the sheet's thread over the same steps
// is the second figure, which such waits do not move.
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

// The sheet's goal against the bare sheet, on the minimum and on the median.
const double kSheetGoal = 1.03;

// What a side's sheet shows, page by page, read between the timed steps: the tabs, and of each
// page the dedicated box, the checked target, the target lists' sizes and selections, the mode.
struct SheetRun {
    double work_ms = 0;
    // The sheet's thread's CPU time over the same steps (each up to the next, so with the quiet
    // that tells its end, whose timer ticks cost next to nothing).
    double cpu_ms = 0;
    // Private bytes the process held above what it held before the call: the most seen while
    // the sheet was open, and what was left when the call had returned.
    double peak_kb = 0, kept_kb = 0;
    // The same for the bytes in use in the process's heaps, which show what a page of private
    // memory hides.
    double heap_peak_kb = 0, heap_kept_kb = 0;
    std::vector<std::string> seen;
    std::string paints;         // paints/erases of the opening, each tab and OK
    std::vector<double> steps;  // the time of the opening, each tab and OK
    std::vector<double> cpu;    // their CPU time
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
    double cpuMark = 0;
    int tab = 0;
    double peak = 0, heapPeak = 0;
    int paints = 0, erases = 0;
    std::vector<bench::ModalWatch::Step> steps;
    bench::ModalWatch* watch = nullptr;
    auto account = [&] {
        const LONGLONG end = watch->settled_paint();
        if (end > mark) run.work_ms += bench::Ms(end - mark);
        run.steps.push_back(end > mark ? bench::Ms(end - mark) : 0);
        run.cpu.push_back(ThreadCpuMs() - cpuMark);
        run.cpu_ms += run.cpu.back();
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
            cpuMark = ThreadCpuMs();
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
    cpuMark = ThreadCpuMs();
    mark = Now();
    const int result = call();
    const LONGLONG returned = Now();
    run.cpu.push_back(ThreadCpuMs() - cpuMark);
    run.cpu_ms += run.cpu.back();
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

// One field of every run of a series.
std::vector<double> Each(const std::vector<SheetRun>& runs, double SheetRun::*field) {
    std::vector<double> v;
    for (const SheetRun& r : runs) v.push_back(r.*field);
    return v;
}

// One file size: the module's sheet and the bare one, each run starting from `file`.
void MeasureSheetWith(const Members& m, const std::string& file, int runs) {
    alignas(8) unsigned char settingBytes[sizeof(ZoJoystickSetting)];
    auto* setting = reinterpret_cast<ZoJoystickSetting*>(settingBytes);
    Devices devices;
    std::string savedByModule;
    std::vector<SheetRun> a, b, n;
    SheetRun lastModule;
    auto moduleSheet = [&] {
        zt::WriteIni(file);
        m.newSetting(setting);
        lastModule = RunSheet([&] { return m.doModal(setting, nullptr); });
        BareStore(devices);
        CheckDevices("sheet", *setting, devices);
        m.deleteSetting(setting);
        savedByModule = zt::ReadIni();
        return lastModule;
    };
    auto bareSheet = [&] {
        zt::WriteIni(file);
        SheetRun bare = RunSheet([&] { return BareSheet(devices); });
        if (bare.seen != lastModule.seen) {
            for (size_t i = 0; i < bare.seen.size() || i < lastModule.seen.size(); ++i)
                std::fprintf(stderr, "  module %-60s bare %s\n",
                             i < lastModule.seen.size() ? lastModule.seen[i].c_str() : "",
                             i < bare.seen.size() ? bare.seen[i].c_str() : "");
            Fail("the two sheets showed different tabs or pages");
        }
        if (zt::ReadIni() != savedByModule) Fail("the two sheets saved different files");
        if (g_steps) {
            std::fprintf(stderr, "paints/erases module%s | bare%s\nsteps", lastModule.paints.c_str(),
                         bare.paints.c_str());
            for (size_t i = 0; i < lastModule.steps.size() && i < bare.steps.size(); ++i)
                std::fprintf(stderr, " %.1f/%.1f", lastModule.steps[i], bare.steps[i]);
            std::fprintf(stderr, "\ncpu  ");
            for (size_t i = 0; i < lastModule.cpu.size() && i < bare.cpu.size(); ++i)
                std::fprintf(stderr, " %.1f/%.1f", lastModule.cpu[i], bare.cpu[i]);
            std::fprintf(stderr, "\n");
        }
        return bare;
    };
    RotateRuns(runs, moduleSheet, bareSheet, a, b, n);

    char size[32], work[160], note[160];
    if (file.size() >= (1u << 20))
        std::snprintf(size, sizeof size, "%.0f MB", static_cast<double>(file.size()) / (1u << 20));
    else
        std::snprintf(size, sizeof size, "%.1f KB", static_cast<double>(file.size()) / 1024);
    struct Figure {
        double SheetRun::*field;
        const char* what;
        const char* note;
    };
    const Figure figures[] = {
        {&SheetRun::work_ms, "open, each tab, OK",
         "each step from its input to its last paint, OK until DoModal returned"},
        {&SheetRun::cpu_ms, "the same steps, CPU time of the sheet's thread",
         "without the waits for the window server and the display"},
    };
    for (const Figure& f : figures) {
        const std::vector<double> tm = Each(a, f.field), tb = Each(b, f.field), tn = Each(n, f.field);
        std::snprintf(work, sizeof work, "device sheet, 8 pages, %s file: %s (min)", size, f.what);
        std::snprintf(note, sizeof note, "%zu bytes, %d runs; %s", file.size(), runs, f.note);
        bench::PrintFigure(work, bench::Min(tm), bench::Min(tb), "ms", kSheetGoal, note);
        bench::PrintFigure("  the same, median of the runs", bench::Median(tm), bench::Median(tb), "ms",
                           kSheetGoal);
        std::snprintf(work, sizeof work, "bare vs bare, same rotation: device sheet, %s file, %s (min)", size,
                      f.what);
        bench::PrintNoise(work, bench::Min(tb), bench::Min(tn), "ms");
        std::snprintf(work, sizeof work, "bare vs bare, same rotation: device sheet, %s file, %s (median)",
                      size, f.what);
        bench::PrintNoise(work, bench::Median(tb), bench::Median(tn), "ms");
    }
    std::snprintf(work, sizeof work, "device sheet, 8 pages, %s file: private bytes", size);
    bench::PrintMemory(work, bench::Min(Each(a, &SheetRun::peak_kb)), bench::Min(Each(b, &SheetRun::peak_kb)),
                       bench::Min(Each(a, &SheetRun::kept_kb)), bench::Min(Each(b, &SheetRun::kept_kb)));
    std::snprintf(work, sizeof work, "device sheet, 8 pages, %s file: heap bytes in use", size);
    bench::PrintMemory(
        work, bench::Min(Each(a, &SheetRun::heap_peak_kb)), bench::Min(Each(b, &SheetRun::heap_peak_kb)),
        bench::Min(Each(a, &SheetRun::heap_kept_kb)), bench::Min(Each(b, &SheetRun::heap_kept_kb)));
}

}  // namespace

void MeasureSheet(const Members& m, int runs, bool steps) {
    g_steps = steps;
    // The devices' and function keys' sections alone, and the same among other programs'
    // sections, where reading the file and the checked save's passes over it show.
    const std::string files[] = {kSampleIni, bench::WithOtherSections(kSampleIni, 1u << 20)};
    // A tab's step takes one of two times under Wine (about 63 or 80 ms here, on either side), and
    // a run's steps mostly fall in the same band, so the sum of a sheet's steps comes in bands:
    // with 15 runs a side the small file's median moved by up to 6 % between batteries. So it runs
    // twice as often, up to 40 times (30 under scripts/bench); at 1 MB the file's work outweighs
    // the bands, and up to 20 runs do.
    MeasureSheetWith(m, files[0], std::min(2 * runs, 40));
    MeasureSheetWith(m, files[1], std::min(runs, 20));
}

}  // namespace store_bench
