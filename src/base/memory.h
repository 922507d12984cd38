// Allocation without exceptions. The module allocates through the C runtime's malloc. A failed
// allocation gives null, and the caller reports it as its own failure.
#pragma once
#include <stdlib.h>

#include <new>
#include <utility>

namespace base {

// A new T on the heap, or null when memory is exhausted. Give it back with Delete.
template <class T, class... Args>
T* New(Args&&... args) {
    void* p = ::malloc(sizeof(T));
    return p ? ::new (p) T(std::forward<Args>(args)...) : nullptr;
}

template <class T>
void Delete(T* p) {
    if (p == nullptr) return;
    p->~T();
    ::free(p);
}

}  // namespace base
