/*
 * Parses blanks, sign and digits in one forward pass, accumulating in 64 bits and returning an
 * int.
 */
#include "base/number.h"

#include <limits.h>

namespace base {

int ReadInt(const char* text) { return ReadInt(text, static_cast<std::size_t>(-1)); }

int ReadInt(const char* text, std::size_t length) {
    if (text == nullptr) return 0;
    std::size_t i = 0;
    while (i < length && text[i] != '\0' && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long value = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamped at every digit, value never exceeds 2147483648, so the next multiplication by
        // ten stays within 64 bits.
        if (value > limit) value = limit;
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace base
