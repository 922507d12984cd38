#include "bridge/system_imports.h"

#include <windows.h>

#include "ui/module.h"

namespace bridge {
namespace {

INIT_ONCE g_bound = INIT_ONCE_STATIC_INIT;

template <class T>
T* At(DWORD rva) {
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(ui::ModuleInstance()) + rva);
}

const IMAGE_NT_HEADERS32& Headers() {
    return *At<const IMAGE_NT_HEADERS32>(static_cast<DWORD>(At<const IMAGE_DOS_HEADER>(0)->e_lfanew));
}

// The image's delay-load descriptors, ended by one with no name; null when it has none.
IMAGE_DELAYLOAD_DESCRIPTOR* Descriptors() {
    const IMAGE_NT_HEADERS32* nt = &Headers();
    if (nt->OptionalHeader.NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT) return nullptr;
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT];
    if (dir.VirtualAddress == 0 || dir.Size < sizeof(IMAGE_DELAYLOAD_DESCRIPTOR)) return nullptr;
    return At<IMAGE_DELAYLOAD_DESCRIPTOR>(dir.VirtualAddress);
}

// Loads one library and fills its address table. The library is found as a static import would
// find it: through the activation context, the system's known libraries and the host's folder
// before the system folder; never the current directory, as each of these libraries is in the
// system folder.
bool Bind(const IMAGE_DELAYLOAD_DESCRIPTOR& d) {
    auto* handle = At<HMODULE>(d.ModuleHandleRVA);
    if (*handle == nullptr) {
        const HMODULE library = ::LoadLibraryA(At<const char>(d.DllNameRVA));
        if (library == nullptr) return false;
        *handle = library;
    }
    const auto* names = At<const IMAGE_THUNK_DATA32>(d.ImportNameTableRVA);
    auto* slots = At<FARPROC>(d.ImportAddressTableRVA);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
        if (!Unbound(*slots)) continue;
        const char* name = IMAGE_SNAP_BY_ORDINAL32(names->u1.Ordinal)
                               ? MAKEINTRESOURCEA(IMAGE_ORDINAL32(names->u1.Ordinal))
                               : reinterpret_cast<const char*>(At<IMAGE_IMPORT_BY_NAME>(names->u1.AddressOfData)->Name);
        const FARPROC proc = ::GetProcAddress(*handle, name);
        if (proc == nullptr) return false;
        *slots = proc;
    }
    return true;
}

BOOL CALLBACK BindAll(PINIT_ONCE, PVOID, PVOID*) {
    IMAGE_DELAYLOAD_DESCRIPTOR* d = Descriptors();
    if (d == nullptr) return TRUE;
    for (; d->DllNameRVA != 0; ++d)
        if (!Bind(*d)) return FALSE;
    return TRUE;
}

}  // namespace

bool Unbound(FARPROC p) {
    const auto at = reinterpret_cast<UINT_PTR>(p) - reinterpret_cast<UINT_PTR>(ui::ModuleInstance());
    return at < Headers().OptionalHeader.SizeOfImage;
}

bool SystemImportsBound() { return ::InitOnceExecuteOnce(&g_bound, BindAll, nullptr, nullptr) != FALSE; }

void ReleaseSystemImports() {
    IMAGE_DELAYLOAD_DESCRIPTOR* d = Descriptors();
    if (d == nullptr) return;
    for (; d->DllNameRVA != 0; ++d) {
        auto* handle = At<HMODULE>(d->ModuleHandleRVA);
        if (*handle != nullptr) ::FreeLibrary(*handle);
        *handle = nullptr;
    }
}

}  // namespace bridge

// The linker's thunks call this for an import that is not bound yet. Every member that can reach
// one binds them all before it does anything else, so this only binds when a call came first
// that does not (none should). After a binding that failed, it raises the platform's usual
// delay-load failure: the members have turned that failure into their results before any call.
extern "C" FARPROC WINAPI __delayLoadHelper2(const IMAGE_DELAYLOAD_DESCRIPTOR*, FARPROC* slot) {
    if (bridge::SystemImportsBound() && !bridge::Unbound(*slot)) return *slot;
    ::RaiseException(0xC06D007FUL, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    return nullptr;
}
