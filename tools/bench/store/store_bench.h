// What the files of the store benchmark share: the sample settings, the module's members called
// as a Microsoft-ABI host calls them, the bare platform's reading of the same settings, and the
// ways of timing. Each subject's figures are in a file of their own (store_bench.cpp lists them).
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ZOVazaRid_UI.h"
#include "bench_common.h"

namespace store_bench {

inline const char kModule[] = "ZOVazaRid_UI.dll";
inline const char kIni[] = "RukFKey.ini";
constexpr int kDevices = 8;

// Every device present: the seven devices' sections (bench_common) and the function keys.
inline const std::string kSampleIni =
    std::string(bench::kDeviceSections) +
    "[ZoFunctionKey]\r\nZO_F1=1,11,21\r\nZO_F2=2,12,22\r\nZO_F3=3,13,23\r\nZO_F4=4,14,24\r\n"
    "ZO_F5=5,15,25\r\nZO_F6=6,16,26\r\nZO_F7=7,17,27\r\nZO_F8=8,18,28\r\n"
    "[ZoFunctionKey2]\r\nZO_F1=101,111,121\r\nZO_F2=102,112,122\r\nZO_F3=103,113,123\r\n"
    "ZO_F4=104,114,124\r\nZO_F5=105,115,125\r\nZO_F6=106,116,126\r\nZO_F7=107,117,127\r\n"
    "ZO_F8=108,118,128\r\n"
    "[ZoFunctionKey3]\r\nZO_F2=302\r\nZO_F5=305,315\r\n"
    "[ZoFunctionKey5]\r\nZO_F1=501,511,521\r\nZO_F8=508,518,528\r\n";

// The module loaded by main; the bare sheet takes its templates, strings and images from it.
extern HMODULE g_dll;

// --- the module's members, found by their decorated names (module_members.cpp) ----------------

// x64 has one calling convention for members and everything else, and its decorated names say
// so (QEAA: a public member with a 64-bit this).
#if defined(_WIN64)
#define ZO_BENCH_THISCALL
#define ZO_BENCH_DECORATED(x86, x64) x64
#else
#define ZO_BENCH_THISCALL            __attribute__((thiscall))
#define ZO_BENCH_DECORATED(x86, x64) x86
#endif
typedef void*(ZO_BENCH_THISCALL* MemberFn)(void* self);
typedef int(ZO_BENCH_THISCALL* DoModalFn)(void* self, HWND parent);

struct Members {
    MemberFn newSetting, deleteSetting, saveAll, newKeyboard, deleteKeyboard;
    DoModalFn doModal;
};

Members FindMembers(HMODULE dll);

// --- the bare platform: store, table, save (bare_store.cpp) ----------------------------------

struct Devices {
    _JoystickSetting records[kDevices];
    int present[kDevices];
};
void BareStore(Devices& d);
void BareKeyboard(_FunctionKeySet (&sets)[8]);
void BareSave(Devices& d);
// Stops with an error when the module's records or present flags differ from the bare side's.
void CheckDevices(const char* what, const ZoJoystickSetting& s, const Devices& d);
// The bare platform's modal sheet of the eight pages (bare_sheet.cpp).
int BareSheet(Devices& d);

// --- timing (measure.cpp) ---------------------------------------------------------------------

template <class F>
double TimeUs(F&& f) {
    const LONGLONG start = bench::Now();
    f();
    return bench::Us(bench::Now() - start);
}
// The calling thread's CPU time, user and kernel, in milliseconds: the work of a step without
// the waits for the window server and the display, which vary with how busy the machine is.
double ThreadCpuMs();
double HeapKb();
double PrivateKb();
// Runs `module`, `bare` and `bare` again `runs` times each, in a rotation that changes which goes
// first, after one warm-up of each: the two bare series measure the machine's noise in the very
// rotation that measures the module. Each call returns what it measured.
template <class T, class Module, class Bare>
void RotateRuns(int runs, Module&& module, Bare&& bare, std::vector<T>& tm, std::vector<T>& tb,
                std::vector<T>& tn) {
    module();
    bare();
    for (int r = 0; r < runs; ++r) {
        switch (r % 3) {
        case 0:
            tm.push_back(module());
            tb.push_back(bare());
            tn.push_back(bare());
            break;
        case 1:
            tb.push_back(bare());
            tn.push_back(bare());
            tm.push_back(module());
            break;
        default:
            tn.push_back(bare());
            tm.push_back(module());
            tb.push_back(bare());
            break;
        }
    }
}
inline void Rotate(int runs, const std::function<double()>& module, const std::function<double()>& bare,
                   std::vector<double>& tm, std::vector<double>& tb, std::vector<double>& tn) {
    RotateRuns(runs, module, bare, tm, tb, tn);
}

// --- the subjects ------------------------------------------------------------------------------

// 1 to 3: the store, the function-key table and the save (store_figures.cpp).
void MeasureStoreTableAndSave(const Members& m, int runs);
// 4: the device sheet; `steps` prints where the two sides differ (sheet_figures.cpp).
void MeasureSheet(const Members& m, int runs, bool steps);
// The sheet's requests to the window server, between markers a trace shows (sheet_requests.cpp).
void MarkSheetRequests(const Members& m, int runs);
// 5 and 6: loading and unloading, and the first load (load_figures.cpp). The module must be free.
void MeasureLoading(int runs);

}  // namespace store_bench
