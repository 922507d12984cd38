// A list of texts kept in one block of characters: few allocations however many texts, and the
// texts stay where they are while the list is not changed.
#pragma once
#include <string.h>

#include <cstddef>
#include <cstdint>

#include "base/array.h"

namespace base {

// Copies the characters of `from` before its terminator, at most `limit` of them, to `to` (no
// terminator; with `to` null only counts them) and gives their count; a null `from` has none.
// Faster than byte by byte: whole aligned words are read while none holds a terminator, and such
// a word may reach past the terminator but never into the next page.
std::size_t CopyText(char* to, const char* from, std::size_t limit);

class StringList {
public:
    static constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1) - 1;
    // A text's place is a 32-bit offset, half a 64-bit pointer's room per text (the fixed cost of
    // an entry weighs most against short names); a list holds at most this many characters, which
    // is all a 32-bit process could hold anyway, and refuses more.
    static constexpr std::size_t kMaxChars = UINT32_MAX;

    StringList() = default;
    // A list moved from is empty and usable.
    StringList(StringList&& other) noexcept;
    StringList& operator=(StringList&& other) noexcept;
    StringList(const StringList&) = delete;
    StringList& operator=(const StringList&) = delete;

    std::size_t size() const { return m_arrOffset.size(); }
    // Characters of all texts, terminators included.
    std::size_t chars() const { return m_nCommitted; }
    const char* operator[](std::size_t i) const { return m_arrChars.begin() + m_arrOffset[i]; }
    char* Mutable(std::size_t i) { return m_arrChars.begin() + m_arrOffset[i]; }

    // Appends a copy of the first `length` characters of `text`; false when memory ran out, and
    // the list is as it was.
    bool Add(const char* text, std::size_t length);
    bool Add(const char* text);
    // Room at the end for a text of up to `capacity` characters, written there in place and then
    // kept by Commit with its length; a later Prepare or Add drops what was not committed. Null
    // when memory ran out.
    char* Prepare(std::size_t capacity);
    // Keeps the first `length` characters written at Prepare's pointer as the next text. False
    // when memory ran out; the list is then as it was.
    bool Commit(std::size_t length);
    // Appends `count` texts, the i-th being what `text(i)` gives (null reads as "") cut to
    // `limit` characters: all measured first, then stored in one go, so that many texts cost
    // one reservation and one copy each. The texts must not be this list's own. False when
    // memory ran out; the list is then as it was.
    template <class TextAt>
    bool AddAll(std::size_t count, TextAt text, std::size_t limit = kNoLimit) {
        const std::size_t chars = Measure(count, text, limit);
        return chars != kNoLimit && AddMeasured(count, text, chars, limit);
    }
    // The characters AddAll needs for these texts, terminators included; kNoLimit when that is
    // more than memory can hold.
    template <class TextAt>
    static std::size_t Measure(std::size_t count, TextAt text, std::size_t limit = kNoLimit) {
        std::size_t chars = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t n = Length(text(i), limit);
            if (n + 1 >= kNoLimit - chars) return kNoLimit;
            chars += n + 1;
        }
        return chars;
    }
    // AddAll for texts that Measure gave `chars` for.
    template <class TextAt>
    bool AddMeasured(std::size_t count, TextAt text, std::size_t chars, std::size_t limit = kNoLimit) {
        m_arrChars.Shrink(m_nCommitted);
        if (!Reserve(count, chars)) return false;
        char* at = m_arrChars.Extend(chars);
        Offset* offset = m_arrOffset.Extend(count);
        std::size_t committed = m_nCommitted;
        for (std::size_t i = 0; i < count; ++i) {
            offset[i] = static_cast<Offset>(committed);
            const std::size_t n = CopyText(at, text(i), limit);
            at[n] = '\0';
            at += n + 1;
            committed += n + 1;
        }
        m_nCommitted = committed;
        return true;
    }
    // Whether `count` texts of `chars` characters in all fit without growing.
    bool HasRoom(std::size_t count, std::size_t chars) const {
        return m_arrOffset.capacity() - m_arrOffset.size() >= count &&
               m_arrChars.capacity() - m_nCommitted >= chars;
    }
    // Characters and texts there is room for in all.
    std::size_t charCapacity() const { return m_arrChars.capacity(); }
    std::size_t textCapacity() const { return m_arrOffset.capacity(); }
    // Room for `count` more texts of `chars` characters in all (terminators included).
    bool Reserve(std::size_t count, std::size_t chars);
    void Clear() {
        m_arrChars.Clear();
        m_arrOffset.Clear();
        m_nCommitted = 0;
    }
    // Drops the texts and keeps the room they had.
    void Empty() {
        m_arrChars.Shrink(0);
        m_arrOffset.Shrink(0);
        m_nCommitted = 0;
    }
    void Swap(StringList& other) noexcept;

private:
    using Offset = std::uint32_t;

    // Whether `chars` more characters than the list holds keep every offset within 32 bits.
    bool FitsOffsets(std::size_t chars) const {
        if (sizeof(std::size_t) <= sizeof(Offset)) return true;  // the address space is the bound
        return chars <= kMaxChars - m_arrChars.size();
    }
    static std::size_t Length(const char* text, std::size_t limit) { return CopyText(nullptr, text, limit); }

    Array<char> m_arrChars;
    Array<Offset> m_arrOffset;
    std::size_t m_nCommitted = 0;  // characters of the texts kept, terminators included
};

}  // namespace base
