// Other programs of the workstation that use RukFKey.ini at the same time as the module, each a
// real process started from this program's folder.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace zt {

// A program that holds RukFKey.ini open, as scanners, backups and editors do:
//
//   zt::FileHolder scanner;
//   ASSERT_TRUE(scanner.Hold(GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE));
//   ...                      // the file is held by the other process
//   scanner.Release();       // it closed the file and ended
class FileHolder {
public:
    FileHolder() = default;
    ~FileHolder() { Release(); }
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;

    // Starts the program; true once it holds the file. It lets go by itself after `ms`
    // milliseconds when that is given, else at Release.
    bool Hold(DWORD access, DWORD share, DWORD ms = INFINITE);
    // Lets go and waits until the program has ended.
    void Release();

private:
    HANDLE process_ = nullptr;
    HANDLE release_ = nullptr;
};

// Starts `program` (a file of this program's folder) with `arguments`; null on failure.
HANDLE StartBeside(const std::string& program, const std::string& arguments);

// A name for an event, unique in this session.
std::string UniqueEventName(const char* what);

}  // namespace zt
