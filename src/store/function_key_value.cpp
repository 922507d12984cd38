#include "store/function_key_value.h"

#include <string.h>

#include "base/number.h"

namespace store {

FunctionKeyValue SplitFunctionKeyValue(const char* text) {
    FunctionKeyValue v{};
    if (text == nullptr) return v;
    const char* field = text;
    for (int n = 0; n < 3; ++n) {
        const char* comma = ::strchr(field, ',');
        const size_t length = comma ? static_cast<size_t>(comma - field) : ::strlen(field);
        v.number[n] = base::ReadInt(field, length);
        if (!comma) break;
        field = comma + 1;
    }
    return v;
}

}  // namespace store
