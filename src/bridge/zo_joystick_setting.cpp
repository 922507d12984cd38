// ZoJoystickSetting: the eight device records and present flags, read from RukFKey.ini and the
// registry by the store and edited on the device sheet.
#include <windows.h>

#include <stdlib.h>

#include "ZOVazaRid_UI.h"
#include "sheet/prop_sheet.h"
#include "store/device_present.h"
#include "sheet/file_message.h"
#include "store/checked_save.h"
#include "store/device_settings.h"
#include "store/settings_file.h"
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

namespace {

// The eight records and present flags at one moment, to give a call that changed nothing back
// what it found.
class Snapshot {
public:
    explicit Snapshot(const ZoJoystickSetting& s) {
        for (int i = 0; i < store::kDeviceCount; ++i) {
            if (s.m_pSetting[i]) m_records[i] = *s.m_pSetting[i];
            m_present[i] = s.m_bPresent[i];
        }
    }
    void Restore(ZoJoystickSetting& s) const {
        for (int i = 0; i < store::kDeviceCount; ++i) {
            if (s.m_pSetting[i]) *s.m_pSetting[i] = m_records[i];
            s.m_bPresent[i] = m_present[i];
        }
    }

private:
    _JoystickSetting m_records[store::kDeviceCount] = {};
    int m_present[store::kDeviceCount] = {};
};

}  // namespace

int ZoJoystickSetting::ZoUI_Joystick_DoModal(HWND) {
    // A store without records (memory ran out when it was made) has nothing to edit or save; an
    // OK on an empty sheet would claim a save that never happened.
    if (m_pSetting[0] == nullptr) return -1;
    const Snapshot asCalled(*this);
    // A file that is there but cannot be read gives defaults, not its settings: no page may show
    // them. Held open while it is read, it cannot be taken away in the middle.
    for (;;) {
        DWORD fault;
        {
            const store::SettingsFileReader reader;
            fault = reader.fault();
            if (fault == 0) ZoUI_Joystick_ReadData_All();
        }
        if (fault == 0) break;
        if (!sheet::AskRetry(sheet::FileFault::kNotRead, fault)) {
            asCalled.Restore(*this);
            return IDCANCEL;
        }
    }
    const Snapshot asRead(*this);
    const int result = sheet::EditDevices(m_pSetting, m_bPresent);
    if (result != IDOK) return result;
    // IDOK only once the confirmed records are on disk; a save given up leaves the file and the
    // records as they were before the sheet.
    store::CheckedSave save;
    for (;;) {
        store::SaveFault fault;
        const store::SaveResult saved = save.Run(m_pSetting, m_bPresent, fault);
        if (saved == store::SaveResult::kSaved) return IDOK;
        if (saved == store::SaveResult::kNoMemory) {
            asRead.Restore(*this);
            return -1;
        }
        if (!sheet::AskRetry(fault.restored ? sheet::FileFault::kNotSaved : sheet::FileFault::kNotUndone,
                             fault.error)) {
            save.Undo();
            asRead.Restore(*this);
            return IDCANCEL;
        }
    }
}
