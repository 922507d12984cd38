#include "process_counts.h"

#include "support/gui_objects.h"
#include "support/process_resources.h"

namespace soak {

Counts Take() {
    Counts c;
    c.tls_slot = static_cast<long>(zt::FirstFreeTlsSlot());
    c.handles = static_cast<long>(zt::KernelHandlesInUse());
    c.gdi = static_cast<long>(zt::GdiObjectsInUse());
    c.user = static_cast<long>(zt::UserObjectsInUse());
    c.heap_bytes = static_cast<long long>(zt::HeapBytesInUse());
    return c;
}

}  // namespace soak
