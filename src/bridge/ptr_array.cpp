#include "bridge/ptr_array.h"

#include <stdlib.h>

namespace bridge {
namespace {

// The room the class library's array gives `need` elements when it has too little: the growth
// step where one is set, else an eighth of the size, at least 4 and at most 1024; from empty,
// just what is needed (or the step where that is more). Eight appends: 1, 5, 9.
int GrownRoom(const ZoPtrArray& a, int need) {
    if (a.m_pData == nullptr) return need > a.m_nGrowBy ? need : a.m_nGrowBy;
    int step = a.m_nGrowBy;
    if (step == 0) {
        step = a.m_nSize / 8;
        if (step < 4) step = 4;
        if (step > 1024) step = 1024;
    }
    return need > a.m_nMaxSize + step ? need : a.m_nMaxSize + step;
}

}  // namespace

void ResetPtrArray(ZoPtrArray& a) {
    ::free(a.m_pData);
    a.m_pData = nullptr;
    a.m_nSize = 0;
    a.m_nMaxSize = 0;
}

bool AppendPtr(ZoPtrArray& a, void* p) {
    if (a.m_nSize >= a.m_nMaxSize) {
        const int room = GrownRoom(a, a.m_nSize + 1);
        void** data = static_cast<void**>(::realloc(a.m_pData, static_cast<size_t>(room) * sizeof(void*)));
        if (data == nullptr) return false;
        for (int i = a.m_nSize; i < room; ++i) data[i] = nullptr;
        a.m_pData = data;
        a.m_nMaxSize = room;
    }
    a.m_pData[a.m_nSize++] = p;
    return true;
}

}  // namespace bridge
