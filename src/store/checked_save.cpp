#include "store/checked_save.h"

#include "store/device_settings.h"
#include "store/save_check.h"

namespace store {
namespace {

DWORD WriteError() {
    const DWORD error = ::GetLastError();
    return error != 0 ? error : ERROR_WRITE_FAULT;
}

// A cut file with no word from the system: a full disk is what does that.
DWORD UnexplainedReason(const wchar_t* path) {
    wchar_t folder[kSettingsPathRoom];
    size_t n = 0, slash = 0;
    for (; path[n] != L'\0'; ++n) {
        folder[n] = path[n];
        if (path[n] == L'\\') slash = n;
    }
    folder[slash + 1] = L'\0';
    ULARGE_INTEGER free;
    if (::GetDiskFreeSpaceExW(folder, &free, nullptr, nullptr) && free.QuadPart < 64 * 1024) return ERROR_DISK_FULL;
    return kFileNotAsWritten;
}

}  // namespace

DWORD CheckedSave::PutBack() {
    // What the profile functions still hold of the failed writes must not reach the file later.
    FlushProfileCache();
    FileImage now;
    DWORD error = now.Read(m_szPath);
    if (error == 0 && now.SameAs(m_before)) {
        m_bChanged = false;
        return 0;
    }
    error = m_before.Restore(m_szPath);
    FlushProfileCache();
    if (error == 0) m_bChanged = false;
    return error;
}

SaveResult CheckedSave::Run(_JoystickSetting* const (&records)[kDeviceCount], const int (&present)[kDeviceCount],
                            SaveFault& fault) {
    fault = SaveFault();
    if (m_szPath[0] == L'\0' && !SettingsFilePath(m_szPath)) {
        fault.error = ERROR_PATH_NOT_FOUND;
        return SaveResult::kFailed;
    }
    if (m_bChanged) {
        fault.error = PutBack();
        if (fault.error != 0) {
            fault.restored = false;
            return SaveResult::kFailed;
        }
    }
    FlushProfileCache();
    fault.error = m_before.Read(m_szPath);
    if (fault.error == ERROR_NOT_ENOUGH_MEMORY) return SaveResult::kNoMemory;
    if (fault.error != 0) return SaveResult::kFailed;

    m_bChanged = true;
    for (int i = 0; i < kDeviceCount && fault.error == 0; ++i) {
        if (present[i] == 0 || records[i] == nullptr) continue;
        if (!SaveDevice(i, *records[i])) fault.error = WriteError();
    }
    FlushProfileCache();
    bool noMemory = false;
    if (fault.error == 0) {
        FileImage after;
        fault.error = after.Read(m_szPath);
        noMemory = fault.error == ERROR_NOT_ENOUGH_MEMORY;
        if (fault.error == 0 &&
            !HoldsSave({m_before.bytes(), m_before.size()}, {after.bytes(), after.size()}, records, present))
            fault.error = UnexplainedReason(m_szPath);
    }
    if (fault.error == 0) {
        m_bChanged = false;
        return SaveResult::kSaved;
    }
    fault.restored = PutBack() == 0;
    return noMemory ? SaveResult::kNoMemory : SaveResult::kFailed;
}

bool CheckedSave::Undo() { return !m_bChanged || PutBack() == 0; }

}  // namespace store
