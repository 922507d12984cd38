// The checked save of the device sheet's OK on its own, against the bare profile writes it
// wraps, with settings files of 0.7 KB (the devices' and function keys' sections only), 1 MB
// and 10 MB (the same, then other programs' sections of a dozen keys each):
//   module: store::CheckedSave::Run with eight present devices: the lock, the file's bytes kept,
//           the file read through the profile functions before and after, the 40 writes, the
//           comparison;
//   bare:   the same 40 per-key profile writes, nothing else.
// The module's side is the code the DLL runs, linked from the module's own library (the save
// has no export of its own; inside the sheet it is measured by store_bench). Each run writes the
// file afresh, untimed, and both sides must leave the same bytes. Sides alternate; each figure
// is the minimum of the runs, with the median beside it, and the bare side against itself is the
// machine's noise.
//
//   save_bench [runs] [--force]
//
// It writes RukFKey.ini in the prefix it runs in and removes it at the end; where the file exists
// already it refuses, unless given --force.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ZOVazaRid_UI.h"
#include "bench_common.h"
#include "store/checked_save.h"
#include "support/files.h"

namespace {

using bench::Fail;
using bench::Now;

const char kIni[] = "RukFKey.ini";
constexpr int kDevices = store::kDeviceCount;

// The devices' and the function keys' sections: 0.7 KB.
const std::string kSmallFile =
    std::string(bench::kDeviceSections) +
    "[ZoFunctionKey]\r\nZO_F1=1,11,21\r\nZO_F2=2,12,22\r\nZO_F3=3,13,23\r\nZO_F4=4,14,24\r\n"
    "ZO_F5=5,15,25\r\nZO_F6=6,16,26\r\nZO_F7=7,17,27\r\nZO_F8=8,18,28\r\n"
    "[ZoFunctionKey3]\r\nZO_F2=302\r\nZO_F5=305,315\r\n"
    "[ZoFunctionKey5]\r\nZO_F1=501,511,521\r\nZO_F8=508,518,528\r\n";

// The devices' sections, then other programs' sections up to `bytes`.
std::string SampleFile(size_t bytes) { return bench::WithOtherSections(kSmallFile, bytes); }

// Records that differ from the sample in most fields, so that a save changes the file.
void EditedRecords(_JoystickSetting (&records)[kDevices]) {
    for (int i = 0; i < kDevices; ++i)
        records[i] = {1, i % 4 + 1, i % 2, (i + 1) % 2, static_cast<unsigned>(100 + 10 * i)};
}

void NormaliseForSave(_JoystickSetting& r) {
    if (r.bMonopoly == 0)
        r = {0, 1, 0, 1, 60};
    else if (r.WithZOKB != 0)
        r.IdleTime = 60;
}

// The best bare way: the five keys of each present device, one profile write each.
void BareSave(_JoystickSetting (&records)[kDevices]) {
    char section[24], value[16];
    static const char* const keys[5] = {"bMonopoly", "Select", "WithZOKB", "VideoOut", "IdleTime"};
    for (int i = 0; i < kDevices; ++i) {
        _JoystickSetting& r = records[i];
        NormaliseForSave(r);
        std::snprintf(section, sizeof section, "ZoJoystick%d", i + 1);
        const int values[5] = {r.bMonopoly, r.Select, r.WithZOKB, r.VideoOut, static_cast<int>(r.IdleTime)};
        for (int k = 0; k < 5; ++k) {
            std::snprintf(value, sizeof value, "%d", values[k]);
            ::WritePrivateProfileStringA(section, keys[k], value, kIni);
        }
    }
}

// The file as each run starts with it: written afresh and out of the profile functions' cache.
void Prepare(const std::string& file) {
    zt::WriteIni(file);
    zt::FlushIni();
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    bool force = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--force") == 0)
            force = true;
        else if ((runs = std::atoi(argv[i])) < 1) {
            std::fprintf(stderr, "usage: save_bench [runs] [--force]\n");
            return 2;
        }
    }
    if (zt::IniExists() && !force)
        Fail("%s exists already; --force replaces and then removes it", zt::IniPath().c_str());

    struct Size {
        size_t bytes;
        const char* name;
        int runs;  // times the base count: the small file's runs are short and noisy
    };
    const Size sizes[] = {{0, "0.7 KB", 8}, {1u << 20, "1 MB", 2}, {10u << 20, "10 MB", 1}};
    for (const Size& size : sizes) {
        const std::string file = SampleFile(size.bytes);
        const int n = runs * size.runs;
        std::string savedByModule, savedByBare;
        auto moduleSave = [&] {
            Prepare(file);
            _JoystickSetting records[kDevices];
            EditedRecords(records);
            _JoystickSetting* live[kDevices];
            int present[kDevices];
            for (int i = 0; i < kDevices; ++i) {
                live[i] = &records[i];
                present[i] = 1;
            }
            store::CheckedSave save;
            store::SaveFault fault;
            const LONGLONG start = Now();
            const store::SaveResult result = save.Run(live, present, fault);
            const double ms = bench::Ms(Now() - start);
            if (result != store::SaveResult::kSaved)
                Fail("%s: the checked save failed, error %lu", size.name, fault.error);
            savedByModule = zt::ReadIni();
            return ms;
        };
        auto bareSave = [&] {
            Prepare(file);
            _JoystickSetting records[kDevices];
            EditedRecords(records);
            const LONGLONG start = Now();
            BareSave(records);
            const double ms = bench::Ms(Now() - start);
            zt::FlushIni();
            savedByBare = zt::ReadIni();
            if (savedByBare != savedByModule || savedByBare == file)
                Fail("%s: the two saves wrote different files", size.name);
            return ms;
        };
        std::vector<double> a, b;
        bench::Alternate(n, moduleSave, bareSave, a, b);
        char work[128], note[64];
        std::snprintf(note, sizeof note, "%zu bytes, %d runs", file.size(), n);
        std::snprintf(work, sizeof work, "checked save alone, %s file, 8 present devices (min)", size.name);
        bench::PrintFigure(work, bench::Min(a), bench::Min(b), "ms", 1.05, note);
        std::snprintf(work, sizeof work, "  the same, median of the runs");
        bench::PrintFigure(work, bench::Median(a), bench::Median(b), "ms", 1.05);
        a.clear();
        b.clear();
        bench::Alternate(n, bareSave, bareSave, a, b);  // checked against the module's last save
        std::snprintf(work, sizeof work, "bare vs bare: save, %s file (min)", size.name);
        bench::PrintNoise(work, bench::Min(a), bench::Min(b), "ms");
        std::snprintf(work, sizeof work, "bare vs bare: save, %s file (median)", size.name);
        bench::PrintNoise(work, bench::Median(a), bench::Median(b), "ms");
    }
    zt::RemoveIni();
    return 0;
}
