// The load/unload part of the soak, in a process of its own, since the module may end the
// process: loads and frees ZOVazaRid_UI.dll N times, and every tenth time builds a
// ZoJoystickSetting and reads its eight devices through the exports in between. Writes one line
// "c K" before cycle K, so that the caller knows how far it came, and a line of counts at the
// start, after the first cycle, every 100 cycles and at the end ("counts K tls handles heap gdi
// user").
//
//   soak_cycles N
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

#include "ZOVazaRid_UI.h"
#include "process_counts.h"

namespace {

typedef void*(__attribute__((thiscall)) * MemberFn)(void* self);
typedef int(__attribute__((thiscall)) * ReadDataFn)(void* self, int index, _JoystickSetting* out,
                                                    int* present);

void PrintCounts(int cycle) {
    const soak::Counts c = soak::Take();
    std::printf("counts %d %ld %ld %lld %ld %ld\n", cycle, c.tls_slot, c.handles, c.heap_bytes, c.gdi,
                c.user);
    std::fflush(stdout);
}

// Builds a store through the exports and reads every device; false when an export is missing
// or a read is refused.
template <class F>
F Export(HMODULE dll, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(dll, name)));
}

bool UseStore(HMODULE dll) {
    auto ctor = Export<MemberFn>(dll, "??0ZoJoystickSetting@@QAE@XZ");
    auto dtor = Export<MemberFn>(dll, "??1ZoJoystickSetting@@QAE@XZ");
    auto read =
        Export<ReadDataFn>(dll, "?ZoUI_Joystick_ReadData@ZoJoystickSetting@@QAEHHPAU_JoystickSetting@@PAH@Z");
    if (!ctor || !dtor || !read) return false;
    alignas(8) unsigned char bytes[sizeof(ZoJoystickSetting)];
    ctor(bytes);
    bool ok = true;
    for (int i = 0; i < 8; ++i) {
        _JoystickSetting r = {};
        int present = -1;
        ok &= read(bytes, i, &r, &present) == 1 && (present == 0 || present == 1);
    }
    dtor(bytes);
    return ok;
}

// A host has the module's system libraries loaded already; without them every cycle would map
// and unmap those too.
void ImportHostLibraries() {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&icc);
    int n = 0;
    ::LocalFree(::CommandLineToArgvW(::GetCommandLineW(), &n));
    HKEY key;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS)
        ::RegCloseKey(key);
}

}  // namespace

int main(int argc, char** argv) {
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 5000;
    ImportHostLibraries();
    PrintCounts(0);
    for (int k = 1; k <= cycles; ++k) {
        std::printf("c %d\n", k);
        std::fflush(stdout);
        HMODULE dll = ::LoadLibraryA("ZOVazaRid_UI.dll");
        if (!dll) {
            std::printf("error cannot load the module\n");
            return 20;
        }
        // The first cycle reads a store too, so that the counts taken after it hold the
        // platform's own first-use caches (the profile cache, the user's registry root).
        if ((k == 1 || k % 10 == 0) && !UseStore(dll)) {
            std::printf("error the store refused a read\n");
            return 21;
        }
        ::FreeLibrary(dll);
        if (::GetModuleHandleA("ZOVazaRid_UI.dll")) {
            std::printf("error the module stays loaded\n");
            return 22;
        }
        if (k == 1 || k % 100 == 0 || k == cycles) PrintCounts(k);
    }
    std::printf("end %d\n", cycles);
    return 0;
}
