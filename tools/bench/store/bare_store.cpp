// The best way the bare platform reads the eight records and the function-key table and saves
// the records: the same per-key profile calls the module must make, with nothing around them.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "store/store_bench.h"
#include "support/files.h"
#include "ui_ids.h"

namespace store_bench {
namespace {

// The module reads every number saturating at the int limits (the platform's integer read wraps),
// so the best bare way to the same records reads the text and converts it once.
int ReadInt(const char* section, const char* key, int fallback) {
    char fallbackText[16], text[64];
    std::snprintf(fallbackText, sizeof fallbackText, "%d", fallback);
    ::GetPrivateProfileStringA(section, key, fallbackText, text, sizeof text, kIni);
    const long long v = std::strtoll(text, nullptr, 10);
    return static_cast<int>(v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : v);
}

// Each device's presence is asked as a host's single read of that device asks it: the key
// opened, the value's length, the key closed.
bool Present(int device) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, zt::kPortKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    char name[16];
    std::snprintf(name, sizeof name, "Port%d", device + 1);
    BYTE data[6];
    DWORD size = sizeof data;
    if (::RegQueryValueExA(key, name, nullptr, nullptr, data, &size) != ERROR_SUCCESS &&
        ::GetLastError() != ERROR_MORE_DATA && size > sizeof data)
        size = 0;
    ::RegCloseKey(key);
    return size >= 3 && size <= 6;
}

// The three numbers of a value, read where they stand.
void Split(const char* text, _FunctionKeySet& set, int k) {
    int* rows[3] = {set.Value1, set.Value2, set.Value3};
    for (int n = 0; n < 3; ++n) {
        rows[n][k] = text ? std::atoi(text) : 0;
        if (text) text = std::strchr(text, ',');
        if (text) ++text;
    }
}

void Normalise(_JoystickSetting& r) {
    if (r.bMonopoly == 0)
        r = {0, 1, 0, 1, 60};
    else if (r.WithZOKB != 0)
        r.IdleTime = 60;
}

}  // namespace

void BareStore(Devices& d) {
    char section[24];
    for (int i = 0; i < kDevices; ++i) {
        d.present[i] = Present(i);
        std::snprintf(section, sizeof section, "ZoJoystick%d", i + 1);
        _JoystickSetting& r = d.records[i];
        r = {ReadInt(section, "bMonopoly", 0), 1, 0, 1, 60};
        if (r.bMonopoly == 0) continue;
        r.Select = ReadInt(section, "Select", 1);
        if (r.Select < 1 || r.Select > 4) r.Select = 1;
        r.WithZOKB = ReadInt(section, "WithZOKB", 1);
        r.VideoOut = ReadInt(section, "VideoOut", 0);
        if (r.VideoOut >= ui_ids::kTargetOutputs[r.Select]) r.VideoOut = 0;
        if (r.WithZOKB == 0) {
            const unsigned idle = static_cast<unsigned>(ReadInt(section, "IdleTime", 60));
            r.IdleTime = idle < 30 ? 30 : idle > 600 ? 600 : idle;
        }
    }
}

void BareKeyboard(_FunctionKeySet (&sets)[8]) {
    char first[260], text[260], key[8] = "ZO_F1", section[24];
    for (int k = 1; k <= 8; ++k) {
        key[4] = static_cast<char>('0' + k);
        ::GetPrivateProfileStringA("ZoFunctionKey", key, "0", first, sizeof first, kIni);
        Split(first, sets[0], k - 1);
        for (int s = 2; s <= 8; ++s) {
            std::snprintf(section, sizeof section, "ZoFunctionKey%d", s);
            ::GetPrivateProfileStringA(section, key, first, text, sizeof text, kIni);
            Split(text, sets[s - 1], k - 1);
        }
    }
}

void BareSave(Devices& d) {
    char section[24], value[16];
    for (int i = 0; i < kDevices; ++i) {
        if (!d.present[i]) continue;
        _JoystickSetting& r = d.records[i];
        Normalise(r);
        std::snprintf(section, sizeof section, "ZoJoystick%d", i + 1);
        const int values[5] = {r.bMonopoly, r.Select, r.WithZOKB, r.VideoOut, static_cast<int>(r.IdleTime)};
        static const char* const keys[5] = {"bMonopoly", "Select", "WithZOKB", "VideoOut", "IdleTime"};
        for (int k = 0; k < 5; ++k) {
            std::snprintf(value, sizeof value, "%d", values[k]);
            ::WritePrivateProfileStringA(section, keys[k], value, kIni);
        }
    }
}

}  // namespace store_bench
