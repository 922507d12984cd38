// The request and reply rules of the hot-key dialog, free of any window.
#pragma once
#include <string.h>

#include <utility>

#include "base/array.h"
#include "base/string_list.h"
#include "base/text.h"

namespace hotkey {

// The marks of a request's entries, as the host sent them: the fixed cost of an entry weighs
// most against the short names hosts send, and hosts send 0 and 1. Where pointers take 8 bytes
// (the reply's pointers leave the least room there) each mark is a bit when every mark of the
// request is 0 or 1; where they take 4, a byte when every mark is one digit (less code, as that
// build is near its weight limit). All of a request's marks are at their full width where one
// does not fit that.
class Marks {
public:
    static constexpr bool kBits = sizeof(void*) > 4;

    size_t size() const {
        return kBits ? m_nCount : m_arrBytes.size() / (m_bWide ? sizeof(unsigned long) : 1);
    }
    // The room, in bytes.
    size_t capacity() const { return m_arrBytes.capacity(); }
    unsigned long operator[](size_t k) const {
        if (m_bWide) return Wide()[k];
        if (kBits) return (m_arrBytes[k / 8] >> (k % 8)) & 1u;
        return m_arrBytes[k];
    }
    // Whether a mark that the host sent as this text fits a mark's small room: no text, or one
    // digit (0 or 1 where marks are bits).
    static bool Small(const char* text) {
        return text == nullptr || text[0] == '\0' ||
               (text[0] >= '0' && text[0] <= (kBits ? '1' : '9') && text[1] == '\0');
    }
    // The bytes `count` marks take, small or, with `wide`, full.
    static size_t Bytes(size_t count, bool wide) {
        return wide ? count * sizeof(unsigned long) : kBits ? (count + 7) / 8 : count;
    }
    // `count` marks of 0, each small or, with `wide`, full; false when memory ran out.
    bool Resize(size_t count, bool wide) {
        m_bWide = wide;
        m_arrBytes.Shrink(0);
        const size_t bytes = Bytes(count, wide);
        unsigned char* at = m_arrBytes.Extend(bytes);
        if (at == nullptr && bytes != 0) return false;
        if (kBits) {
            if (bytes != 0) ::memset(at, 0, bytes);  // Set changes one bit of a byte
            m_nCount = count;
        }
        return true;
    }
    // Mark `k` of those Resize made; a small room keeps the low byte or bit (the caller knows
    // the mark fits).
    void Set(size_t k, unsigned long mark) {
        if (m_bWide) {
            Wide()[k] = mark;
        } else if (kBits) {
            const unsigned bit = 1u << (k % 8);
            m_arrBytes[k / 8] =
                static_cast<unsigned char>(mark ? m_arrBytes[k / 8] | bit : m_arrBytes[k / 8] & ~bit);
        } else {
            m_arrBytes[k] = static_cast<unsigned char>(mark);
        }
    }
    // Drops the marks and keeps the room they had.
    void Empty() {
        m_arrBytes.Shrink(0);
        if (kBits) m_nCount = 0;
    }
    void Swap(Marks& other) noexcept {
        m_arrBytes.Swap(other.m_arrBytes);
        if (kBits) std::swap(m_nCount, other.m_nCount);
        std::swap(m_bWide, other.m_bWide);
    }

private:
    unsigned long* Wide() const {
        return reinterpret_cast<unsigned long*>(const_cast<unsigned char*>(m_arrBytes.begin()));
    }

    base::Array<unsigned char> m_arrBytes;
    size_t m_nCount = 0;  // marks, where they are bits (their bytes do not say)
    bool m_bWide = false;
};

// The hot keys of the last request, as the dialog keeps them between openings: the user's
// clicks change the marks and the lock switch in place.
struct HotKeyList {
    int m_bLock = 0;             // lock switch; the list is enabled while it is on
    int m_nCount = 0;            // entries of the request
    int m_nShown = 0;            // entries with a name: the list's rows
    base::StringList m_arrName;  // name of entry k; an empty name gets no row
    Marks m_arrCheck;            // mark of entry k: 0 clear, anything else ticked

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

    // Room for `count` texts of `chars` characters in all, terminators included, in a reply still
    // empty. Texts go into that room only, so that the addresses handed out stay where they are.
    bool Reserve(size_t count, size_t chars);
    // A copy of the text; false when the reserved room does not take it.
    bool Add(const char* text);
    // A copy of `n` bytes that holds texts to Point at; null when the reserved room does not take it.
    char* Append(const char* bytes, size_t n);
    // The next text: one in the room (a copy made by Append). The pointers may move as they grow,
    // the texts do not. False when memory ran out.
    bool Point(char* text) { return m_arrEntry.Push(text); }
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
// name and mark per row. `reply` is a Reply or a base::StringList. False when memory ran out.
template <class Texts>
bool AppendReplyHead(Texts& reply, int lock, int rows) {
    return reply.Add("VAZARID_STATUS_SAVE") && reply.Add(base::Decimal(lock).c_str()) &&
           reply.Add(base::Decimal(rows).c_str());
}
// The mark of a row whose name is already in the reply.
bool AppendReplyMark(base::StringList& reply, bool ticked);

// Reads a number written with a decimal point as atof does in the "C" locale, whatever locale
// the host has set in the runtime it shares with the module.
double ReadDecimal(const char* text);

// Full path of the key-layout viewer beside the given executable path. False when memory ran
// out.
bool ViewerPathFor(const char* executable, base::Text& out);

}  // namespace hotkey
