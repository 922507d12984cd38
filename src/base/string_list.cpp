#include "base/string_list.h"

#include <string.h>

namespace base {

// Read past the terminator inside a word on purpose, which the address checker of the fuzz
// builds would report.
__attribute__((no_sanitize("address"))) std::size_t CopyText(char* to, const char* from, std::size_t limit) {
    using Word = std::uintptr_t;
    using AliasedWord __attribute__((may_alias)) = Word;
    constexpr Word kOnes = ~Word{0} / 0xFF;
    constexpr Word kHigh = kOnes << 7;
    std::size_t n = 0;
    if (from == nullptr) return 0;
    for (;; ++n) {
        if (reinterpret_cast<Word>(from + n) % sizeof(Word) == 0) {
            for (; limit - n >= sizeof(Word); n += sizeof(Word)) {
                const Word w = *reinterpret_cast<const AliasedWord*>(from + n);
                // Nonzero exactly when a byte of the word is zero, and its lowest set bit is in the
                // first zero byte: a count needs no bytes read one by one.
                const Word zero = (w - kOnes) & ~w & kHigh;
                if (zero != 0) {
                    if (to == nullptr) return n + static_cast<std::size_t>(__builtin_ctzll(zero)) / 8;
                    break;
                }
                if (to != nullptr) ::memcpy(to + n, &w, sizeof w);
            }
        }
        if (n >= limit || from[n] == '\0') return n;
        if (to != nullptr) to[n] = from[n];
    }
}

bool StringList::Reserve(std::size_t count, std::size_t chars) {
    return FitsOffsets(chars) && m_arrOffset.ReserveMore(count) && m_arrChars.ReserveMore(chars);
}

bool StringList::Add(const char* text) { return Add(text, text ? ::strlen(text) : 0); }

bool StringList::Add(const char* text, std::size_t length) {
    char* at = Prepare(length);
    if (at == nullptr) return false;
    if (length) ::memcpy(at, text, length);
    return Commit(length);
}

char* StringList::Prepare(std::size_t capacity) {
    m_arrChars.Shrink(m_nCommitted);
    if (capacity == static_cast<std::size_t>(-1) || !FitsOffsets(capacity + 1)) return nullptr;
    return m_arrChars.Extend(capacity + 1);
}

bool StringList::Commit(std::size_t length) {
    // Prepare gave room for at least the terminator. `length` comes from the caller and may be
    // anything, so check that it fits the prepared room.
    if (m_arrChars.size() <= m_nCommitted || length >= m_arrChars.size() - m_nCommitted) return false;
    if (!m_arrOffset.Push(static_cast<Offset>(m_nCommitted))) {
        m_arrChars.Shrink(m_nCommitted);
        return false;
    }
    m_arrChars[m_nCommitted + length] = '\0';
    m_nCommitted += length + 1;
    m_arrChars.Shrink(m_nCommitted);
    return true;
}

StringList::StringList(StringList&& other) noexcept { Swap(other); }

StringList& StringList::operator=(StringList&& other) noexcept {
    if (this != &other) {
        Clear();
        Swap(other);
    }
    return *this;
}

void StringList::Swap(StringList& other) noexcept {
    m_arrChars.Swap(other.m_arrChars);
    m_arrOffset.Swap(other.m_arrOffset);
    std::size_t committed = m_nCommitted;
    m_nCommitted = other.m_nCommitted;
    other.m_nCommitted = committed;
}

}  // namespace base
