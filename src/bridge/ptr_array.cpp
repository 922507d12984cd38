#include "bridge/ptr_array.h"

#include <stdlib.h>

namespace bridge {
namespace {

// The room the class library's array makes for `need` elements when it has too little. It grows
// by the growth step if one is set, else by an eighth of the size, kept between 4 and 1024. An
// empty array gets just what is needed, or the growth step if that is more. So eight appends to
// an empty array make room for 1, then 5, then 9.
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

// Only the slot block is freed, not what the elements point to.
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
