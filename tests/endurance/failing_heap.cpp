/*
 * Routes the C heap calls of ZOVazaRid_UI.dll through hooks that count allocation requests, make a
 * chosen one return null and track the blocks not yet freed. The remaining requests go on to the
 * original functions. The hooks share one global state that lives as long as the FailingHeap
 * object, so two of these objects must not overlap.
 */
#include "failing_heap.h"

#include <windows.h>

#include <cstdlib>
#include <memory>
#include <unordered_set>

#include "import_hook.h"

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
    // Counting starts at 1: with failAt 3 the first two requests pass, the third fails and the
    // fourth passes again. 0 matches no request.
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
    // Resizing a block to 0 frees it, so that call is neither counted nor failed.
    if (old == nullptr || n != 0) {
        if (Fails()) return nullptr;  // the old block stays as it was
    }
    void* p = g_realloc(old, n);
    // After a failed resize the old block is still allocated and stays in the set.
    if (p || n == 0) g_state->live.erase(old);
    if (p) g_state->live.insert(p);
    return p;
}

void __cdecl HookFree(void* p) {
    // Blocks allocated before the hooks are not in the set, and erasing them changes nothing.
    if (p) g_state->live.erase(p);
    g_free(p);
}

struct Hooks {
    HMODULE module = ::GetModuleHandleA("ZOVazaRid_UI.dll");
    ImportHook malloc_{module, "msvcrt.dll", "malloc", reinterpret_cast<void*>(&HookMalloc)};
    ImportHook calloc_{module, "msvcrt.dll", "calloc", reinterpret_cast<void*>(&HookCalloc)};
    ImportHook realloc_{module, "msvcrt.dll", "realloc", reinterpret_cast<void*>(&HookRealloc)};
    ImportHook free_{module, "msvcrt.dll", "free", reinterpret_cast<void*>(&HookFree)};
};
std::unique_ptr<Hooks> g_hooks;

}  // namespace

FailingHeap::FailingHeap(int failAt) {
    g_state = new State;
    g_state->failAt = failAt;
    // The state must exist first, because each hook dereferences it.
    g_hooks.reset(new Hooks);
    g_malloc = g_hooks->malloc_.Original<decltype(g_malloc)>();
    g_calloc = g_hooks->calloc_.Original<decltype(g_calloc)>();
    g_realloc = g_hooks->realloc_.Original<decltype(g_realloc)>();
    g_free = g_hooks->free_.Original<decltype(g_free)>();
}

FailingHeap::~FailingHeap() {
    // The hooks go before the state they use.
    g_hooks.reset();
    delete g_state;
    g_state = nullptr;
}

bool FailingHeap::hooked() const {
    // The module need not import all four; malloc and free it always has.
    return g_hooks && g_hooks->malloc_ && g_hooks->free_;
}
int FailingHeap::allocations() const { return g_state->count; }
bool FailingHeap::failed() const { return g_state->failed; }
size_t FailingHeap::live() const { return g_state->live.size(); }
// Counting continues, and failed() keeps its answer.
void FailingHeap::StopFailing() { g_state->failAt = 0; }

}  // namespace zt
