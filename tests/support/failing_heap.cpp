#include "support/failing_heap.h"

#include <windows.h>

#include <cstdlib>
#include <memory>
#include <unordered_set>

#include "support/import_patch.h"

namespace zt {
namespace {

struct State {
    int failAt = 0;
    int count = 0;
    bool failed = false;
    std::unordered_set<void*> live;
};
State* g_state = nullptr;

decltype(&::malloc) g_malloc;
decltype(&::calloc) g_calloc;
decltype(&::realloc) g_realloc;
decltype(&::free) g_free;

// True when this allocation is the one to fail.
bool Fails() {
    ++g_state->count;
    if (g_state->failAt != 0 && g_state->count == g_state->failAt) {
        g_state->failed = true;
        return true;
    }
    return false;
}

void* __cdecl HookMalloc(size_t n) {
    if (Fails()) return nullptr;
    void* p = g_malloc(n);
    if (p) g_state->live.insert(p);
    return p;
}

void* __cdecl HookCalloc(size_t n, size_t size) {
    if (Fails()) return nullptr;
    void* p = g_calloc(n, size);
    if (p) g_state->live.insert(p);
    return p;
}

void* __cdecl HookRealloc(void* old, size_t n) {
    if (old == nullptr || n != 0) {
        if (Fails()) return nullptr;  // the old block stays as it was
    }
    void* p = g_realloc(old, n);
    if (p || n == 0) g_state->live.erase(old);
    if (p) g_state->live.insert(p);
    return p;
}

void __cdecl HookFree(void* p) {
    if (p) g_state->live.erase(p);
    g_free(p);
}

std::unique_ptr<ImportPatch> g_patch;

}  // namespace

FailingHeap::FailingHeap(int failAt) {
    g_state = new State;
    g_state->failAt = failAt;
    g_patch.reset(
        new ImportPatch(::GetModuleHandleA("ZOVazaRid_UI.dll"), {{"msvcrt.dll", "malloc", &HookMalloc},
                                                                 {"msvcrt.dll", "calloc", &HookCalloc},
                                                                 {"msvcrt.dll", "realloc", &HookRealloc},
                                                                 {"msvcrt.dll", "free", &HookFree}}));
    g_malloc = g_patch->Original<decltype(g_malloc)>("malloc");
    g_calloc = g_patch->Original<decltype(g_calloc)>("calloc");
    g_realloc = g_patch->Original<decltype(g_realloc)>("realloc");
    g_free = g_patch->Original<decltype(g_free)>("free");
}

FailingHeap::~FailingHeap() {
    g_patch.reset();
    delete g_state;
    g_state = nullptr;
}

bool FailingHeap::hooked() const {
    // The module imports all four: a block it takes by one of them and gives back by another
    // would otherwise be missed.
    return g_patch && g_patch->patched();
}
int FailingHeap::allocations() const { return g_state->count; }
bool FailingHeap::failed() const { return g_state->failed; }
size_t FailingHeap::live() const { return g_state->live.size(); }
void FailingHeap::StopFailing() { g_state->failAt = 0; }

}  // namespace zt
