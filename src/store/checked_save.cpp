#include "store/checked_save.h"

#include "store/device_settings.h"
#include "store/save_check.h"

namespace store {
namespace {

DWORD WriteError() {
    const DWORD error = ::GetLastError();
    return error != 0 ? error : ERROR_WRITE_FAULT;
}

// A cut file with no word from the system: a full disk is what does that. The disk is the one the
// file is really on, wherever a link may lead.
DWORD UnexplainedReason(const wchar_t* path) {
    wchar_t folder[1024];
    DWORD n = 0;
    HANDLE file = ::CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        n = ::GetFinalPathNameByHandleW(file, folder, 1024, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        ::CloseHandle(file);
    }
    if (n == 0 || n >= 1024) {
        for (n = 0; path[n] != L'\0' && n + 1 < 1024; ++n) folder[n] = path[n];
        folder[n] = L'\0';
    }
    while (n > 0 && folder[n - 1] != L'\\') --n;
    folder[n] = L'\0';
    ULARGE_INTEGER free;
    if (n > 0 && ::GetDiskFreeSpaceExW(folder, &free, nullptr, nullptr) && free.QuadPart < 64 * 1024)
        return ERROR_DISK_FULL;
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
