// One readable page followed by one that faults on any access: a text placed to end at the
// page's last byte shows a read that goes one byte too far.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstring>

namespace zt {

class GuardedPage {
public:
    GuardedPage() {
        SYSTEM_INFO info;
        ::GetSystemInfo(&info);
        size_ = info.dwPageSize;
        base_ =
            static_cast<char*>(::VirtualAlloc(nullptr, 2 * size_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD old = 0;
        if (base_ && !::VirtualProtect(base_ + size_, size_, PAGE_NOACCESS, &old)) {
            ::VirtualFree(base_, 0, MEM_RELEASE);
            base_ = nullptr;
        }
    }
    ~GuardedPage() {
        if (base_) ::VirtualFree(base_, 0, MEM_RELEASE);
    }
    GuardedPage(const GuardedPage&) = delete;
    GuardedPage& operator=(const GuardedPage&) = delete;

    bool ok() const { return base_ != nullptr; }
    // The first byte that faults.
    char* end() const { return base_ + size_; }
    // Fills the readable page with `filler`, then puts `n` bytes of `bytes` so that the last of
    // them ends `gap` bytes before the faulting page; gives where they start.
    char* Place(const char* bytes, std::size_t n, std::size_t gap = 0, char filler = 'x') {
        std::memset(base_, filler, size_);
        char* at = end() - gap - n;
        std::memcpy(at, bytes, n);
        return at;
    }

private:
    char* base_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace zt
