#include "store/function_keys.h"

#include <windows.h>
#include <string.h>

#include "base/text.h"
#include "store/function_key_value.h"
#include "store/profile_file.h"

namespace store {
namespace {

constexpr int kKeyCount = 8;
// Profile texts are read into 260 bytes, so at most 259 characters of a value count.
constexpr int kValueBuffer = 260;

}  // namespace

void ReadFunctionKeys(_FunctionKeySet* const (&blocks)[kFunctionKeySetCount]) {
    char setOneText[kValueBuffer];
    char buffer[kValueBuffer];
    for (int k = 1; k <= kKeyCount; ++k) {
        char key[16] = "ZO_F";
        ::strcat(key, base::Decimal(k).c_str());
        for (int s = 1; s <= kFunctionKeySetCount; ++s) {
            ::memset(buffer, 0, sizeof buffer);
            if (s == 1) {
                ::memset(setOneText, 0, sizeof setOneText);
                ::GetPrivateProfileStringA("ZoFunctionKey", key, "0", setOneText, kValueBuffer, kProfileFile);
                setOneText[kValueBuffer - 1] = '\0';
                ::memcpy(buffer, setOneText, sizeof buffer);
            } else {
                char section[24] = "ZoFunctionKey";
                ::strcat(section, base::Decimal(s).c_str());
                ::GetPrivateProfileStringA(section, key, setOneText, buffer, kValueBuffer, kProfileFile);
            }
            buffer[kValueBuffer - 1] = '\0';
            const FunctionKeyValue v = SplitFunctionKeyValue(buffer);
            _FunctionKeySet& block = *blocks[s - 1];
            block.Value1[k - 1] = v.number[0];
            block.Value2[k - 1] = v.number[1];
            block.Value3[k - 1] = v.number[2];
        }
    }
}

}  // namespace store
