#include "store/device_settings.h"

#include <windows.h>

#include "base/number.h"
#include "base/text.h"
#include "store/profile_file.h"
#include "store/record_rules.h"

namespace store {

namespace {

// Every number is read as text and converted by the module's one number reader. A value beyond
// the int range then saturates; the platform's own integer read would wrap it. A key whose value
// is empty or only blanks gives its default, as the platform's integer read does. (The profile
// functions return "" for such a key, not the default text.)
int ReadInt(const SectionName& section, const char* key, int fallback) {
    char value[64];
    ::GetPrivateProfileStringA(section.text, key, base::Decimal(fallback).c_str(), value, sizeof value,
                               kProfileFile);
    value[sizeof value - 1] = '\0';
    const char* p = value;
    while (base::IsBlank(*p)) ++p;
    return *p == '\0' ? fallback : base::ReadInt(value);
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
    r.IdleTime = r.WithZOKB != 0 ? kDefaultIdleTime
                                 : CorrectedIdleTime(static_cast<unsigned>(
                                       ReadInt(section, "IdleTime", static_cast<int>(kDefaultIdleTime))));
    return r;
}

bool SaveDevice(int index, _JoystickSetting& r) {
    NormaliseForSave(r);
    const SectionName section(index);
    SavedKey keys[kSavedKeyCount];
    SavedKeys(r, keys);
    for (const SavedKey& key : keys)
        if (!::WritePrivateProfileStringA(section.text, key.name, base::Decimal(key.value).c_str(),
                                          kProfileFile))
            return false;
    return true;
}

}  // namespace store
