#include "store/settings_file.h"

#include <string.h>

#include "store/profile_file.h"

namespace store {
namespace {

// A file handle closed on every way out.
class FileHandle {
public:
    explicit FileHandle(HANDLE h) : m_h(h) {}
    ~FileHandle() {
        if (valid()) ::CloseHandle(m_h);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool valid() const { return m_h != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_h; }

private:
    HANDLE m_h;
};

bool Missing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// The system's reason for a failure it reported; never 0, so that a failure stays one.
DWORD LastError() {
    const DWORD error = ::GetLastError();
    return error != 0 ? error : ERROR_GEN_FAILURE;
}

HANDLE OpenForReading(const wchar_t* path) {
    return ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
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

SettingsFileReader::SettingsFileReader() {
    wchar_t path[kSettingsPathRoom];
    if (!SettingsFilePath(path)) return;
    m_hFile = OpenForReading(path);
    if (m_hFile != INVALID_HANDLE_VALUE) return;
    const DWORD error = LastError();
    if (!Missing(error)) m_dwFault = error;
}

SettingsFileReader::~SettingsFileReader() {
    if (m_hFile != INVALID_HANDLE_VALUE) ::CloseHandle(m_hFile);
}

DWORD FileImage::Read(const wchar_t* path) {
    m_bExists = false;
    m_arrBytes.Shrink(0);
    FileHandle file(OpenForReading(path));
    if (!file.valid()) {
        const DWORD error = LastError();
        return Missing(error) ? 0 : error;
    }
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file.get(), &size)) return LastError();
    if (size.QuadPart > 0x7FFFFFFF) return ERROR_NOT_ENOUGH_MEMORY;
    const DWORD want = static_cast<DWORD>(size.QuadPart);
    // One byte more than the size: a file that grows while it is read shows as a short read.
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
    // Written over the file as it is, not after cutting it: on a full disk the blocks it holds are
    // the room its old bytes need.
    FileHandle file(::CreateFileW(path, GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return LastError();
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(m_arrBytes.size());
    if (size > 0 && (!::WriteFile(file.get(), m_arrBytes.begin(), size, &written, nullptr) || written != size))
        return LastError();
    if (!::SetEndOfFile(file.get())) return LastError();
    if (!::FlushFileBuffers(file.get())) return LastError();
    return 0;
}

bool FileImage::SameAs(const FileImage& other) const {
    return m_bExists == other.m_bExists && m_arrBytes.size() == other.m_arrBytes.size() &&
           (m_arrBytes.empty() || ::memcmp(m_arrBytes.begin(), other.m_arrBytes.begin(), m_arrBytes.size()) == 0);
}

}  // namespace store
