// The module's members, found by their decorated Microsoft names (x86 or x64) as a host of that
// ABI binds them, and the check that the module read what the bare side read.
#include <cstring>

#include "store/store_bench.h"

namespace store_bench {

using bench::Fail;

Members FindMembers(HMODULE dll) {
    auto find = [dll](const char* name) {
        FARPROC p = ::GetProcAddress(dll, name);
        if (!p) Fail("%s does not export %s", kModule, name);
        return reinterpret_cast<void*>(p);
    };
    Members m;
    m.newSetting = reinterpret_cast<MemberFn>(
        find(ZO_BENCH_DECORATED("??0ZoJoystickSetting@@QAE@XZ", "??0ZoJoystickSetting@@QEAA@XZ")));
    m.deleteSetting = reinterpret_cast<MemberFn>(
        find(ZO_BENCH_DECORATED("??1ZoJoystickSetting@@QAE@XZ", "??1ZoJoystickSetting@@QEAA@XZ")));
    m.saveAll = reinterpret_cast<MemberFn>(
        find(ZO_BENCH_DECORATED("?ZoUI_Joystick_SaveData_All@ZoJoystickSetting@@IAEXXZ",
                                "?ZoUI_Joystick_SaveData_All@ZoJoystickSetting@@IEAAXXZ")));
    m.doModal = reinterpret_cast<DoModalFn>(
        find(ZO_BENCH_DECORATED("?ZoUI_Joystick_DoModal@ZoJoystickSetting@@QAEHPAUHWND__@@@Z",
                                "?ZoUI_Joystick_DoModal@ZoJoystickSetting@@QEAAHPEAUHWND__@@@Z")));
    m.newKeyboard = reinterpret_cast<MemberFn>(
        find(ZO_BENCH_DECORATED("??0ZoKeyboardData@@QAE@XZ", "??0ZoKeyboardData@@QEAA@XZ")));
    m.deleteKeyboard = reinterpret_cast<MemberFn>(
        find(ZO_BENCH_DECORATED("??1ZoKeyboardData@@QAE@XZ", "??1ZoKeyboardData@@QEAA@XZ")));
    return m;
}

void CheckDevices(const char* what, const ZoJoystickSetting& s, const Devices& d) {
    for (int i = 0; i < kDevices; ++i)
        if (std::memcmp(s.m_pSetting[i], &d.records[i], sizeof(_JoystickSetting)) != 0 ||
            s.m_bPresent[i] != d.present[i])
            Fail("%s: device %d differs between the module and the bare side", what, i + 1);
}

}  // namespace store_bench
