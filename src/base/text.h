// An owned, growable text. Every change reports whether memory sufficed; after a failed change
// the text is as it was before.
#pragma once
#include <cstddef>

#include "base/array.h"

namespace base {

class Text {
public:
    Text() = default;

    bool Assign(const char* text);
    bool Assign(const char* text, std::size_t length);
    bool Append(const char* text);
    bool Append(const char* text, std::size_t length);
    bool AppendInt(long long value);
    void Clear() { m_arrChars.Shrink(0); }

    // Always terminated; "" for an empty text.
    const char* c_str() const { return m_arrChars.empty() ? "" : m_arrChars.begin(); }
    std::size_t size() const { return m_arrChars.empty() ? 0 : m_arrChars.size() - 1; }
    bool empty() const { return size() == 0; }

private:
    Array<char> m_arrChars;  // the characters and their terminator; nothing at all for ""
};

// An integer as signed decimal text (what "%d" gives), without the C runtime's formatting.
class Decimal {
public:
    explicit Decimal(long long value);
    const char* c_str() const { return m_pText; }

private:
    char m_szBuffer[24];
    const char* m_pText;
};

}  // namespace base
