// An owned, growable text of narrow (Text) or wide (WideText) characters. Every change says
// whether memory was enough. A failed change leaves the text as it was.
#pragma once
#include <cstddef>

#include "base/array.h"

namespace base {

template <class Char>
class BasicText {
public:
    BasicText() = default;

    bool Assign(const Char* text);
    bool Assign(const Char* text, std::size_t length);
    bool Append(const Char* text);
    bool Append(const Char* text, std::size_t length);
    bool AppendInt(long long value);
    void Clear() { m_arrChars.Shrink(0); }

    // Always terminated; "" for an empty text.
    const Char* c_str() const;
    std::size_t size() const { return m_arrChars.empty() ? 0 : m_arrChars.size() - 1; }
    bool empty() const { return size() == 0; }

private:
    static constexpr Char kEmpty[1] = {};
    Array<Char> m_arrChars;  // the characters and their terminator; nothing at all for ""
};

using Text = BasicText<char>;
using WideText = BasicText<wchar_t>;

extern template class BasicText<char>;
extern template class BasicText<wchar_t>;

// Whether two terminated wide texts hold the same characters, as wcscmp() == 0 would say.
bool SameText(const wchar_t* a, const wchar_t* b);

// An integer as signed decimal text, as "%d" gives it, without the C runtime's formatting.
class Decimal {
public:
    explicit Decimal(long long value);
    const char* c_str() const { return m_pText; }

private:
    char m_szBuffer[24];
    const char* m_pText;
};

}  // namespace base
