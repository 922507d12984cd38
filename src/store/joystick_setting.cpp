// ZoJoystickSetting: the eight device records in RukFKey.ini and their present flags.
// ZoUI_Joystick_DoModal lives with the device sheet.
#include <windows.h>

#include <cstdio>
#include <new>

#include "ZOVazaRid_UI.h"
#include "store/device_present.h"
#include "store/profile_file.h"
#include "store/record_rules.h"

namespace {

struct SectionName {
    explicit SectionName(int index) { std::snprintf(text, sizeof text, "ZoJoystick%d", index + 1); }
    char text[24];
};

int ReadInt(const SectionName& section, const char* key, int fallback) {
    return static_cast<int>(::GetPrivateProfileIntA(section.text, key, fallback, store::kProfileFile));
}

void WriteInt(const SectionName& section, const char* key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    ::WritePrivateProfileStringA(section.text, key, text, store::kProfileFile);
}

// Keys are read in their file order; keys that the record's state makes irrelevant are not read.
_JoystickSetting ReadRecord(const SectionName& section) {
    _JoystickSetting r{};
    r.bMonopoly = ReadInt(section, "bMonopoly", 0);
    if (r.bMonopoly == 0) {
        store::SetFixedValues(r);
        return r;
    }
    r.Select = store::CorrectedSelect(ReadInt(section, "Select", store::kDefaultSelect));
    r.WithZOKB = ReadInt(section, "WithZOKB", store::kDefaultWithZOKB);
    r.VideoOut = store::CorrectedVideoOut(ReadInt(section, "VideoOut", 0), r.Select);
    r.IdleTime = r.WithZOKB != 0
                     ? store::kDefaultIdleTime
                     : store::CorrectedIdleTime(::GetPrivateProfileIntA(
                           section.text, "IdleTime", store::kDefaultIdleTime, store::kProfileFile));
    return r;
}

}  // namespace

ZoJoystickSetting::ZoJoystickSetting() : m_pSetting{}, m_bPresent{} {
    // One block for the eight records: either all exist or, when memory is exhausted, none, and
    // then every member below treats the device as absent and leaves it alone.
    _JoystickSetting* records = new (std::nothrow) _JoystickSetting[store::kDeviceCount]();
    if (records)
        for (int i = 0; i < store::kDeviceCount; ++i) m_pSetting[i] = records + i;
    ZoUI_Joystick_ReadData_All();
}

ZoJoystickSetting::~ZoJoystickSetting() {
    delete[] m_pSetting[0];
    // The host owns the storage and may look at it, or destroy it a second time, after this
    // returns. The compiler drops plain stores into an object whose life ends here, so the null
    // pointers are written as volatile stores.
    for (auto& p : m_pSetting) *static_cast<_JoystickSetting* volatile*>(&p) = nullptr;
}

ZoJoystickSetting& ZoJoystickSetting::operator=(const ZoJoystickSetting& other) {
    if (this == &other) return *this;
    for (int i = 0; i < store::kDeviceCount; ++i) {
        if (m_pSetting[i] && other.m_pSetting[i]) *m_pSetting[i] = *other.m_pSetting[i];
        m_bPresent[i] = other.m_bPresent[i];
    }
    return *this;
}

int ZoJoystickSetting::ZoUI_Joystick_ReadData(int index, _JoystickSetting* out, int* present) {
    // An index outside the eight records or a missing flag would write outside the object.
    if (out == nullptr || present == nullptr || index < 0 || index >= store::kDeviceCount) return 0;
    try {
        const int isPresent = store::IsDevicePresent(index);
        const _JoystickSetting r = ReadRecord(SectionName(index));
        // out and present may be this object's own record and flag.
        *out = r;
        *present = isPresent;
        if (m_pSetting[index]) *m_pSetting[index] = r;
        m_bPresent[index] = isPresent;
        return 1;
    } catch (...) {
        return 0;
    }
}

void ZoJoystickSetting::ZoUI_Joystick_ReadData_All() {
    for (int i = 0; i < store::kDeviceCount; ++i)
        ZoUI_Joystick_ReadData(i, m_pSetting[i], &m_bPresent[i]);
}

void ZoJoystickSetting::ZoUI_Joystick_SaveData_All() {
    try {
        for (int i = 0; i < store::kDeviceCount; ++i) {
            // An absent device's section stays as it is in the file.
            if (m_bPresent[i] == 0 || m_pSetting[i] == nullptr) continue;
            _JoystickSetting& r = *m_pSetting[i];
            store::NormaliseForSave(r);
            const SectionName section(i);
            WriteInt(section, "bMonopoly", r.bMonopoly);
            WriteInt(section, "Select", r.Select);
            WriteInt(section, "WithZOKB", r.WithZOKB);
            WriteInt(section, "VideoOut", r.VideoOut);
            WriteInt(section, "IdleTime", static_cast<int>(r.IdleTime));
        }
    } catch (...) {
    }
}
