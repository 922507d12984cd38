// ZoJoystickSetting: the eight device records and present flags, read from RukFKey.ini and the
// registry by the store and edited on the device sheet.
#include <windows.h>

#include <stdlib.h>

#include "ZOVazaRid_UI.h"
#include "sheet/prop_sheet.h"
#include "store/device_present.h"
#include "store/device_settings.h"
#include "store/record_rules.h"

ZoJoystickSetting::ZoJoystickSetting() : m_pSetting{}, m_bPresent{} {
    // One block for the eight records: either all exist or, when memory is exhausted, none, and
    // then every member below treats the device as absent and leaves it alone.
    auto* records = static_cast<_JoystickSetting*>(::calloc(store::kDeviceCount, sizeof(_JoystickSetting)));
    if (records)
        for (int i = 0; i < store::kDeviceCount; ++i) m_pSetting[i] = records + i;
    ZoUI_Joystick_ReadData_All();
}

ZoJoystickSetting::~ZoJoystickSetting() {
    ::free(m_pSetting[0]);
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
    const int isPresent = store::IsDevicePresent(index);
    const _JoystickSetting r = store::ReadDevice(index);
    // out and present may be this object's own record and flag.
    *out = r;
    *present = isPresent;
    if (m_pSetting[index]) *m_pSetting[index] = r;
    m_bPresent[index] = isPresent;
    return 1;
}

void ZoJoystickSetting::ZoUI_Joystick_ReadData_All() {
    for (int i = 0; i < store::kDeviceCount; ++i)
        if (m_pSetting[i]) ZoUI_Joystick_ReadData(i, m_pSetting[i], &m_bPresent[i]);
}

void ZoJoystickSetting::ZoUI_Joystick_SaveData_All() {
    for (int i = 0; i < store::kDeviceCount; ++i) {
        // An absent device's section stays as it is in the file.
        if (m_bPresent[i] == 0 || m_pSetting[i] == nullptr) continue;
        store::SaveDevice(i, *m_pSetting[i]);
    }
}

int ZoJoystickSetting::ZoUI_Joystick_DoModal(HWND) {
    // A store without records (memory ran out when it was made) has nothing to edit or save; an
    // OK on an empty sheet would claim a save that never happened.
    if (m_pSetting[0] == nullptr) return -1;
    // The records may only be saved over the file they were read from: a file that is there but
    // could not be opened during the read gave defaults, not its settings.
    const bool readableBefore = store::SettingsFileReadable();
    ZoUI_Joystick_ReadData_All();
    const bool read = readableBefore && store::SettingsFileReadable();
    const int result = sheet::EditDevices(m_pSetting, m_bPresent);
    if (result != IDOK) return result;
    if (!read) {
        // Nothing is saved; the records show the file again where it can be read now.
        if (store::SettingsFileReadable()) ZoUI_Joystick_ReadData_All();
        return IDCANCEL;
    }
    ZoUI_Joystick_SaveData_All();
    return result;
}
