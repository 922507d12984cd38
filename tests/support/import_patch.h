// Points imports of a loaded module at stand-ins for as long as the patch lives, so that a test
// can record, count, steer or fail the module's calls of platform functions:
//
//   zt::ImportPatch heap(zt::Module(), {{"msvcrt.dll", "malloc", &FailingMalloc},
//                                        {"msvcrt.dll", "free", &CountingFree}});
//   ASSERT_TRUE(heap.patched());
//   auto real_malloc = heap.Original<decltype(&::malloc)>("malloc");
//
// An import is found by its DLL's name in any case ("KERNEL32.dll" and "kernel32.dll" alike, or
// any DLL for a null name) and by its function's exact name. Every slot that imports it is
// patched, also when the module's import table names the DLL more than once. The originals are
// written back, in reverse order, when the patch goes out of scope.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <vector>

namespace zt {

// Where the loader bound `module`'s import of `function` from `dll` (any DLL for null): the
// address its import slot holds; null when the module does not import it.
void* BoundImport(HMODULE module, const char* dll, const char* function);

class ImportPatch {
public:
    struct Entry {
        const char* dll;       // null: whichever DLL the module imports the function from
        const char* function;  // imported by name
        void* replacement;
        template <class Fn>
        Entry(const char* d, const char* f, Fn* r)
            : dll(d), function(f), replacement(reinterpret_cast<void*>(r)) {}
    };

    ImportPatch(HMODULE module, std::initializer_list<Entry> entries);
    template <class Fn>
    ImportPatch(HMODULE module, const char* dll, const char* function, Fn* replacement)
        : ImportPatch(module, {Entry(dll, function, replacement)}) {}
    ~ImportPatch();
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;

    // True when every entry was found in the module's import table.
    bool patched() const;
    // True when the module imports `function` and it is patched: for a patch that lists more
    // functions than one module version imports (HeapAlloc beside malloc, say).
    bool patched(const char* function) const { return original(function) != nullptr; }
    // The function the module imported before the patch, for a stand-in that passes calls on;
    // null for a function that was not found.
    void* original(const char* function) const;
    template <class Fn>
    Fn Original(const char* function) const {
        return reinterpret_cast<Fn>(original(function));
    }

private:
    struct Slot {
        const char* function;
        void** address;
        void* original;
    };
    std::vector<Slot> slots_;
    bool complete_ = true;
};

}  // namespace zt
