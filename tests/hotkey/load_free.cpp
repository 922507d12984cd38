// Loads the module and frees it again, marking each step with a debug line of its own so that
// a debug-output monitor sees where the module's lines fall.
#include <windows.h>

int main() {
    ::OutputDebugStringA("zo_load_free: loading\n");
    HMODULE dll = ::LoadLibraryA("ZOVazaRid_UI.dll");
    if (!dll) return 2;
    ::OutputDebugStringA("zo_load_free: loaded\n");
    if (!::FreeLibrary(dll)) return 3;
    ::OutputDebugStringA("zo_load_free: freed\n");
    return 0;
}
