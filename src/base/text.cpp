#include "base/text.h"

#include <string.h>

namespace base {
namespace {

template <class Char>
std::size_t Length(const Char* text) {
    if (text == nullptr) return 0;
    const Char* p = text;
    while (*p != Char()) ++p;
    return static_cast<std::size_t>(p - text);
}

// Appends `length` characters of `width` bytes to `chars`, which holds the text and its
// terminator. One function serves both character widths, so the DLL holds it once.
bool AppendChars(detail::Block& chars, const void* text, std::size_t length, std::size_t width) {
    if (length == static_cast<std::size_t>(-1)) return false;
    const std::size_t size = chars.empty() ? 0 : chars.size() - 1;
    // `text` may point into our own block, which moves when it grows: keep its offset instead.
    const char* begin = static_cast<const char*>(chars.bytes());
    const char* from = static_cast<const char*>(text);
    const bool own = from != nullptr && from >= begin && from < begin + chars.size() * width;
    const std::size_t offset = own ? static_cast<std::size_t>(from - begin) : 0;
    const bool terminated = !chars.empty();
    chars.Shrink(size);  // the terminator goes behind the new characters
    char* at = static_cast<char*>(chars.Extend(length + 1, width));
    if (at == nullptr) {
        // Put the terminator back. This is within the room the text had, so it cannot fail.
        if (terminated) ::memset(chars.Extend(1, width), 0, width);
        return false;
    }
    if (own) from = static_cast<const char*>(chars.bytes()) + offset;
    if (length != 0) ::memmove(at, from, length * width);  // a null text may come with length 0
    ::memset(at + length * width, 0, width);
    return true;
}

}  // namespace

template <class Char>
const Char* BasicText<Char>::c_str() const {
    return m_arrChars.empty() ? kEmpty : m_arrChars.begin();
}

template <class Char>
bool BasicText<Char>::Assign(const Char* text) {
    return Assign(text, Length(text));
}

template <class Char>
bool BasicText<Char>::Assign(const Char* text, std::size_t length) {
    // Room first, so that a text that does not fit leaves the old one as it was.
    if (length == static_cast<std::size_t>(-1) || !m_arrChars.Reserve(length + 1)) return false;
    m_arrChars.Shrink(0);
    return Append(text, length);
}

template <class Char>
bool BasicText<Char>::Append(const Char* text) {
    return Append(text, Length(text));
}

template <class Char>
bool BasicText<Char>::Append(const Char* text, std::size_t length) {
    return AppendChars(m_arrChars, text, length, sizeof(Char));
}

template <class Char>
bool BasicText<Char>::AppendInt(long long value) {
    // Digits and the sign are the same characters in both widths.
    const Decimal decimal(value);
    Char digits[24];
    std::size_t n = 0;
    for (const char* p = decimal.c_str(); *p != '\0'; ++p) digits[n++] = static_cast<Char>(*p);
    return Append(digits, n);
}

template class BasicText<char>;
template class BasicText<wchar_t>;

bool SameText(const wchar_t* a, const wchar_t* b) {
    while (*a != L'\0' && *a == *b) ++a, ++b;
    return *a == *b;
}

Decimal::Decimal(long long value) {
    char* end = m_szBuffer + sizeof m_szBuffer - 1;
    *end = '\0';
    char* p = end;
    // Count on the negative side: the most negative value has no positive twin that fits.
    long long v = value < 0 ? value : -value;
    do {
        *--p = static_cast<char>('0' - v % 10);
        v /= 10;
    } while (v != 0);
    if (value < 0) *--p = '-';
    m_pText = p;
}

}  // namespace base
