// Makes the module's k-th allocation fail. The module's own C runtime imports (malloc, calloc,
// realloc, free) are redirected for as long as the object lives; every block the module takes
// and gives back in that time is tracked, so that a leak shows as blocks still live.
#pragma once
#include <cstddef>

namespace zt {

class FailingHeap {
public:
    // `failAt` 1 makes the first allocation fail, 2 the second, ...; 0 fails none.
    explicit FailingHeap(int failAt);
    ~FailingHeap();
    FailingHeap(const FailingHeap&) = delete;
    FailingHeap& operator=(const FailingHeap&) = delete;

    bool hooked() const;
    // Allocations asked for so far (failed ones included).
    int allocations() const;
    // Whether the allocation chosen to fail was asked for.
    bool failed() const;
    // Blocks taken while hooked and not given back yet.
    size_t live() const;
    // No further failures; tracking goes on.
    void StopFailing();
};

}  // namespace zt
