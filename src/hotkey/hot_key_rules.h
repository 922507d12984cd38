// The request and reply rules of the hot-key dialog, free of any window.
#pragma once
#include "base/array.h"
#include "base/string_list.h"
#include "base/text.h"

namespace hotkey {

// The marks of a request's entries, as the host sent them: a byte each, since hosts send 0 and
// 1 (the fixed cost of an entry weighs most against the short names hosts send); a mark beyond
// a byte keeps its value in a list beside, in entry order.
class Marks {
public:
    static constexpr unsigned char kWide = 0xFF;  // the value is in the list beside

    size_t size() const { return m_arrByte.size(); }
    size_t capacity() const { return m_arrByte.capacity(); }
    size_t wide_capacity() const { return m_arrWide.capacity(); }
    unsigned long operator[](size_t k) const { return m_arrByte[k] != kWide ? m_arrByte[k] : Wide(k); }
    // Room for `count` marks more, `wide` of them beyond a byte; Push then cannot fail.
    bool Reserve(size_t count, size_t wide) { return m_arrByte.ReserveMore(count) && m_arrWide.ReserveMore(wide); }
    bool Push(unsigned long mark);
    // A click: the mark becomes 0 or 1.
    void Set(size_t k, bool ticked) { m_arrByte[k] = ticked ? 1 : 0; }
    // Drops the marks and keeps the room they had.
    void Empty() {
        m_arrByte.Shrink(0);
        m_arrWide.Shrink(0);
    }
    void Swap(Marks& other) noexcept {
        m_arrByte.Swap(other.m_arrByte);
        m_arrWide.Swap(other.m_arrWide);
    }

private:
    struct WideMark {
        size_t entry;
        unsigned long value;
    };
    unsigned long Wide(size_t k) const;

    base::Array<unsigned char> m_arrByte;
    base::Array<WideMark> m_arrWide;
};

// The hot keys of the last request, as the dialog keeps them between openings: the user's
// clicks change the marks and the lock switch in place.
struct HotKeyList {
    int m_bLock = 0;                       // lock switch; the list is enabled while it is on
    int m_nCount = 0;                      // entries of the request
    base::StringList m_arrName;              // name of entry k; an empty name gets no row
    Marks m_arrCheck;                        // mark of entry k: 0 clear, anything else ticked

    bool Shown(int k) const { return m_arrName[static_cast<size_t>(k)][0] != '\0'; }
    void Swap(HotKeyList& other) noexcept;
};

// Reads the host's argument vector into `out`: lock switch, entry count N, then N pairs of name
// and mark. Exactly 2 + 2N elements are read; a null element reads as "", numbers as base::ReadInt
// reads them, and a negative count as 0. False when memory ran out; `out` is then unchanged.
bool ParseRequest(const char* const* args, HotKeyList& out);

// The reply as the host receives it: the texts in one block of characters and the block of
// pointers to them, made side by side so that no array of offsets is needed besides.
class Reply {
public:
    Reply() = default;
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;

    // Room for `count` texts of `chars` characters in all, terminators included. Texts go into
    // that room only, so that the addresses handed out stay where they are.
    bool Reserve(size_t count, size_t chars);
    // False when the reserved room does not take the text.
    bool Add(const char* text, size_t length);
    bool Add(const char* text);
    // A copy of `n` bytes that holds texts to Point at; null when the reserved room does not take it.
    char* Append(const char* bytes, size_t n);
    // The next text: one in the room (a copy made by Append). False when the reserved room does not
    // take another.
    bool Point(char* text) { return m_arrEntry.size() < m_arrEntry.capacity() && m_arrEntry.Push(text); }
    // "1" or "0".
    bool AddMark(bool ticked) {
        if (m_arrChars.capacity() - m_arrChars.size() < 2) return false;
        char* at = m_arrChars.Extend(2);
        at[0] = ticked ? '1' : '0';
        at[1] = '\0';
        return Point(at);
    }
    size_t size() const { return m_arrEntry.size(); }
    char** entries() { return m_arrEntry.begin(); }
    void Swap(Reply& other) noexcept {
        m_arrChars.Swap(other.m_arrChars);
        m_arrEntry.Swap(other.m_arrEntry);
    }

private:
    base::Array<char> m_arrChars;
    base::Array<char*> m_arrEntry;
};

// The reply the host receives after OK, without its closing "END_QUERY": the head, then one
// name and mark per row. False when memory ran out.
bool AppendReplyHead(base::StringList& reply, int lock, int rows);
bool AppendReplyHead(Reply& reply, int lock, int rows);
// The mark of a row whose name is already in the reply.
bool AppendReplyMark(base::StringList& reply, bool ticked);

// Reads a number written with a decimal point as atof does in the "C" locale, whatever locale
// the host has set in the runtime it shares with the module.
double ReadDecimal(const char* text);

// Full path of the key-layout viewer beside the given executable path. False when memory ran
// out.
bool ViewerPathFor(const char* executable, base::Text& out);

}  // namespace hotkey
