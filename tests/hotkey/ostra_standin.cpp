// Stand-in for the key-layout viewer: records its own path and the parameters it was given.
#include <windows.h>

#include "viewer_record.h"

int main() {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    path[MAX_PATH - 1] = '\0';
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
    return zt::RecordViewerStart({path, p}) ? 0 : 1;
}
