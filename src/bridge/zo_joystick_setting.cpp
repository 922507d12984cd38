// ZoJoystickSetting: the eight device records and their present flags. The store reads them from
// RukFKey.ini and the registry; the operator edits them on the device sheet.
#include <windows.h>
#include <stddef.h>
#include <stdlib.h>

#include "ZOVazaRid_UI.h"
#include "sheet/file_message.h"
#include "sheet/prop_sheet.h"
#include "store/checked_save.h"
#include "store/device_present.h"
#include "store/device_settings.h"
#include "store/record_rules.h"
#include "store/settings_file.h"

namespace {

// The object's eight records in one block. After them comes what the module keeps about them
// outside the public layout: which records did not come from the file.
struct RecordBlock {
    _JoystickSetting records[store::kDeviceCount];
    unsigned notFromFile;  // bit i set: record i holds defaults, because the file could not be read
    bool lastReadFailed;   // the last read found a file it could not open
};
static_assert(offsetof(RecordBlock, records) == 0, "m_pSetting[0] is the block");

RecordBlock* BlockOf(const ZoJoystickSetting& s) { return reinterpret_cast<RecordBlock*>(s.m_pSetting[0]); }

constexpr unsigned kAllDevices = (1u << store::kDeviceCount) - 1;

// If the last read found the file held by another program, do not wait for it again. A host that
// reads one device after another is then held up only once.
bool Waits(const ZoJoystickSetting& s) {
    const RecordBlock* block = BlockOf(s);
    return block == nullptr || !block->lastReadFailed;
}

DWORD Noted(ZoJoystickSetting& s, DWORD fault) {
    if (RecordBlock* block = BlockOf(s)) block->lastReadFailed = fault != 0;
    return fault;
}

// Reads device `index` from the file (the caller holds it open) and from the registry.
void ReadHeld(ZoJoystickSetting& s, int index, _JoystickSetting* out, int* present) {
    const int isPresent = store::IsDevicePresent(index);
    const _JoystickSetting r = store::ReadDevice(index);
    // `out` and `present` may point at this object's own record and flag, so read both first.
    *out = r;
    *present = isPresent;
    if (s.m_pSetting[index]) *s.m_pSetting[index] = r;
    s.m_bPresent[index] = isPresent;
    if (RecordBlock* b = BlockOf(s)) b->notFromFile &= ~(1u << index);
}

void ReadAllHeld(ZoJoystickSetting& s) {
    for (int i = 0; i < store::kDeviceCount; ++i)
        if (s.m_pSetting[i]) ReadHeld(s, i, s.m_pSetting[i], &s.m_bPresent[i]);
}

}  // namespace

ZoJoystickSetting::ZoJoystickSetting() : m_pSetting{}, m_bPresent{} {
    // One block for the eight records: either all of them exist or none does. Without them
    // (memory ran out), every member below treats the devices as absent and leaves them alone.
    auto* block = static_cast<RecordBlock*>(::calloc(1, sizeof(RecordBlock)));
    if (block) {
        for (int i = 0; i < store::kDeviceCount; ++i) {
            store::SetFixedValues(block->records[i]);
            m_pSetting[i] = block->records + i;
        }
        // Until a read finds the file, the records hold defaults, not the operator's settings.
        block->notFromFile = kAllDevices;
    }
    ZoUI_Joystick_ReadData_All();
}

ZoJoystickSetting::~ZoJoystickSetting() {
    ::free(m_pSetting[0]);
    // The host owns the storage. It may look at it, or destroy the object a second time, after
    // this returns. The compiler drops plain stores to an object whose life ends here, so the
    // null pointers are written as volatile stores.
    for (auto& p : m_pSetting) *static_cast<_JoystickSetting* volatile*>(&p) = nullptr;
}

ZoJoystickSetting& ZoJoystickSetting::operator=(const ZoJoystickSetting& other) {
    if (this == &other) return *this;
    for (int i = 0; i < store::kDeviceCount; ++i) {
        if (m_pSetting[i] && other.m_pSetting[i]) *m_pSetting[i] = *other.m_pSetting[i];
        m_bPresent[i] = other.m_bPresent[i];
    }
    RecordBlock* mine = BlockOf(*this);
    const RecordBlock* theirs = BlockOf(other);
    if (mine && theirs) mine->notFromFile = theirs->notFromFile;
    return *this;
}

int ZoJoystickSetting::ZoUI_Joystick_ReadData(int index, _JoystickSetting* out, int* present) {
    // Refuse an index outside the eight records or a null pointer: either would write to memory
    // that is not ours.
    if (out == nullptr || present == nullptr || index < 0 || index >= store::kDeviceCount) return 0;
    // A file that exists but cannot be read would give defaults, not the operator's settings.
    const store::SettingsFileReader reader(Waits(*this));
    if (Noted(*this, reader.fault()) != 0) return 0;
    ReadHeld(*this, index, out, present);
    return 1;
}

void ZoJoystickSetting::ZoUI_Joystick_ReadData_All() {
    if (m_pSetting[0] == nullptr) return;
    const store::SettingsFileReader reader(Waits(*this));
    if (Noted(*this, reader.fault()) == 0) {
        ReadAllHeld(*this);
        return;
    }
    // The records stay as they were. The registry still tells which devices are there.
    for (int i = 0; i < store::kDeviceCount; ++i) m_bPresent[i] = store::IsDevicePresent(i);
}

void ZoJoystickSetting::ZoUI_Joystick_SaveData_All() {
    if (m_pSetting[0] == nullptr) return;
    // Defaults must never overwrite the operator's settings. If a present device's record did not
    // come from the file, nothing is written.
    for (int i = 0; i < store::kDeviceCount; ++i)
        if (m_bPresent[i] != 0 && (BlockOf(*this)->notFromFile & (1u << i)) != 0) return;
    wchar_t path[store::kSettingsPathRoom];
    store::SettingsLock lock;
    if (!store::SettingsFilePath(path) || lock.Take(path) != 0) return;
    for (int i = 0; i < store::kDeviceCount; ++i) {
        // An absent device's section stays as it is in the file.
        if (m_bPresent[i] == 0 || m_pSetting[i] == nullptr) continue;
        store::SaveDevice(i, *m_pSetting[i]);
    }
}

namespace {

// The eight records and present flags at one moment. A call that ends without a change puts
// them back as it found them.
class Snapshot {
public:
    explicit Snapshot(const ZoJoystickSetting& s) {
        for (int i = 0; i < store::kDeviceCount; ++i) {
            if (s.m_pSetting[i]) m_records[i] = *s.m_pSetting[i];
            m_bPresent[i] = s.m_bPresent[i];
        }
    }
    void Restore(ZoJoystickSetting& s) const {
        for (int i = 0; i < store::kDeviceCount; ++i) {
            if (s.m_pSetting[i]) *s.m_pSetting[i] = m_records[i];
            s.m_bPresent[i] = m_bPresent[i];
        }
    }

private:
    _JoystickSetting m_records[store::kDeviceCount] = {};
    int m_bPresent[store::kDeviceCount] = {};
};

}  // namespace

int ZoJoystickSetting::ZoUI_Joystick_DoModal(HWND) {
    // Without records (memory ran out when the object was made) there is nothing to edit or
    // save. An OK on an empty sheet would claim a save that never happened.
    if (m_pSetting[0] == nullptr) return -1;
    const Snapshot asCalled(*this);
    // A file that exists but cannot be read gives defaults, not its settings, and no page may
    // show those. The file is held open while it is read, so nobody can take it away halfway.
    for (;;) {
        DWORD fault;
        {
            const store::SettingsFileReader reader(true);
            fault = reader.fault();
            if (fault == 0) ReadAllHeld(*this);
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
    // Return IDOK only when the confirmed records are on disk. If the operator gives the save up,
    // the file and the records go back to what they were before the sheet.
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
