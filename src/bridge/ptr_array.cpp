#include "bridge/ptr_array.h"

#include <stdlib.h>
#include <string.h>

namespace bridge {
namespace {
int Min(int a, int b) { return a < b ? a : b; }
int Max(int a, int b) { return a > b ? a : b; }
}  // namespace

void ResetPtrArray(ZoPtrArray& a, int growBy) {
    ::free(a.m_pData);
    a.m_pData = nullptr;
    a.m_nSize = 0;
    a.m_nMaxSize = 0;
    if (growBy >= 0) a.m_nGrowBy = growBy;
}

bool AppendPtr(ZoPtrArray& a, void* p) {
    if (a.m_nSize >= a.m_nMaxSize) {
        int step = a.m_nGrowBy;
        if (step <= 0) step = Min(1024, Max(4, a.m_nSize / 8));
        // The first allocation takes exactly what is asked for, as the class library's does.
        const int capacity = a.m_pData ? a.m_nMaxSize + step : Max(a.m_nSize + 1, a.m_nGrowBy);
        void** data = static_cast<void**>(::malloc(sizeof(void*) * static_cast<size_t>(capacity)));
        if (!data) return false;
        if (a.m_nSize > 0) ::memcpy(data, a.m_pData, sizeof(void*) * static_cast<size_t>(a.m_nSize));
        ::free(a.m_pData);
        a.m_pData = data;
        a.m_nMaxSize = capacity;
    }
    a.m_pData[a.m_nSize++] = p;
    return true;
}

}  // namespace bridge
