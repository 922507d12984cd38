#include "store/function_key_value.h"

#include <climits>
#include <cstring>

namespace store {

namespace {
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

int LeadingInteger(const char* text, int length) {
    int i = 0;
    while (i < length && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

FunctionKeyValue SplitFunctionKeyValue(const char* text) {
    FunctionKeyValue v{};
    if (text == nullptr) return v;
    const char* field = text;
    for (int n = 0; n < 3; ++n) {
        const char* comma = std::strchr(field, ',');
        const int length = comma ? static_cast<int>(comma - field) : static_cast<int>(std::strlen(field));
        v.number[n] = LeadingInteger(field, length);
        if (!comma) break;
        field = comma + 1;
    }
    return v;
}

}  // namespace store
