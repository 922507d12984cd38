// A list of texts kept in one block of characters: few allocations however many texts, and the
// texts stay where they are while the list is not changed.
#pragma once
#include <cstddef>

#include "base/array.h"

namespace base {

class StringList {
public:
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
    // Room for `count` more texts of `chars` characters in all (terminators included).
    bool Reserve(std::size_t count, std::size_t chars);
    void Clear() {
        m_arrChars.Clear();
        m_arrOffset.Clear();
        m_nCommitted = 0;
    }
    void Swap(StringList& other) noexcept;

private:
    Array<char> m_arrChars;
    Array<std::size_t> m_arrOffset;
    std::size_t m_nCommitted = 0;  // characters of the texts kept, terminators included
};

}  // namespace base
