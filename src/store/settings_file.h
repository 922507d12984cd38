// RukFKey.ini, a file shared with the rest of the workstation. Here are: where it is; the lock
// that orders every module's reads and saves of it; whether it can be read; its bytes, kept so
// that a failed save can be undone exactly; and what the profile functions read in it.
#pragma once
#include <windows.h>

#include "base/array.h"
#include "base/handle.h"

namespace store {

// Room for the Windows directory, a backslash, the file name and the terminator.
constexpr size_t kSettingsPathRoom = MAX_PATH + 16;

// How long a read waits for a file that another program holds without sharing. A virus scanner
// or a backup lets go well within a second, and a UI thread that waits more than a second or two
// looks hung. The read tries again every kHeldFileStepMs.
constexpr DWORD kHeldFileWaitMs = 1500;
constexpr DWORD kHeldFileStepMs = 25;
// How long a read or save waits for another module's read or save of the file. Those hold the
// lock for milliseconds only.
constexpr DWORD kLockWaitMs = 5000;

// The full path where the profile functions look for the bare file name (in the Windows
// directory). False when the system gives no such folder.
bool SettingsFilePath(wchar_t (&path)[kSettingsPathRoom]);

// The profile functions may keep the file in a cache of their own. This writes out what they
// hold and drops it, so that the next read sees the file as it is on disk.
void FlushProfileCache();

// The lock of one settings file. Every process of the session that uses the file shares it,
// because it is named from the file's full path. So no two saves interleave, and no read sees
// half a save. A thread that holds the lock may take it again.
class SettingsLock {
public:
    SettingsLock() = default;
    ~SettingsLock() { Release(); }
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

    // 0 once the lock is held; otherwise the reason (WAIT_TIMEOUT after kLockWaitMs).
    DWORD Take(const wchar_t* path);
    void Release();

private:
    HANDLE m_hLock = nullptr;           // the kept lock, or m_hMutex
    base::UniqueKernelObject m_hMutex;  // a lock of another name than the kept one
    bool m_bHeld = false;
};

// Closes the lock that the module keeps between reads and saves. For the module's unload only.
void ReleaseKeptLock();

// Takes the lock and holds the settings file open for reading (shared with everyone) for as long
// as the object lives. A read meanwhile finds the file, not the defaults the profile functions
// give when they cannot open it, and no other module's save comes in between.
class SettingsFileReader {
public:
    // With `wait`, a file that another program holds is tried again for up to kHeldFileWaitMs.
    explicit SettingsFileReader(bool wait);
    SettingsFileReader(const SettingsFileReader&) = delete;
    SettingsFileReader& operator=(const SettingsFileReader&) = delete;

    // 0 when the file is held open, or when it does not exist (then it reads as defaults and the
    // next save creates it). Otherwise the system's reason why the existing file cannot be opened
    // for reading (another program holds it without sharing, or access is denied), or why the
    // lock could not be taken.
    DWORD fault() const { return m_dwFault; }

private:
    SettingsLock m_lock;
    base::UniqueFile m_hFile;
    DWORD m_dwFault = 0;
};

// The file's bytes at one moment, or the fact that there was no file.
class FileImage {
public:
    // Reads the whole file. Returns 0, or the system's reason it could not be read, or
    // ERROR_NOT_ENOUGH_MEMORY when its bytes do not fit into memory. A missing file gives an
    // image too: the image of no file.
    DWORD Read(const wchar_t* path);
    // Puts exactly these bytes back into the file, or removes the file if there was none.
    // Returns 0, or the system's reason.
    DWORD Restore(const wchar_t* path) const;
    bool SameAs(const FileImage& other) const;

    bool exists() const { return m_bExists; }
    const char* bytes() const { return m_arrBytes.begin(); }
    size_t size() const { return m_arrBytes.size(); }

private:
    bool m_bExists = false;
    base::Array<char> m_arrBytes;
};

// The file as the profile functions read it: the names of its sections in file order, and each
// section's lines as the section function returns them (trimmed, without comments and blank
// lines).
class ProfileView {
public:
    // Reads through the profile functions. Returns 0, or ERROR_NOT_ENOUGH_MEMORY.
    DWORD Read();
    // The same view, taken from the file's bytes. This is only for a plain file, which every
    // reading of the profile reads alike: printable ASCII, CRLF or LF line ends, "[name]" headers
    // with distinct names, "key=value" lines, and nothing blank, trimmed or quoted. Each profile
    // call parses a freshly written file again, so after a save this takes one pass where the
    // profile functions take one per section. Returns ERROR_INVALID_DATA for any other file (use
    // Read then), or ERROR_NOT_ENOUGH_MEMORY.
    DWORD ReadPlain(const FileImage& file);

    size_t count() const { return m_arrNameAt.size(); }
    const wchar_t* name(size_t i) const { return m_arrNames.begin() + m_arrNameAt[i]; }
    // The section's lines, each one terminated, with a second terminator after the last.
    const wchar_t* lines(size_t i) const { return m_arrLines.begin() + m_arrLinesAt[i]; }

private:
    void Empty();

    base::Array<wchar_t> m_arrNames;
    base::Array<wchar_t> m_arrLines;
    base::Array<size_t> m_arrNameAt;
    base::Array<size_t> m_arrLinesAt;
};

}  // namespace store
