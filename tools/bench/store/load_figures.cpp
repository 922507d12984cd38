// Loading: LoadLibraryA + FreeLibrary of the module against an empty DLL built and stripped as
// the module is, one that also writes the two lifecycle lines, and one that writes them and
// imports every system function the module imports (the load goal: the module's own load work
// at most 1.10 times that); and the first load in a host process that has not loaded SHELL32,
// against the same three.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "store/store_bench.h"

namespace store_bench {
namespace {

using bench::Fail;
using bench::Now;

// The empty DLLs a load is compared with: how the table names each, and whether the load goal
// holds against it. The load goal is the module's own load work: against the empty DLL that
// writes the two lines and imports what the module imports. The two plainer empty DLLs show what
// the lines and the imports cost, with no goal.
struct EmptyDll {
    const char* file;
    const char* against;  // "<work> vs ..."
    const char* itself;   // its noise: "... vs itself"
    bool goal;
};
const EmptyDll kEmptyDlls[] = {
    {"bench_empty.dll", "empty DLL (same flags and run time, stripped)", "empty", false},
    {"bench_empty_lines.dll", "empty DLL writing the two lifecycle lines", "empty (lines)", false},
    {"bench_empty_imports.dll", "empty DLL with the lines and the module's imports", "empty (imports)", true},
};
const double kLoadGoal = 1.10;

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

// One first load in a fresh host process; also tells whether the load brought SHELL32 in. The
// program's own refusals (exit 2 to 4) and a figure it cannot read end the benchmark. A process
// that could not be started or ended without a word (exit -1, seen once in a long x64 run under
// Wine) is run again, twice at most, and the retry is reported: the figure keeps its runs.
double FirstLoad(const std::string& dll, int& shell32) {
    const std::string command = "\"" + bench::Beside("bench_first_load.exe") + "\" \"" + dll + "\"";
    for (int attempt = 1;; ++attempt) {
        std::string out;
        const long code = bench::RunCaptured(command, out, false);
        const DWORD error = ::GetLastError();  // CreateProcessA's, when the process never started
        double us = 0;
        if (code == 0 && std::sscanf(out.c_str(), "%lf %d", &us, &shell32) == 2) return us;
        const bool refused = code == 0 || (code >= 2 && code <= 4) || !out.empty();
        if (refused || attempt == 3)
            Fail("first load of %s: exit %ld, output \"%s\"", dll.c_str(), code, out.c_str());
        std::fprintf(
            stderr, "first load of %s: exit %ld without output (last error %lu); that process is run again\n",
            dll.c_str(), code, static_cast<unsigned long>(error));
    }
}

// One way of loading, timed for a DLL given by its name or path: how many runs, what the table
// calls it, and what it found out about the module's loads (a remark of the figure).
struct Loading {
    const char* work;
    const char* noise;
    int runs;
    std::function<double(const std::string& dll, bool module)> time;
    std::function<std::string()> remark;
};

// The module against each empty DLL in turn, the minimum and the median of `loading.runs` each,
// with the empty DLL against itself in the same rotation.
void CompareWithEmptyDlls(const Loading& loading, const std::function<std::string(const char*)>& name) {
    for (const EmptyDll& empty : kEmptyDlls) {
        std::vector<double> a, b, n;
        const std::string module = name(kModule), other = name(empty.file);
        Rotate(
            loading.runs, [&] { return loading.time(module, true); },
            [&] { return loading.time(other, false); }, a, b, n);
        const double goal = empty.goal ? kLoadGoal : 0;
        const std::string work = std::string(loading.work) + " vs " + empty.against;
        const std::string remark = loading.remark ? loading.remark() : std::string();
        bench::PrintFigure((work + " (min)").c_str(), bench::Min(a), bench::Min(b), "us", goal,
                           remark.c_str());
        bench::PrintFigure("  the same, median of the runs", bench::Median(a), bench::Median(b), "us", goal);
        const std::string noise = std::string(empty.itself) + " vs itself, same rotation: " + loading.noise;
        bench::PrintNoise((noise + " (min)").c_str(), bench::Min(b), bench::Min(n), "us");
        bench::PrintNoise((noise + " (median)").c_str(), bench::Median(b), bench::Median(n), "us");
    }
}

}  // namespace

void MeasureLoading(int runs) {
    if (::GetModuleHandleA(kModule)) Fail("%s stays loaded after FreeLibrary", kModule);
    // 5. Load and unload, in this process (only meaningful where freeing really unloads); the
    // memory against the plain empty DLL.
    std::map<std::string, LoadMemory> memory;  // by DLL, over all its loads
    CompareWithEmptyDlls(
        {"LoadLibraryA + FreeLibrary", "load + unload", runs * 4,
         [&](const std::string& dll, bool) { return LoadAndFree(dll.c_str(), memory[dll]); }, nullptr},
        [](const char* dll) { return std::string(dll); });
    const LoadMemory& module = memory[kModule];
    const LoadMemory& empty = memory[kEmptyDlls[0].file];
    bench::PrintMemory("load + unload vs empty DLL: private bytes", module.peak_kb, empty.peak_kb,
                       module.kept_kb, empty.kept_kb);
    bench::PrintMemory("load + unload vs empty DLL: heap bytes in use", module.heap_peak_kb,
                       empty.heap_peak_kb, module.heap_kept_kb, empty.heap_kept_kb);

    // 6. The first load in a host without SHELL32, one process per load.
    int shell32 = 0;
    CompareWithEmptyDlls(
        {"first load in a host without SHELL32", "first load", runs > 15 ? runs : 15,
         [&](const std::string& dll, bool module) {
             int mapped = 0;
             const double us = FirstLoad(dll, mapped);
             if (module) shell32 |= mapped;
             return us;
         },
         [&] { return std::string(shell32 ? "the load maps SHELL32" : "SHELL32 not mapped by the load"); }},
        [](const char* dll) { return bench::Beside(dll); });
}

}  // namespace store_bench
