// RukFKey.ini as a file, beside what the profile functions make of it: where it is, whether it
// can be read, and its bytes, kept so that a save that went wrong can be undone exactly.
#pragma once
#include <windows.h>

#include "base/array.h"

namespace store {

// Room for the Windows directory, a backslash, the file name and the terminator.
constexpr size_t kSettingsPathRoom = MAX_PATH + 16;

// The full path that the profile functions give the bare file name (the Windows directory).
// False when the system gives no such folder.
bool SettingsFilePath(wchar_t (&path)[kSettingsPathRoom]);

// The profile functions may keep the file in a cache of their own: this writes out what they
// hold and forgets it, so that what follows sees the file as it is on disk.
void FlushProfileCache();

// The settings file held open for reading, sharing it with everyone, for as long as the object
// lives: a program that wants it without sharing meanwhile is refused, so a read in between
// meets the file and not the defaults the profile functions give when they cannot open it.
class SettingsFileReader {
public:
    SettingsFileReader();
    ~SettingsFileReader();
    SettingsFileReader(const SettingsFileReader&) = delete;
    SettingsFileReader& operator=(const SettingsFileReader&) = delete;

    // 0 when the file is held, or does not exist (it then reads as defaults and is made by the
    // next save); otherwise the system's reason why the file that is there cannot be opened for
    // reading (another program holds it without sharing, access denied).
    DWORD fault() const { return m_dwFault; }

private:
    HANDLE m_hFile = INVALID_HANDLE_VALUE;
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

}  // namespace store
