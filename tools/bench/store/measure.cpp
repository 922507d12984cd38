// Timing and memory: the thread's CPU time and the private and heap bytes of the process.
#include <cstring>

#include "store/store_bench.h"
#include "support/process_resources.h"

namespace store_bench {
namespace {

// Wine on Linux, where the thread's CPU clock can be read from the kernel itself.
bool OnWineLinux() {
    typedef void(__cdecl * HostVersionFn)(const char** sysname, const char** release);
    auto hostVersion = reinterpret_cast<HostVersionFn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("ntdll.dll"), "wine_get_host_version")));
    const char *sysname = nullptr, *release = nullptr;
    if (hostVersion) hostVersion(&sysname, &release);
    return sysname && std::strcmp(sysname, "Linux") == 0;
}

// clock_gettime(CLOCK_THREAD_CPUTIME_ID) as a Linux system call, in milliseconds.
double LinuxThreadCpuMs() {
#if defined(_WIN64)
    struct {
        long long sec, nsec;
    } ts = {};
    long long r;
    asm volatile("syscall" : "=a"(r) : "0"(228LL), "D"(3LL), "S"(&ts) : "rcx", "r11", "memory");
#else
    struct {
        long sec, nsec;
    } ts = {};
    long r;
    asm volatile("int $0x80" : "=a"(r) : "0"(265), "b"(3), "c"(&ts) : "memory");
#endif
    return r == 0 ? static_cast<double>(ts.sec) * 1e3 + static_cast<double>(ts.nsec) / 1e6 : 0.0;
}

}  // namespace

// Wine counts a thread's times in whole clock ticks (10 ms), as coarse as a step of the sheet;
// there the kernel's own clock of the thread is read instead.
double ThreadCpuMs() {
    static const bool wineLinux = OnWineLinux();
    if (wineLinux) return LinuxThreadCpuMs();
    FILETIME created, exited, kernel, user;
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user);
    auto ms = [](const FILETIME& f) {
        return static_cast<double>(static_cast<ULONGLONG>(f.dwHighDateTime) << 32 | f.dwLowDateTime) / 1e4;
    };
    return ms(kernel) + ms(user);
}

double HeapKb() { return static_cast<double>(zt::HeapBytesInUse()) / 1024.0; }

// The process's private bytes: its committed private memory, summed over the address space
// (Wine reports neither PrivateUsage nor a commit charge that moves).
double PrivateKb() {
    MEMORY_BASIC_INFORMATION m;
    size_t sum = 0;
    for (const char* p = nullptr; ::VirtualQuery(p, &m, sizeof m) == sizeof m;) {
        if (m.State == MEM_COMMIT && m.Type == MEM_PRIVATE) sum += m.RegionSize;
        const char* next = static_cast<const char*>(m.BaseAddress) + m.RegionSize;
        if (next <= p) break;
        p = next;
    }
    return static_cast<double>(sum) / 1024.0;
}

}  // namespace store_bench
