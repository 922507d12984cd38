#include "store/settings_file.h"

#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include "base/text.h"
#include "store/profile_file.h"

namespace store {
namespace {

constexpr wchar_t kProfileFileW[] = L"RukFKey.ini";

bool Missing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// The errors a virus scanner, a backup or an editor that replaces the file cause for a moment.
bool HeldByAnother(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
}

// The system's reason for a failure it reported. Never 0, so that a failure is never taken for
// success.
DWORD LastError() {
    const DWORD error = ::GetLastError();
    return error != 0 ? error : ERROR_GEN_FAILURE;
}

// The same sharing the profile writer allows, so that our holding the file open for reading
// blocks none of our own writes either.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE OpenForReading(const wchar_t* path) {
    return ::CreateFileW(path, GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
}

// The lock's name: the session's namespace, then the path. The path's letters A to Z are made
// lower case, since file names ignore case, and its backslashes become slashes, since a name may
// not hold them. When the path is too long for a name, the name holds a hash of the whole path
// and then the path's end.
constexpr wchar_t kLockPrefix[] = L"Local\\ZOVazaRid_UI settings ";
constexpr size_t kLockPrefixLength = sizeof kLockPrefix / sizeof kLockPrefix[0] - 1;

void LockName(const wchar_t* path, wchar_t (&name)[MAX_PATH]) {
    const size_t length = ::wcslen(path);
    size_t at = 0;
    for (; at < kLockPrefixLength; ++at) name[at] = kLockPrefix[at];
    // The hash and a space go first, but the hash is known only after the whole path is read.
    const size_t hashAt = at;
    const bool cut = kLockPrefixLength + length >= MAX_PATH;
    if (cut) at += 9;
    const size_t from = cut ? length - (MAX_PATH - 1 - at) : 0;
    unsigned hash = 2166136261u;
    for (size_t i = 0; i < length; ++i) {
        wchar_t c = path[i];
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
        hash = (hash ^ c) * 16777619u;
        if (i >= from) name[at++] = c == L'\\' ? L'/' : c;
    }
    name[at] = L'\0';
    if (!cut) return;
    for (int digit = 0; digit < 8; ++digit) {
        const unsigned d = (hash >> (28 - 4 * digit)) & 15;
        name[hashAt + digit] = static_cast<wchar_t>(d < 10 ? L'0' + d : L'a' + d - 10);
    }
    name[hashAt + 8] = L' ';
}

// Appends to `out` a list that the profile functions return: the section names, or the lines of
// `section` when it is given. The list is terminated texts ended by an empty one, so `out` gets
// the second terminator too. False when memory ran out.
bool ReadList(base::Array<wchar_t>& out, const wchar_t* section) {
    const size_t start = out.size();
    for (DWORD room = 1024;; room *= 2) {
        if (room > 0x40000000u) return false;
        wchar_t* at = out.Extend(room);
        if (at == nullptr) return false;
        at[0] = at[1] = L'\0';
        const DWORD n = section ? ::GetPrivateProfileSectionW(section, at, room, kProfileFileW)
                                : ::GetPrivateProfileSectionNamesW(at, room, kProfileFileW);
        // A list that did not fit comes back cut, with the room less two as its length. Retry with
        // twice the room.
        if (n + 2 >= room) {
            out.Shrink(start);
            continue;
        }
        size_t end = 0;
        while (end < n && at[end] != L'\0') end += ::wcslen(at + end) + 1;
        // Keep the list and its second terminator; give back the rest of the room.
        out.Shrink(start + end + 2);
        at[end] = at[end + 1] = L'\0';
        return true;
    }
}

// A file with longer lines is left to the profile functions, whose limits differ between systems.
constexpr size_t kPlainLineLimit = 1024;

// What a line of a plain file is (see ReadPlain): 1 for a header, 2 for a key line, 0 when it is
// neither, so the file is not plain.
int PlainLine(const char* line, size_t n) {
    if (n == 0 || n > kPlainLineLimit || line[0] == ' ' || line[n - 1] == ' ') return 0;
    size_t eq = 0, brackets = 0;
    for (size_t i = 0; i < n; ++i) {
        const char c = line[i];
        if (c < 0x20 || c > 0x7E) return 0;
        if (c == '[' || c == ']') ++brackets;
        if (c == '=' && eq == 0) eq = i;
    }
    if (line[0] == '[')
        return n >= 3 && brackets == 2 && line[n - 1] == ']' && line[1] != ' ' && line[n - 2] != ' ';
    // Not plain: no key, a comment, or blanks or quotes around the '='.
    if (eq == 0 || line[0] == ';' || line[0] == '#' || line[eq - 1] == ' ') return 0;
    if (eq + 1 < n && (line[eq + 1] == ' ' || line[eq + 1] == '"' || line[eq + 1] == '\'')) return 0;
    return 2;
}

// Orders section names without regard to case, as the profile functions match them.
int CompareNames(const void* a, const void* b) {
    const wchar_t* x = *static_cast<const wchar_t* const*>(a);
    const wchar_t* y = *static_cast<const wchar_t* const*>(b);
    for (;; ++x, ++y) {
        const wchar_t c = *x >= L'A' && *x <= L'Z' ? static_cast<wchar_t>(*x - L'A' + L'a') : *x;
        const wchar_t d = *y >= L'A' && *y <= L'Z' ? static_cast<wchar_t>(*y - L'A' + L'a') : *y;
        if (c != d) return c < d ? -1 : 1;
        if (c == L'\0') return 0;
    }
}

bool AppendWide(base::Array<wchar_t>& out, const char* text, size_t n) {
    wchar_t* at = out.Extend(n + 1);
    if (at == nullptr) return false;
    for (size_t i = 0; i < n; ++i) at[i] = static_cast<wchar_t>(text[i]);
    at[n] = L'\0';
    return true;
}

}  // namespace

bool SettingsFilePath(wchar_t (&path)[kSettingsPathRoom]) {
    const UINT n = ::GetWindowsDirectoryW(path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return false;
    path[n] = L'\\';
    for (size_t i = 0; i < sizeof kProfileFile; ++i) path[n + 1 + i] = static_cast<wchar_t>(kProfileFile[i]);
    return true;
}

void FlushProfileCache() { ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, kProfileFile); }

namespace {

// The lock of the settings file, made at its first use and kept while the module is loaded: making
// and closing it for every read and save would cost two requests to the system each time. The
// first name it is made for is kept with it; another name gets a handle of its own. Plain data:
// nothing to construct at load.
struct KeptLock {
    HANDLE handle;  // published last, once `name` is written; never changed after that
    LONG claimed;   // the one thread that fills this in
    wchar_t name[MAX_PATH];
};
KeptLock g_keptLock;

HANDLE KeptLockFor(const wchar_t* name) {
    HANDLE kept = ::InterlockedCompareExchangePointer(&g_keptLock.handle, nullptr, nullptr);
    return kept && base::SameText(g_keptLock.name, name) ? kept : nullptr;
}

// Keeps `made` for the module's life when nothing is kept yet. True when it is kept now.
bool Keep(HANDLE made, const wchar_t* name) {
    if (::InterlockedCompareExchange(&g_keptLock.claimed, 1, 0) != 0) return false;
    size_t i = 0;
    do g_keptLock.name[i] = name[i];
    while (name[i++] != L'\0');
    ::InterlockedExchangePointer(&g_keptLock.handle, made);
    return true;
}

}  // namespace

void ReleaseKeptLock() {
    if (g_keptLock.handle) ::CloseHandle(g_keptLock.handle);
    g_keptLock = KeptLock{};
}

DWORD SettingsLock::Take(const wchar_t* path) {
    if (m_bHeld) return 0;
    if (!m_hLock) {
        wchar_t name[MAX_PATH];
        LockName(path, name);
        m_hLock = KeptLockFor(name);
        if (!m_hLock) {
            base::UniqueKernelObject made(::CreateMutexW(nullptr, FALSE, name));
            // Another process made the mutex with narrower access rights. We only need to wait on it.
            if (!made && ::GetLastError() == ERROR_ACCESS_DENIED)
                made.reset(::OpenMutexW(SYNCHRONIZE, FALSE, name));
            if (!made) return LastError();
            m_hLock = made.get();
            if (Keep(made.get(), name))
                made.release();
            else
                m_hMutex.reset(made.release());
        }
    }
    switch (::WaitForSingleObject(m_hLock, kLockWaitMs)) {
    case WAIT_OBJECT_0:
    case WAIT_ABANDONED:  // its holder died while holding it; the file is as it was left
        m_bHeld = true;
        return 0;
    case WAIT_TIMEOUT:
        return WAIT_TIMEOUT;
    default:
        return LastError();
    }
}

void SettingsLock::Release() {
    if (!m_bHeld) return;
    ::ReleaseMutex(m_hLock);
    m_bHeld = false;
}

SettingsFileReader::SettingsFileReader(bool wait) {
    wchar_t path[kSettingsPathRoom];
    if (!SettingsFilePath(path)) return;
    const DWORD start = ::GetTickCount();
    for (;;) {
        m_dwFault = m_lock.Take(path);
        if (m_dwFault != 0) return;
        m_hFile.reset(OpenForReading(path));
        if (m_hFile) return;
        const DWORD error = LastError();
        if (Missing(error)) return;
        // Release the lock while waiting, so that other modules can read and save meanwhile.
        m_lock.Release();
        if (!wait || !HeldByAnother(error) || ::GetTickCount() - start >= kHeldFileWaitMs) {
            m_dwFault = error;
            return;
        }
        ::Sleep(kHeldFileStepMs);
    }
}

DWORD FileImage::Read(const wchar_t* path) {
    m_bExists = false;
    m_arrBytes.Shrink(0);
    const base::UniqueFile file(OpenForReading(path));
    if (!file) {
        const DWORD error = LastError();
        return Missing(error) ? 0 : error;
    }
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file.get(), &size)) return LastError();
    if (size.QuadPart > 0x7FFFFFFF) return ERROR_NOT_ENOUGH_MEMORY;
    const DWORD want = static_cast<DWORD>(size.QuadPart);
    // Ask for one byte more than the size, so that a file that grows while it is read shows up.
    char* at = m_arrBytes.Extend(want + 1);
    if (at == nullptr) return ERROR_NOT_ENOUGH_MEMORY;
    DWORD got = 0;
    if (!::ReadFile(file.get(), at, want + 1, &got, nullptr)) {
        const DWORD error = LastError();
        m_arrBytes.Shrink(0);
        return error;
    }
    if (got != want) {
        m_arrBytes.Shrink(0);
        return ERROR_READ_FAULT;
    }
    m_arrBytes.Shrink(want);
    m_bExists = true;
    return 0;
}

DWORD FileImage::Restore(const wchar_t* path) const {
    if (!m_bExists) {
        if (::DeleteFileW(path)) return 0;
        const DWORD error = LastError();
        return Missing(error) ? 0 : error;
    }
    // Write over the file as it is; do not cut it first. On a full disk, the blocks the file
    // already holds are the room its old bytes need.
    const base::UniqueFile file(
        ::CreateFileW(path, GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return LastError();
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(m_arrBytes.size());
    if (size > 0 &&
        (!::WriteFile(file.get(), m_arrBytes.begin(), size, &written, nullptr) || written != size))
        return LastError();
    if (!::SetEndOfFile(file.get())) return LastError();
    if (!::FlushFileBuffers(file.get())) return LastError();
    return 0;
}

bool FileImage::SameAs(const FileImage& other) const {
    return m_bExists == other.m_bExists && m_arrBytes.size() == other.m_arrBytes.size() &&
           (m_arrBytes.empty() ||
            ::memcmp(m_arrBytes.begin(), other.m_arrBytes.begin(), m_arrBytes.size()) == 0);
}

void ProfileView::Empty() {
    m_arrNames.Shrink(0);
    m_arrLines.Shrink(0);
    m_arrNameAt.Shrink(0);
    m_arrLinesAt.Shrink(0);
}

DWORD ProfileView::Read() {
    Empty();
    if (!ReadList(m_arrNames, nullptr)) return ERROR_NOT_ENOUGH_MEMORY;
    for (size_t at = 0; m_arrNames[at] != L'\0'; at += ::wcslen(m_arrNames.begin() + at) + 1) {
        if (!m_arrNameAt.Push(at) || !m_arrLinesAt.Push(m_arrLines.size())) return ERROR_NOT_ENOUGH_MEMORY;
        if (!ReadList(m_arrLines, m_arrNames.begin() + at)) return ERROR_NOT_ENOUGH_MEMORY;
    }
    return 0;
}

DWORD ProfileView::ReadPlain(const FileImage& file) {
    Empty();
    const char* at = file.bytes();
    const char* const end = at + file.size();
    // The lines take at most one character per byte, plus the closing terminators.
    if (!m_arrLines.Reserve(file.size() + 2)) return ERROR_NOT_ENOUGH_MEMORY;
    while (at < end) {
        const char* stop = static_cast<const char*>(::memchr(at, '\n', static_cast<size_t>(end - at)));
        const char* next = stop ? stop + 1 : end;
        if (stop == nullptr) stop = end;
        if (stop > at && stop[-1] == '\r' && stop < end) --stop;
        const size_t n = static_cast<size_t>(stop - at);
        switch (PlainLine(at, n)) {
        case 1:
            // End the previous section's lines with a second terminator.
            if (!m_arrNameAt.empty() && !m_arrLines.Push(L'\0')) return ERROR_NOT_ENOUGH_MEMORY;
            if (!m_arrNameAt.Push(m_arrNames.size()) || !m_arrLinesAt.Push(m_arrLines.size()) ||
                !AppendWide(m_arrNames, at + 1, n - 2))
                return ERROR_NOT_ENOUGH_MEMORY;
            break;
        case 2:
            if (m_arrNameAt.empty()) return ERROR_INVALID_DATA;
            if (!AppendWide(m_arrLines, at, n)) return ERROR_NOT_ENOUGH_MEMORY;
            break;
        default:
            return ERROR_INVALID_DATA;
        }
        at = next;
    }
    if (!m_arrNames.Push(L'\0') || (!m_arrNameAt.empty() && !m_arrLines.Push(L'\0')))
        return ERROR_NOT_ENOUGH_MEMORY;
    // The profile functions read two sections of one name as one. Leave such a file to them.
    if (count() < 2) return 0;
    base::Array<const wchar_t*> sorted;
    const wchar_t** names = sorted.Extend(count());
    if (names == nullptr) return ERROR_NOT_ENOUGH_MEMORY;
    for (size_t i = 0; i < count(); ++i) names[i] = name(i);
    ::qsort(names, count(), sizeof *names, &CompareNames);
    for (size_t i = 1; i < count(); ++i)
        if (CompareNames(&names[i - 1], &names[i]) == 0) return ERROR_INVALID_DATA;
    return 0;
}

}  // namespace store
