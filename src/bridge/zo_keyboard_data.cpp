// ZoKeyboardData: the control keyboard's eight function-key sets, which the store reads.
#include <stdlib.h>

#include "ZOVazaRid_UI.h"
#include "bridge/ptr_array.h"
#include "store/function_keys.h"
#include "store/settings_file.h"

namespace {

void FreeBlocks(ZoPtrArray& a) {
    for (int i = 0; i < a.m_nSize; ++i) ::free(a.m_pData[i]);
    bridge::ResetPtrArray(a);
}

// The blocks of sets 1..8, as elements 0..7. A second read refills the blocks that exist, so
// pointers a host took from the table stay valid.
bool GetBlocks(ZoPtrArray& a, _FunctionKeySet* (&blocks)[store::kFunctionKeySetCount]) {
    for (int s = 0; s < store::kFunctionKeySetCount; ++s) {
        if (s < a.m_nSize) {
            blocks[s] = static_cast<_FunctionKeySet*>(a.m_pData[s]);
            continue;
        }
        auto* block = static_cast<_FunctionKeySet*>(::calloc(1, sizeof(_FunctionKeySet)));
        if (!block) return false;
        if (!bridge::AppendPtr(a, block)) {
            ::free(block);
            return false;
        }
        blocks[s] = block;
    }
    return true;
}

}  // namespace

ZoKeyboardData::ZoKeyboardData() {
    bridge::ResetPtrArray(m_FunctionKeySets);
    ZoUI_Keyboard_ReadData();
}

ZoKeyboardData::~ZoKeyboardData() { FreeBlocks(m_FunctionKeySets); }

void ZoKeyboardData::ZoUI_Keyboard_ReadData() {
    _FunctionKeySet* blocks[store::kFunctionKeySetCount] = {};
    // If another program holds the file for longer than a read waits, the read would give zeros.
    // The table then stays as it is; on the first read it stays empty, which the host can see.
    const store::SettingsFileReader reader(true);
    if (reader.fault() != 0) return;
    if (!GetBlocks(m_FunctionKeySets, blocks)) {
        // Out of memory. An empty table, which the host sees from its size, is better than
        // elements that point nowhere.
        FreeBlocks(m_FunctionKeySets);
        return;
    }
    store::ReadFunctionKeys(blocks);
}
