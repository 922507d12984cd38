#include "support/import_patch.h"

#include <cstring>

namespace zt {
namespace {

void Write(void** slot, void* value) {
    DWORD old = 0;
    ::VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old);
    *slot = value;
    ::VirtualProtect(slot, sizeof *slot, old, &old);
}

struct Found {
    void** address;
    void* original;  // the function the slot calls
};

bool Named(BYTE* base, const IMAGE_THUNK_DATA* name, const char* function) {
    if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal)) return false;
    auto* by_name = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData);
    return std::strcmp(reinterpret_cast<const char*>(by_name->Name), function) == 0;
}

// Every import-address slot of `module` that holds `function` of `dll` (any DLL for null).
std::vector<Found> FindSlots(HMODULE module, const char* dll, const char* function) {
    std::vector<Found> found;
    if (!module || !function) return found;
    BYTE* base = reinterpret_cast<BYTE*>(module);
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (dir.VirtualAddress) {
        for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name; ++d) {
            if (dll && ::lstrcmpiA(reinterpret_cast<const char*>(base + d->Name), dll) != 0) continue;
            // Without the name table, the address table still holds the names until binding.
            auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(
                base + (d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk));
            auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
            for (; names->u1.AddressOfData; ++names, ++slots) {
                if (!Named(base, names, function)) continue;
                void** address = reinterpret_cast<void**>(&slots->u1.Function);
                found.push_back(Found{address, *address});
            }
        }
    }
    return found;
}

}  // namespace

ImportPatch::ImportPatch(HMODULE module, std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) {
        std::vector<Found> found = FindSlots(module, e.dll, e.function);
        if (found.empty()) complete_ = false;
        for (const Found& f : found) {
            slots_.push_back(Slot{e.function, f.address, f.original});
            Write(f.address, e.replacement);
        }
    }
}

ImportPatch::~ImportPatch() {
    for (auto s = slots_.rbegin(); s != slots_.rend(); ++s) Write(s->address, s->original);
}

bool ImportPatch::patched() const { return complete_ && !slots_.empty(); }

void* BoundImport(HMODULE module, const char* dll, const char* function) {
    const std::vector<Found> found = FindSlots(module, dll, function);
    return found.empty() ? nullptr : found.front().original;
}

void* ImportPatch::original(const char* function) const {
    for (const Slot& s : slots_)
        if (std::strcmp(s.function, function) == 0) return s.original;
    return nullptr;
}

}  // namespace zt
