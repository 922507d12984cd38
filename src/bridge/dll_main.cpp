// Entry point. The runtime constructs the module-wide objects before DllMain sees the attach
// and destroys them after it has seen the detach. Everything here runs under the loader lock,
// so it does no more than the two lifecycle calls.
#include <windows.h>

#include "bridge/module_objects.h"

// Thread notifications stay on: the statically linked runtime keeps per-thread state and needs
// them.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        return bridge::TheModule.InitInstance() ? TRUE : FALSE;
    case DLL_PROCESS_DETACH:
        bridge::TheModule.ExitInstance();
        break;
    }
    return TRUE;
}
