// A host that breaks the one rule the module cannot check: its request vector holds fewer entries
// than its entry count says. The vector ends where a page that is not there begins, so the module
// reads past it and the host crashes inside the module, deterministically.
//   crash_host          crash, for a debugger to catch
//   crash_host --where  print where it crashed: "crash at ZOVazaRid_UI.dll+0x<offset>"
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include "ZOVazaRid_UI.h"

static void __stdcall OnReply(const char*, int, char**) {}

static LONG WINAPI PrintWhere(EXCEPTION_POINTERS* e) {
    const char* at = static_cast<const char*>(e->ExceptionRecord->ExceptionAddress);
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       at, &module);
    char name[MAX_PATH] = "";
    if (module != nullptr) GetModuleFileNameA(module, name, sizeof name);
    const char* base = strrchr(name, '\\');
    printf("crash at %s+0x%lx (code 0x%08lx)\n", base != nullptr ? base + 1 : name,
           static_cast<unsigned long>(at - reinterpret_cast<const char*>(module)),
           static_cast<unsigned long>(e->ExceptionRecord->ExceptionCode));
    fflush(stdout);
    ExitProcess(3);
}

int main(int argc, char** argv) {
    if (argc > 1 && strcmp(argv[1], "--where") == 0) SetUnhandledExceptionFilter(PrintWhere);

    SYSTEM_INFO info;
    GetSystemInfo(&info);
    char* block = static_cast<char*>(VirtualAlloc(nullptr, 2 * info.dwPageSize, MEM_COMMIT, PAGE_READWRITE));
    DWORD old = 0;
    if (block == nullptr || !VirtualProtect(block + info.dwPageSize, info.dwPageSize, PAGE_NOACCESS, &old)) {
        printf("no guard page\n");
        return 2;
    }
    static char lock[] = "0", count[] = "3", name[] = "Alarm", mark[] = "1";
    // Lock, count and one entry; the count claims three.
    char** args = reinterpret_cast<char**>(block + info.dwPageSize) - 4;
    args[0] = lock;
    args[1] = count;
    args[2] = name;
    args[3] = mark;

    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(OnReply);
    ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, 3, args);
    printf("no crash\n");
    return 0;
}
