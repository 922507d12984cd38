#include "base/text.h"

#include <string.h>

namespace base {

bool Text::Assign(const char* text) { return Assign(text, text ? ::strlen(text) : 0); }

bool Text::Assign(const char* text, std::size_t length) {
    // Room first, so that a text that does not fit leaves the old one as it was.
    if (length == static_cast<std::size_t>(-1) || !m_arrChars.Reserve(length + 1)) return false;
    m_arrChars.Shrink(0);
    return Append(text, length);
}

bool Text::Append(const char* text) { return Append(text, text ? ::strlen(text) : 0); }

bool Text::Append(const char* text, std::size_t length) {
    if (length == static_cast<std::size_t>(-1)) return false;
    const std::size_t size = this->size();
    // Our own characters move with the block when it grows.
    const bool own = text != nullptr && text >= m_arrChars.begin() && text < m_arrChars.end();
    const std::size_t from = own ? static_cast<std::size_t>(text - m_arrChars.begin()) : 0;
    const bool terminated = !m_arrChars.empty();
    m_arrChars.Shrink(size);  // the terminator goes behind the new characters
    char* at = m_arrChars.Extend(length + 1);
    if (at == nullptr) {
        // Within the room the text had: cannot fail.
        if (terminated) *m_arrChars.Extend(1) = '\0';
        return false;
    }
    if (own) text = m_arrChars.begin() + from;
    if (length != 0) ::memmove(at, text, length);  // a null text may come with length 0
    at[length] = '\0';
    return true;
}

bool Text::AppendInt(long long value) { return Append(Decimal(value).c_str()); }

Decimal::Decimal(long long value) {
    char* end = m_szBuffer + sizeof m_szBuffer - 1;
    *end = '\0';
    char* p = end;
    // Digits are taken from the negative side, where the most negative value still fits.
    long long v = value < 0 ? value : -value;
    do {
        *--p = static_cast<char>('0' - v % 10);
        v /= 10;
    } while (v != 0);
    if (value < 0) *--p = '-';
    m_pText = p;
}

}  // namespace base
