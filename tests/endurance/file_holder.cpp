// Holds RukFKey.ini open as another program of the workstation does.
// usage: zo_file_holder ACCESS SHARE MILLISECONDS HELD_EVENT RELEASE_EVENT
// Opens the file with ACCESS and SHARE, signals HELD_EVENT, and closes it when RELEASE_EVENT is
// set or after MILLISECONDS (4294967295: never by itself). Exit code 0, or 2 when the file could
// not be opened.
#include <windows.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 6) return 3;
    const DWORD access = std::strtoul(argv[1], nullptr, 10);
    const DWORD share = std::strtoul(argv[2], nullptr, 10);
    const DWORD ms = std::strtoul(argv[3], nullptr, 10);
    char dir[MAX_PATH] = {};
    ::GetWindowsDirectoryA(dir, MAX_PATH);
    const std::string path = std::string(dir) + "\\RukFKey.ini";
    HANDLE file =
        ::CreateFileA(path.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 2;
    HANDLE held = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[4]);
    HANDLE release = ::OpenEventA(SYNCHRONIZE, FALSE, argv[5]);
    if (held) ::SetEvent(held);
    if (release)
        ::WaitForSingleObject(release, ms);
    else
        ::Sleep(ms == INFINITE ? 0 : ms);
    ::CloseHandle(file);
    return 0;
}
