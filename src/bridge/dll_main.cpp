// The DLL's entry point. The C runtime constructs the module-wide objects before DllMain sees the
// attach, and destroys them after it has seen the detach. All of this runs under the loader lock,
// so DllMain makes the two lifecycle calls and nothing more, besides giving back the icon image and
// the settings file's lock that the module keeps between its calls when the host unloads it.
#include <windows.h>

#include "bridge/module_objects.h"
#include "controls/hint_link.h"
#include "store/settings_file.h"

// Thread notifications stay on, because the statically linked C runtime keeps per-thread state
// and needs them.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        return bridge::TheModule.InitInstance() ? TRUE : FALSE;
    case DLL_PROCESS_DETACH:
        // When the process ends, the system frees its icons and handles itself.
        if (reserved == nullptr) {
            controls::ReleaseKeptIcon();
            store::ReleaseKeptLock();
        }
        bridge::TheModule.ExitInstance();
        break;
    }
    return TRUE;
}
