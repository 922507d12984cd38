/*
 * Manages a ZoPtrArray's slots in one zeroed block, allocated at the first append and never
 * enlarged.
 */
#include "bridge/ptr_array.h"

#include <stdlib.h>

namespace bridge {

// Only the slot block is freed, not what the elements point to.
void ResetPtrArray(ZoPtrArray& a) {
    ::free(a.m_pData);
    a.m_pData = nullptr;
    a.m_nSize = 0;
    a.m_nMaxSize = 0;
}

bool AppendPtr(ZoPtrArray& a, void* p) {
    if (a.m_pData == nullptr) {
        a.m_pData = static_cast<void**>(::calloc(kPtrSlots, sizeof(void*)));
        if (a.m_pData == nullptr) return false;
        a.m_nMaxSize = kPtrSlots;
    }
    if (a.m_nSize >= a.m_nMaxSize) return false;
    a.m_pData[a.m_nSize++] = p;
    return true;
}

}  // namespace bridge
