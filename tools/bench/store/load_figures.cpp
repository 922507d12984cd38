// Loading: LoadLibraryA + FreeLibrary of the module against an empty DLL built and stripped as
// the module is, one that also writes the two lifecycle lines, and one that writes them and
// imports every system function the module imports (the load goal: the module's own load work
// at most 1.10 times that); and the first load in a host process that has not loaded SHELL32,
// against the same three.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "store/store_bench.h"

namespace store_bench {
namespace {

using bench::Fail;
using bench::Now;

const char kEmptyDll[] = "bench_empty.dll";
const char kEmptyLinesDll[] = "bench_empty_lines.dll";
const char kEmptyImportsDll[] = "bench_empty_imports.dll";
// The load goal is the module's own load work: against the empty DLL that writes the two lines
// and imports what the module imports. The two plainer empty DLLs show what the lines and the
// imports cost, with no goal.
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

// One first load in a fresh host process; also tells whether the load brought SHELL32 in.
double FirstLoad(const std::string& dll, int& shell32) {
    std::string out;
    const long code =
        bench::RunCaptured("\"" + bench::Beside("bench_first_load.exe") + "\" \"" + dll + "\"", out, false);
    double us = 0;
    if (code != 0 || std::sscanf(out.c_str(), "%lf %d", &us, &shell32) != 2)
        Fail("first load of %s: exit %ld, output \"%s\"", dll.c_str(), code, out.c_str());
    return us;
}

}  // namespace

void MeasureLoading(int runs) {
    std::vector<double> a, b, n;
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
        Rotate(
            runs * 4, [&] { return LoadAndFree(kModule, moduleMemory); },
            [&] { return LoadAndFree(empty, emptyMemory); }, a, b, n);
        bench::PrintFigure(
            imports ? "LoadLibraryA + FreeLibrary vs empty DLL with the lines and the module's imports"
            : lines ? "LoadLibraryA + FreeLibrary vs empty DLL writing the two lifecycle lines"
                    : "LoadLibraryA + FreeLibrary vs empty DLL (same flags and run time, stripped)",
            bench::Min(a), bench::Min(b), "us", imports ? kLoadGoal : 0);
        bench::PrintNoise(imports ? "empty (imports) vs itself, same rotation: load + unload"
                          : lines ? "empty (lines) vs itself, same rotation: load + unload"
                                  : "empty vs empty, same rotation: load + unload",
                          bench::Min(b), bench::Min(n), "us");
        if (!lines && !imports) {
            bench::PrintMemory("load + unload vs empty DLL: private bytes", moduleMemory.peak_kb,
                               emptyMemory.peak_kb, moduleMemory.kept_kb, emptyMemory.kept_kb);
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
        Rotate(
            runs > 15 ? runs : 15, [&] { return FirstLoad(modulePath, shellModule); },
            [&] { return FirstLoad(emptyPath, shellEmpty); }, a, b, n);
        bench::PrintFigure(
            imports ? "first load in a host without SHELL32 vs empty DLL with the lines and imports"
            : lines ? "first load in a host without SHELL32 vs empty DLL writing the lines"
                    : "first load in a host without SHELL32 vs empty DLL",
            bench::Min(a), bench::Min(b), "us", imports ? kLoadGoal : 0,
            shellModule ? "the load maps SHELL32" : "SHELL32 not mapped by the load");
        bench::PrintNoise(imports ? "empty (imports) vs itself, same rotation: first load"
                          : lines ? "empty (lines) vs itself, same rotation: first load"
                                  : "empty vs empty, same rotation: first load",
                          bench::Min(b), bench::Min(n), "us");
    }
}

}  // namespace store_bench
