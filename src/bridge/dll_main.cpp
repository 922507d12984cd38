// Entry point. The runtime constructs the module-wide objects before DllMain sees the attach
// and destroys them after it has seen the detach. Everything here runs under the loader lock,
// so it does no more than the two lifecycle calls.
#include <windows.h>

#include "bridge/module_objects.h"
#include "bridge/system_imports.h"

// Thread notifications stay on: the statically linked runtime keeps per-thread state and needs
// them.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        return bridge::TheModule.InitInstance() ? TRUE : FALSE;
    case DLL_PROCESS_DETACH:
        bridge::TheModule.ExitInstance();
        // FreeLibrary: the system libraries bound on first use are given back, as the loader
        // gives back those of the static imports. At process exit they stay, as everything does.
        if (reserved == nullptr) bridge::ReleaseSystemImports();
        break;
    }
    return TRUE;
}
