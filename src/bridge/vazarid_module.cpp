/*
 * Reports the module's start and end to the debugger output and keeps no state of its own.
 */
#include "bridge/vazarid_module.h"

#include <windows.h>

namespace bridge {

VazaRidModule::VazaRidModule() { ::OutputDebugStringA("ZOVazaRid_UI.dll Initial\n"); }

bool VazaRidModule::InitInstance() { return true; }

int VazaRidModule::ExitInstance() {
    ::OutputDebugStringA("ZOVazaRid_UI.dll Uninitial\n");
    return 0;
}

}  // namespace bridge
