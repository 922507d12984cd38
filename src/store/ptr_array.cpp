#include "store/ptr_array.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace store {

void ResetPtrArray(ZoPtrArray& a, int growBy) {
    delete[] a.m_pData;
    a.m_pData = nullptr;
    a.m_nSize = 0;
    a.m_nMaxSize = 0;
    if (growBy >= 0) a.m_nGrowBy = growBy;
}

bool AppendPtr(ZoPtrArray& a, void* p) noexcept {
    if (a.m_nSize >= a.m_nMaxSize) {
        int step = a.m_nGrowBy;
        if (step <= 0) step = std::min(1024, std::max(4, a.m_nSize / 8));
        // The first allocation takes exactly what is asked for, as the class library's does.
        const int capacity = a.m_pData ? a.m_nMaxSize + step : std::max(a.m_nSize + 1, a.m_nGrowBy);
        void** data = new (std::nothrow) void*[capacity];
        if (!data) return false;
        if (a.m_nSize > 0) std::memcpy(data, a.m_pData, sizeof(void*) * a.m_nSize);
        delete[] a.m_pData;
        a.m_pData = data;
        a.m_nMaxSize = capacity;
    }
    a.m_pData[a.m_nSize++] = p;
    return true;
}

}  // namespace store
