// ZoKeyboardData: the control keyboard's eight function-key sets, read once from RukFKey.ini.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "ZOVazaRid_UI.h"
#include "store/function_key_value.h"
#include "store/profile_file.h"
#include "store/ptr_array.h"

namespace {

constexpr int kSetCount = 8;
constexpr int kKeyCount = 8;
// Profile texts are read into 260 bytes: at most 259 characters of a value count.
constexpr int kValueBuffer = 260;

void FreeBlocks(ZoPtrArray& a) {
    for (int i = 0; i < a.m_nSize; ++i) delete static_cast<_FunctionKeySet*>(a.m_pData[i]);
    store::ResetPtrArray(a, -1);
}

// The blocks of sets 1..8 as elements 0..7. A repeated read refills the blocks it already has,
// so pointers a host took from the table stay valid.
bool GetBlocks(ZoPtrArray& a, _FunctionKeySet* (&blocks)[kSetCount]) {
    for (int s = 0; s < kSetCount; ++s) {
        if (s < a.m_nSize) {
            blocks[s] = static_cast<_FunctionKeySet*>(a.m_pData[s]);
            continue;
        }
        _FunctionKeySet* block = new (std::nothrow) _FunctionKeySet();
        if (!block) return false;
        if (!store::AppendPtr(a, block)) {
            delete block;
            return false;
        }
        blocks[s] = block;
    }
    return true;
}

}  // namespace

ZoKeyboardData::ZoKeyboardData() {
    store::ResetPtrArray(m_FunctionKeySets, -1);
    ZoUI_Keyboard_ReadData();
}

ZoKeyboardData::~ZoKeyboardData() { FreeBlocks(m_FunctionKeySets); }

void ZoKeyboardData::ZoUI_Keyboard_ReadData() {
    try {
        _FunctionKeySet* blocks[kSetCount] = {};
        if (!GetBlocks(m_FunctionKeySets, blocks)) {
            // Out of memory: an empty table, which the host sees from its size, rather than
            // elements that point nowhere.
            FreeBlocks(m_FunctionKeySets);
            return;
        }
        // Set 1's text of a key is the default of the same key in sets 2..8, so each key is read
        // in set 1 first.
        char setOneText[kValueBuffer];
        char buffer[kValueBuffer];
        for (int k = 1; k <= kKeyCount; ++k) {
            char key[16];
            std::snprintf(key, sizeof key, "ZO_F%d", k);
            for (int s = 1; s <= kSetCount; ++s) {
                std::memset(buffer, 0, sizeof buffer);
                if (s == 1) {
                    std::memset(setOneText, 0, sizeof setOneText);
                    ::GetPrivateProfileStringA("ZoFunctionKey", key, "0", setOneText, kValueBuffer,
                                               store::kProfileFile);
                    setOneText[kValueBuffer - 1] = '\0';
                    std::memcpy(buffer, setOneText, sizeof buffer);
                } else {
                    char section[24];
                    std::snprintf(section, sizeof section, "ZoFunctionKey%d", s);
                    ::GetPrivateProfileStringA(section, key, setOneText, buffer, kValueBuffer,
                                               store::kProfileFile);
                }
                buffer[kValueBuffer - 1] = '\0';
                const store::FunctionKeyValue v = store::SplitFunctionKeyValue(buffer);
                _FunctionKeySet& block = *blocks[s - 1];
                block.Value1[k - 1] = v.number[0];
                block.Value2[k - 1] = v.number[1];
                block.Value3[k - 1] = v.number[2];
            }
        }
    } catch (...) {
    }
}
