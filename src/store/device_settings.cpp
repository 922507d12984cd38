#include "store/device_settings.h"

#include <windows.h>

#include <string.h>

#include "store/profile_file.h"
#include "store/record_rules.h"
#include "base/number.h"
#include "base/text.h"

namespace store {
namespace {

struct SectionName {
    explicit SectionName(int index) {
        ::strcpy(text, "ZoJoystick");
        ::strcat(text, base::Decimal(index + 1).c_str());
    }
    char text[24];
};

// Every number is read as text and converted by the module's one number reader, so that a value
// beyond the int range saturates instead of wrapping as the platform's integer read does. A key
// whose value is empty or only blanks gives its default, as that integer read gives it: the
// profile functions hand out "" for such a key, not the default text.
int ReadInt(const SectionName& section, const char* key, int fallback) {
    char value[64];
    ::GetPrivateProfileStringA(section.text, key, base::Decimal(fallback).c_str(), value, sizeof value,
                               kProfileFile);
    value[sizeof value - 1] = '\0';
    const char* p = value;
    while (base::IsBlank(*p)) ++p;
    return *p == '\0' ? fallback : base::ReadInt(value);
}

void WriteInt(const SectionName& section, const char* key, int value) {
    ::WritePrivateProfileStringA(section.text, key, base::Decimal(value).c_str(), kProfileFile);
}

}  // namespace

_JoystickSetting ReadDevice(int index) {
    const SectionName section(index);
    _JoystickSetting r{};
    r.bMonopoly = ReadInt(section, "bMonopoly", 0);
    if (r.bMonopoly == 0) {
        SetFixedValues(r);
        return r;
    }
    r.Select = CorrectedSelect(ReadInt(section, "Select", kDefaultSelect));
    r.WithZOKB = ReadInt(section, "WithZOKB", kDefaultWithZOKB);
    r.VideoOut = CorrectedVideoOut(ReadInt(section, "VideoOut", 0), r.Select);
    r.IdleTime = r.WithZOKB != 0
                     ? kDefaultIdleTime
                     : CorrectedIdleTime(static_cast<unsigned>(
                           ReadInt(section, "IdleTime", static_cast<int>(kDefaultIdleTime))));
    return r;
}

void SaveDevice(int index, _JoystickSetting& r) {
    NormaliseForSave(r);
    const SectionName section(index);
    WriteInt(section, "bMonopoly", r.bMonopoly);
    WriteInt(section, "Select", r.Select);
    WriteInt(section, "WithZOKB", r.WithZOKB);
    WriteInt(section, "VideoOut", r.VideoOut);
    WriteInt(section, "IdleTime", static_cast<int>(r.IdleTime));
}

bool SettingsFileReadable() {
    // Where the profile functions keep a bare file name: the Windows directory.
    char path[MAX_PATH];
    const UINT n = ::GetWindowsDirectoryA(path, MAX_PATH);
    if (n == 0 || n + 1 + sizeof kProfileFile > MAX_PATH) return true;
    path[n] = '\\';
    ::memcpy(path + n + 1, kProfileFile, sizeof kProfileFile);
    HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
        return true;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace store
