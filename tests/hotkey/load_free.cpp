// Loads the module and frees it again, marking each step with a debug line of its own so that
// a debug-output monitor sees where the module's lines fall. With "--exit" it leaves the module
// loaded and ends, as most hosts do: the process's end unloads it.
#include <windows.h>

#include <cstring>

int main(int argc, char** argv) {
    const bool exit_loaded = argc > 1 && std::strcmp(argv[1], "--exit") == 0;
    ::OutputDebugStringA("zo_load_free: loading\n");
    HMODULE dll = ::LoadLibraryA("ZOVazaRid_UI.dll");
    if (!dll) return 2;
    ::OutputDebugStringA("zo_load_free: loaded\n");
    if (exit_loaded) return 0;
    if (!::FreeLibrary(dll)) return 3;
    ::OutputDebugStringA("zo_load_free: freed\n");
    return 0;
}
