// Stand-in for the key-layout viewer: records its own path, the parameters it was given, how it
// was to be shown and where it started.
#include <windows.h>

#include "viewer_record.h"

int main() {
    // In full and as UTF-8: the stand-in may lie in a folder of any length and any name.
    static wchar_t wide[32768];
    const DWORD n = ::GetModuleFileNameW(nullptr, wide, 32768);
    static char path[3 * 32768];
    ::WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(n), path, sizeof path - 1, nullptr, nullptr);
    // The parameters are what follows the program name on the command line.
    const char* p = ::GetCommandLineA();
    if (*p == '"') {
        ++p;
        while (*p && *p != '"') ++p;
        if (*p) ++p;
    } else {
        while (*p && *p != ' ' && *p != '\t') ++p;
    }
    while (*p == ' ' || *p == '\t') ++p;
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    ::GetStartupInfoA(&si);
    const int show = (si.dwFlags & STARTF_USESHOWWINDOW) ? si.wShowWindow : -1;
    char directory[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, directory);
    return zt::RecordViewerStart({path, p, show, directory}) ? 0 : 1;
}
