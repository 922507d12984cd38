// RukFKey.ini as a file shared with the rest of the workstation: where it is, the lock that orders
// every module's reads and saves of it, whether it can be read, its bytes (kept so that a save
// that went wrong can be undone exactly) and what the profile functions read in it.
#pragma once
#include <windows.h>

#include "base/array.h"
#include "base/handle.h"

namespace store {

// Room for the Windows directory, a backslash, the file name and the terminator.
constexpr size_t kSettingsPathRoom = MAX_PATH + 16;

// How long a read waits for a file that another program holds without sharing: a scanner's or a
// backup's hold is over in well under a second, and a UI thread that waits longer than a second
// or two looks hung. It tries again every kHeldFileStepMs.
constexpr DWORD kHeldFileWaitMs = 1500;
constexpr DWORD kHeldFileStepMs = 25;
// How long a read or save waits for another module's read or save of the file, which holds the
// lock for milliseconds.
constexpr DWORD kLockWaitMs = 5000;

// The full path that the profile functions give the bare file name (the Windows directory).
// False when the system gives no such folder.
bool SettingsFilePath(wchar_t (&path)[kSettingsPathRoom]);

// The profile functions may keep the file in a cache of their own: this writes out what they
// hold and forgets it, so that what follows sees the file as it is on disk.
void FlushProfileCache();

// The lock of one settings file, shared by every process of the session that uses the file
// (named from the file's full path), so that no two saves interleave and no read sees half a
// save. A thread may take it again while it holds it.
class SettingsLock {
public:
    SettingsLock() = default;
    ~SettingsLock() { Release(); }
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

    // 0 once it is held; otherwise the reason (WAIT_TIMEOUT after kLockWaitMs).
    DWORD Take(const wchar_t* path);
    void Release();

private:
    base::UniqueKernelObject m_hMutex;
    bool m_bHeld = false;
};

// The settings file under the lock and held open for reading, sharing it with everyone, for as
// long as the object lives: a read in between meets the file and not the defaults the profile
// functions give when they cannot open it, and no save of another module comes in between.
class SettingsFileReader {
public:
    // With `wait`, a file that another program holds is tried again for up to kHeldFileWaitMs.
    explicit SettingsFileReader(bool wait);
    SettingsFileReader(const SettingsFileReader&) = delete;
    SettingsFileReader& operator=(const SettingsFileReader&) = delete;

    // 0 when the file is held, or does not exist (it then reads as defaults and is made by the
    // next save); otherwise the system's reason why the file that is there cannot be opened for
    // reading (another program holds it without sharing, access denied), or why the lock could
    // not be had.
    DWORD fault() const { return m_dwFault; }

private:
    SettingsLock m_lock;
    base::UniqueFile m_hFile;
    DWORD m_dwFault = 0;
};

// The file's bytes at one moment, or that there was no file.
class FileImage {
public:
    // Reads the whole file. 0, or the system's reason it could not be read; ERROR_NOT_ENOUGH_MEMORY
    // when its bytes do not fit into memory. A missing file is an image too: of no file.
    DWORD Read(const wchar_t* path);
    // Puts exactly these bytes back into the file, or removes a file that was not there. 0, or
    // the system's reason.
    DWORD Restore(const wchar_t* path) const;
    bool SameAs(const FileImage& other) const;

    bool exists() const { return m_bExists; }
    const char* bytes() const { return m_arrBytes.begin(); }
    size_t size() const { return m_arrBytes.size(); }

private:
    bool m_bExists = false;
    base::Array<char> m_arrBytes;
};

// The file as the profile functions read it, through those functions: the names of its
// sections in file order and each section's lines (as the section function hands them out:
// trimmed, without comments and blank lines).
class ProfileView {
public:
    // 0, or ERROR_NOT_ENOUGH_MEMORY.
    DWORD Read();
    // The same view taken from the file's bytes, for a file that every reading of the profile
    // reads alike: printable ASCII, CRLF or LF line ends, "[name]" headers with distinct names,
    // "key=value" lines, nothing blank, trimmed or quoted. Each profile call re-parses a file
    // written in the last moments, so after a save this is one pass where the profile functions
    // make one per section. ERROR_INVALID_DATA for any other file (Read then tells), or
    // ERROR_NOT_ENOUGH_MEMORY.
    DWORD ReadPlain(const FileImage& file);

    size_t count() const { return m_arrNameAt.size(); }
    const wchar_t* name(size_t i) const { return m_arrNames.begin() + m_arrNameAt[i]; }
    // The section's lines, each terminated, the last followed by a second terminator.
    const wchar_t* lines(size_t i) const { return m_arrLines.begin() + m_arrLinesAt[i]; }

private:
    void Empty();

    base::Array<wchar_t> m_arrNames;
    base::Array<wchar_t> m_arrLines;
    base::Array<size_t> m_arrNameAt;
    base::Array<size_t> m_arrLinesAt;
};

}  // namespace store
