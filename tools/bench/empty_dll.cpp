// Deliberately empty: the baseline that store_bench loads and frees against the module. Compiled
// and linked as the module is (cmake/module_flags.part.cmake) and stripped, so that only the
// start-up code of every such DLL remains. Built a second time with ZO_BENCH_LIFECYCLE_LINES, it
// writes the module's two lifecycle lines as the module must, and nothing else. Built a third time
// with ZO_BENCH_IMPORTS as well, it also imports every system function the module imports
// (empty_imports.cmake): the module's load work is then all that differs.
#include <windows.h>

#ifdef ZO_BENCH_IMPORTS
extern "C" void* const* const zo_bench_imports[];
#endif

#ifdef ZO_BENCH_LIFECYCLE_LINES
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
#ifdef ZO_BENCH_IMPORTS
    // Named here, so that the link keeps the table and with it every import.
    __asm__ volatile("" : : "r"(zo_bench_imports));
#endif
    if (reason == DLL_PROCESS_ATTACH) ::OutputDebugStringA("ZOVazaRid_UI.dll Initial\n");
    if (reason == DLL_PROCESS_DETACH) ::OutputDebugStringA("ZOVazaRid_UI.dll Uninitial\n");
    return TRUE;
}
#endif
