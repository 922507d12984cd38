// The store, the function-key table and the save, each against the bare platform's same per-key
// profile calls (bare_store.cpp): reading whole sections would be faster, but would have to
// reproduce the profile functions' parsing exactly. Every run compares the records, tables or
// file bytes of both sides.
#include <cstring>
#include <string>
#include <vector>

#include "store/store_bench.h"
#include "support/files.h"

namespace store_bench {
namespace {

using bench::Fail;
using bench::Now;

void CheckKeys(const ZoKeyboardData& k, const _FunctionKeySet (&sets)[8]) {
    if (k.m_FunctionKeySets.m_nSize != 8) Fail("function-key table of %d sets", k.m_FunctionKeySets.m_nSize);
    for (int s = 0; s < 8; ++s)
        if (std::memcmp(k.m_FunctionKeySets.m_pData[s], &sets[s], sizeof(_FunctionKeySet)) != 0)
            Fail("function-key set %d differs between the module and the bare side", s + 1);
}

// Records that differ from the sample in most fields, so that a save changes the file.
void EditedRecords(_JoystickSetting* const (&out)[kDevices]) {
    for (int i = 0; i < kDevices; ++i)
        *out[i] = {1, i % 4 + 1, i % 2, (i + 1) % 2, static_cast<unsigned>(100 + 10 * i)};
}

const char kPerKey[] = "per-key profile calls kept on purpose on both sides";
const char kPerDevice[] = "per-key profile calls and a port probe per device kept on purpose on both sides";

}  // namespace

void MeasureStoreTableAndSave(const Members& m, int givenRuns) {
    // Each of these takes 6 to 17 ms, and a minimum of 15 alternations still moved by 10 % from
    // one battery to the next on a quiet machine: four times as many cost a few seconds.
    const int runs = givenRuns * 4;
    alignas(8) unsigned char settingBytes[sizeof(ZoJoystickSetting)];
    alignas(8) unsigned char keyboardBytes[sizeof(ZoKeyboardData)];
    auto* setting = reinterpret_cast<ZoJoystickSetting*>(settingBytes);
    auto* keyboard = reinterpret_cast<ZoKeyboardData*>(keyboardBytes);
    Devices devices;
    _FunctionKeySet sets[8];
    std::vector<double> a, b;

    // 1. The store: each run compares the records that both sides read.
    auto moduleStore = [&] {
        const LONGLONG t0 = Now();
        m.newSetting(setting);
        const LONGLONG t1 = Now();
        BareStore(devices);  // untimed here: the reference the module's records are checked with
        CheckDevices("store", *setting, devices);
        const LONGLONG t2 = Now();
        m.deleteSetting(setting);
        return bench::Us(t1 - t0 + Now() - t2);
    };
    auto bareStore = [&] { return TimeUs([&] { BareStore(devices); }); };
    int presentCount = 0;
    bench::Alternate(runs, moduleStore, bareStore, a, b);
    for (int p : devices.present) presentCount += p;
    if (presentCount != kDevices) Fail("%d of %d devices present", presentCount, kDevices);
    bench::PrintFigure("store construction + destruction, 8 present devices", bench::Min(a), bench::Min(b),
                       "us", 1.05, kPerDevice);
    a.clear();
    b.clear();
    bench::Alternate(runs, bareStore, bareStore, a, b);
    bench::PrintNoise("bare vs bare: store construction", bench::Min(a), bench::Min(b), "us");

    // 2. The function-key table.
    a.clear();
    b.clear();
    auto moduleKeys = [&] {
        const LONGLONG t0 = Now();
        m.newKeyboard(keyboard);
        const LONGLONG t1 = Now();
        _FunctionKeySet reference[8];
        BareKeyboard(reference);
        CheckKeys(*keyboard, reference);
        const LONGLONG t2 = Now();
        m.deleteKeyboard(keyboard);
        return bench::Us(t1 - t0 + Now() - t2);
    };
    auto bareKeys = [&] { return TimeUs([&] { BareKeyboard(sets); }); };
    bench::Alternate(runs, moduleKeys, bareKeys, a, b);
    bench::PrintFigure("function-key table construction + destruction", bench::Min(a), bench::Min(b), "us",
                       1.05, kPerKey);
    a.clear();
    b.clear();
    bench::Alternate(runs, bareKeys, bareKeys, a, b);
    bench::PrintNoise("bare vs bare: function-key table", bench::Min(a), bench::Min(b), "us");

    // 3. The save: both sides write the same edited records over the sample file; the file
    // bytes after each must be the same.
    a.clear();
    b.clear();
    std::string savedByModule, savedByBare;
    m.newSetting(setting);
    auto moduleSave = [&] {
        zt::WriteIni(kSampleIni);
        EditedRecords(setting->m_pSetting);
        const double us = TimeUs([&] { m.saveAll(setting); });
        savedByModule = zt::ReadIni();
        return us;
    };
    auto bareSave = [&] {
        zt::WriteIni(kSampleIni);
        _JoystickSetting* live[kDevices];
        for (int i = 0; i < kDevices; ++i) live[i] = &devices.records[i];
        EditedRecords(live);
        const double us = TimeUs([&] { BareSave(devices); });
        savedByBare = zt::ReadIni();
        CheckDevices("save", *setting, devices);
        if (savedByBare != savedByModule || savedByBare == kSampleIni)
            Fail("the two saves wrote different files");
        return us;
    };
    bench::Alternate(runs, moduleSave, bareSave, a, b);
    bench::PrintFigure("ZoUI_Joystick_SaveData_All, 8 present devices", bench::Min(a), bench::Min(b), "us",
                       1.05, kPerKey);
    a.clear();
    b.clear();
    bench::Alternate(runs, bareSave, bareSave, a, b);  // checked against the module's last save
    bench::PrintNoise("bare vs bare: save", bench::Min(a), bench::Min(b), "us");
    m.deleteSetting(setting);
    zt::WriteIni(kSampleIni);
}

}  // namespace store_bench
