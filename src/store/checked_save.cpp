#include "store/checked_save.h"

#include <string.h>
#include <wchar.h>

#include "base/text.h"
#include "store/device_keys.h"
#include "store/device_settings.h"

namespace store {
namespace {

DWORD WriteError() {
    const DWORD error = ::GetLastError();
    return error != 0 ? error : ERROR_WRITE_FAULT;
}

// The file is not what we wrote, yet every write reported success. A full disk does this, so
// check the free space of the disk the file is really on (after following any link).
DWORD UnexplainedReason(const wchar_t* path) {
    wchar_t folder[1024];
    DWORD n = 0;
    {
        const base::UniqueFile file(::CreateFileW(path, 0,
                                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file)
            n = ::GetFinalPathNameByHandleW(file.get(), folder, 1024, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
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

wchar_t Folded(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

// Compares names as the profile functions do: without regard to case.
bool SameName(const wchar_t* a, const char* b) {
    for (; *a != L'\0' && *b != '\0'; ++a, ++b)
        if (Folded(*a) != Folded(static_cast<wchar_t>(static_cast<unsigned char>(*b)))) return false;
    return *a == L'\0' && *b == '\0';
}

// Whether a section line has key `key`. The key is the text before the first '=', or the whole
// line when it has none.
bool LineKeyIs(const wchar_t* line, const char* key) {
    size_t n = 0;
    while (line[n] != L'\0' && line[n] != L'=') ++n;
    size_t i = 0;
    for (; key[i] != '\0'; ++i)
        if (i >= n || Folded(line[i]) != Folded(static_cast<wchar_t>(key[i]))) return false;
    return i == n;
}

const wchar_t* Next(const wchar_t* line) { return line + ::wcslen(line) + 1; }

bool IsSavedKey(const wchar_t* line) {
    SavedKey keys[kSavedKeyCount];
    SavedKeys(_JoystickSetting{}, keys);
    for (const SavedKey& k : keys)
        if (LineKeyIs(line, k.name)) return true;
    return false;
}

// Whether two sections have the same lines. With `skipSaved`, the keys a save writes are left
// out of the comparison.
bool SameLines(const wchar_t* a, const wchar_t* b, bool skipSaved) {
    for (;;) {
        while (skipSaved && *a != L'\0' && IsSavedKey(a)) a = Next(a);
        while (skipSaved && *b != L'\0' && IsSavedKey(b)) b = Next(b);
        if (*a == L'\0' || *b == L'\0') return *a == *b;
        if (!base::SameText(a, b)) return false;
        a = Next(a);
        b = Next(b);
    }
}

// Whether a read would give back the record's five keys: the first line of each key must hold
// the value just written.
bool HoldsRecord(const wchar_t* lines, const _JoystickSetting& r) {
    SavedKey keys[kSavedKeyCount];
    SavedKeys(r, keys);
    for (const SavedKey& k : keys) {
        const wchar_t* line = lines;
        while (*line != L'\0' && !LineKeyIs(line, k.name)) line = Next(line);
        if (*line == L'\0') return false;
        const base::Decimal value(k.value);
        const char* want = value.c_str();
        const wchar_t* have = line + ::strlen(k.name);
        if (*have++ != L'=') return false;
        for (; *want != '\0'; ++want, ++have)
            if (*have != static_cast<wchar_t>(*want)) return false;
        if (*have != L'\0') return false;
    }
    return true;
}

// The saved device whose section this is, or -1 for any other section.
int SavedDevice(const wchar_t* name, const int (&present)[kDeviceCount],
                _JoystickSetting* const (&records)[kDeviceCount]) {
    for (int i = 0; i < kDeviceCount; ++i)
        if (present[i] != 0 && records[i] != nullptr && SameName(name, SectionName(i).text)) return i;
    return -1;
}

// Whether the profile functions read after the save what they read before it, apart from the
// saved devices' sections. Those must hold the records' keys plus the other lines they held
// before. (Only the first section of a name counts, because every read and write finds that
// one.) Every section that was there must still be there, in the same order, and any new section
// must belong to a saved device.
bool HoldsSave(const ProfileView& before, const ProfileView& after,
               _JoystickSetting* const (&records)[kDeviceCount], const int (&present)[kDeviceCount]) {
    size_t kept = 0;
    for (size_t i = 0; i < after.count(); ++i) {
        const int device = SavedDevice(after.name(i), present, records);
        if (kept < before.count() && base::SameText(before.name(kept), after.name(i))) {
            if (!SameLines(before.lines(kept), after.lines(i), device >= 0)) return false;
            ++kept;
        } else if (device < 0) {
            return false;
        }
    }
    if (kept != before.count()) return false;
    for (int d = 0; d < kDeviceCount; ++d) {
        if (present[d] == 0 || records[d] == nullptr) continue;
        size_t i = 0;
        while (i < after.count() && !SameName(after.name(i), SectionName(d).text)) ++i;
        if (i == after.count() || !HoldsRecord(after.lines(i), *records[d])) return false;
        // A section that the save created must hold nothing else.
        size_t j = 0;
        while (j < before.count() && !SameName(before.name(j), SectionName(d).text)) ++j;
        if (j == before.count() && !SameLines(L"\0", after.lines(i), true)) return false;
    }
    return true;
}

// Reads the file as the profile functions read it. A plain file, which every reading reads
// alike, is read from its bytes in one pass. Any other file is read through the profile
// functions, which parse the whole file once per section while the file is freshly written.
DWORD ReadView(const FileImage& file, ProfileView& view) {
    const DWORD error = view.ReadPlain(file);
    if (error != ERROR_INVALID_DATA) return error;
    FlushProfileCache();
    return view.Read();
}

}  // namespace

DWORD CheckedSave::PutBack() {
    // Whatever the profile functions still hold of the failed writes must not reach the file later.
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

SaveResult CheckedSave::Run(_JoystickSetting* const (&records)[kDeviceCount],
                            const int (&present)[kDeviceCount], SaveFault& fault) {
    fault = SaveFault();
    if (m_szPath[0] == L'\0' && !SettingsFilePath(m_szPath)) {
        fault.error = ERROR_PATH_NOT_FOUND;
        return SaveResult::kFailed;
    }
    // The lock keeps other modules' saves out from the "before" until the undo. A save that came
    // earlier is part of the "before".
    SettingsLock lock;
    fault.error = lock.Take(m_szPath);
    if (fault.error != 0) {
        fault.restored = !m_bChanged;
        return SaveResult::kFailed;
    }
    if (m_bChanged) {
        fault.error = PutBack();
        if (fault.error != 0) {
            fault.restored = false;
            return SaveResult::kFailed;
        }
    }
    // A profile write has finished with the file when it returns, so these bytes are the file's.
    fault.error = m_before.Read(m_szPath);
    ProfileView before;
    if (fault.error == 0) fault.error = ReadView(m_before, before);
    if (fault.error == ERROR_NOT_ENOUGH_MEMORY) return SaveResult::kNoMemory;
    if (fault.error != 0) return SaveResult::kFailed;

    m_bChanged = true;
    for (int i = 0; i < kDeviceCount && fault.error == 0; ++i) {
        if (present[i] == 0 || records[i] == nullptr) continue;
        if (!SaveDevice(i, *records[i])) fault.error = WriteError();
    }
    // Each profile write has written the whole file by the time it returns. Nothing waits in a
    // cache, so a flush here would only make the file be parsed once more.
    bool noMemory = false;
    if (fault.error == 0) {
        FileImage written;
        ProfileView after;
        fault.error = written.Read(m_szPath);
        if (fault.error == 0) fault.error = ReadView(written, after);
        noMemory = fault.error == ERROR_NOT_ENOUGH_MEMORY;
        if (fault.error == 0 && !HoldsSave(before, after, records, present))
            fault.error = UnexplainedReason(m_szPath);
    }
    if (fault.error == 0) {
        m_bChanged = false;
        return SaveResult::kSaved;
    }
    fault.restored = PutBack() == 0;
    return noMemory ? SaveResult::kNoMemory : SaveResult::kFailed;
}

bool CheckedSave::Undo() {
    if (!m_bChanged) return true;
    SettingsLock lock;
    return lock.Take(m_szPath) == 0 && PutBack() == 0;
}

}  // namespace store
