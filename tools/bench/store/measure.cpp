// Timing and memory: the private and heap bytes of the process, and the rotation that gives
// every figure its noise.
#include "store/store_bench.h"
#include "support/process_resources.h"

namespace store_bench {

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

// Runs `module`, `bare` and `bare` again `runs` times each, in a rotation that changes which goes
// first, after one warm-up of each: the two bare series measure the machine's noise in the very
// rotation that measures the module.
void Rotate(int runs, const std::function<double()>& module, const std::function<double()>& bare,
            std::vector<double>& tm, std::vector<double>& tb, std::vector<double>& tn) {
    module();
    bare();
    for (int r = 0; r < runs; ++r) {
        switch (r % 3) {
        case 0:
            tm.push_back(module());
            tb.push_back(bare());
            tn.push_back(bare());
            break;
        case 1:
            tb.push_back(bare());
            tn.push_back(bare());
            tm.push_back(module());
            break;
        default:
            tn.push_back(bare());
            tm.push_back(module());
            tb.push_back(bare());
            break;
        }
    }
}

}  // namespace store_bench
