// devices: the eight device records, the device sheet, the file checked against what was
// confirmed, and the records again.
#include <cstdio>
#include <string>
#include <vector>

#include "host.h"
#include "module.h"
#include "watcher.h"

namespace host {
namespace {

const char* TargetName(int select) {
    static const char* const names[] = {"Digitale Matrix", "Spot Monitor", "TV Quad", "Matrix"};
    return select >= 1 && select <= 4 ? names[select - 1] : "?";
}

void PrintDevices(const ZoJoystickSetting& s) {
    Out("device  present  bMonopoly  Select               VideoOut  WithZOKB  IdleTime\n");
    for (int i = 0; i < 8; ++i) {
        const _JoystickSetting* r = s.m_pSetting[i];
        if (!r) {
            Out("%6d  %-7s  (no record)\n", i + 1, s.m_bPresent[i] ? "yes" : "no");
            continue;
        }
        Out("%6d  %-7s  %9d  %d %-18s %8d  %8d  %8u\n", i + 1, s.m_bPresent[i] ? "yes" : "no", r->bMonopoly,
            r->Select, TargetName(r->Select), r->VideoOut, r->WithZOKB, r->IdleTime);
    }
    std::fflush(stdout);
}

std::string IniPath() {
    char dir[MAX_PATH] = "";
    ::GetWindowsDirectoryA(dir, sizeof dir);
    return std::string(dir) + "\\" + kIni;
}

void PrintPresenceHint() {
    Out("no device is present: device n (1..8) is present when the registry value Port<n> under\n"
        "  %s\n"
        "  holds 3 to 6 bytes of data, e.g. Port1 = \"COM1\" (REG_SZ)\n",
        kPortKey);
}

// What RukFKey.ini holds for the present devices, against the confirmed records, read afresh
// from the file: empty when every value is there as confirmed.
std::string FileDifferences(const ZoJoystickSetting& s) {
    ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, kIni);  // drop the profile cache
    std::string out;
    for (int i = 0; i < 8; ++i) {
        const _JoystickSetting* r = s.m_pSetting[i];
        if (!s.m_bPresent[i] || !r) continue;
        const std::string section = "ZoJoystick" + std::to_string(i + 1);
        const struct {
            const char* key;
            std::string value;
        } fields[] = {{"bMonopoly", std::to_string(r->bMonopoly)},
                      {"Select", std::to_string(r->Select)},
                      {"WithZOKB", std::to_string(r->WithZOKB)},
                      {"VideoOut", std::to_string(r->VideoOut)},
                      {"IdleTime", std::to_string(r->IdleTime)}};
        for (const auto& f : fields) {
            char text[64] = "";
            DWORD n = ::GetPrivateProfileStringA(section.c_str(), f.key, "\x01", text, sizeof text, kIni);
            if (n == 1 && text[0] == '\x01')
                out += "  [" + section + "] " + f.key + " is missing, confirmed " + f.value + "\n";
            else if (f.value != text)
                out += "  [" + section + "] " + f.key + " = " + text + ", confirmed " + f.value + "\n";
        }
    }
    return out;
}

}  // namespace

int RunDevices(const Options& o) {
    if (!o.args.empty()) return BadCommandLine("devices takes no arguments: ", o.args[0]);
    Module m;
    if (!m.Load(o.dll)) return kNoModule;
    const Module::Lifetime life = m.LifetimeOf("ZoJoystickSetting");
    auto doModal =
        m.Member<DoModalFn>(ZO_DECORATED("?ZoUI_Joystick_DoModal@ZoJoystickSetting@@QAEHPAUHWND__@@@Z",
                                         "?ZoUI_Joystick_DoModal@ZoJoystickSetting@@QEAAHPEAUHWND__@@@Z"));
    if (!m.Complete()) return kNoModule;

    alignas(8) unsigned char memory[sizeof(ZoJoystickSetting)];
    auto* store = static_cast<ZoJoystickSetting*>(life.ctor(memory));
    Out("before:\n");
    PrintDevices(*store);
    bool presentBefore = false;
    for (int present : store->m_bPresent) presentBefore = presentBefore || present;
    if (!presentBefore) {
        PrintPresenceHint();
        Out("the sheet opens without pages; close it with OK or Cancel\n");
    }
    int rc;
    int messages;
    {
        Watcher watch(o, Watcher::kSheet);
        rc = doModal(store, nullptr);
        messages = watch.messages();
    }
    bool anyPresent = false;
    for (int present : store->m_bPresent) anyPresent = anyPresent || present;
    int result;
    if (rc == IDOK && !anyPresent) {
        Out("sheet: OK (%d), no device present, nothing to save\n", rc);
        result = kDone;
    } else if (rc == IDOK) {
        std::string differences = FileDifferences(*store);
        if (differences.empty()) {
            Out("sheet: OK (%d), records saved: %s holds what was confirmed\n", rc, IniPath().c_str());
            result = kDone;
        } else {
            Out("sheet: OK (%d), but the records were NOT saved: %s does not hold what was confirmed\n%s", rc,
                IniPath().c_str(), differences.c_str());
            result = kNotSaved;
        }
    } else if (rc == IDCANCEL && messages > 0) {
        Out("not done (%d): %s could not be read or saved, and the message was answered with Cancel;\n"
            "  the records and the file are as they were\n",
            rc, IniPath().c_str());
        result = kFileFault;
    } else if (rc == IDCANCEL) {
        Out("sheet: not confirmed (%d), nothing saved\n", rc);
        result = kCancelled;
    } else {
        Out("the module refused the sheet (%d)\n", rc);
        result = kRefused;
    }
    Out("after:\n");
    PrintDevices(*store);
    life.dtor(store);
    return result;
}

}  // namespace host
