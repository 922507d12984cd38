// The first LoadLibraryA of a DLL in a host that has its user-interface libraries but has not
// loaded SHELL32, as many hosts have not. Prints the microseconds of that one load and whether
// SHELL32 is mapped afterwards; one process, one first load.
//
//   bench_first_load DLL
#include <windows.h>
#include <commctrl.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&icc);
    ::GetStockObject(DEFAULT_GUI_FONT);
    HKEY key;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS)
        ::RegCloseKey(key);
    if (::GetModuleHandleA("shell32.dll")) {
        std::fprintf(stderr, "bench_first_load: SHELL32 is loaded before the first load\n");
        return 3;
    }
    LARGE_INTEGER f, a, b;
    ::QueryPerformanceFrequency(&f);
    ::QueryPerformanceCounter(&a);
    HMODULE dll = ::LoadLibraryA(argv[1]);
    ::QueryPerformanceCounter(&b);
    if (!dll) {
        std::fprintf(stderr, "bench_first_load: cannot load %s\n", argv[1]);
        return 4;
    }
    std::printf("%.1f %d\n",
                1e6 * static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(f.QuadPart),
                ::GetModuleHandleA("shell32.dll") ? 1 : 0);
    return 0;
}
