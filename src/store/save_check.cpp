#include "store/save_check.h"

#include "base/text.h"
#include "store/device_keys.h"

namespace store {
namespace {

// The file's characters: bytes, or UTF-16 code units after a byte-order mark, as the profile
// functions take them.
class Units {
public:
    explicit Units(FileText text) : m_pBytes(reinterpret_cast<const unsigned char*>(text.bytes)) {
        const size_t n = text.bytes ? text.size : 0;
        if (n >= 2 && m_pBytes[0] == 0xFF && m_pBytes[1] == 0xFE) {
            m_nWidth = 2;
            m_nStart = 2;
        } else if (n >= 2 && m_pBytes[0] == 0xFE && m_pBytes[1] == 0xFF) {
            m_nWidth = 2;
            m_nStart = 2;
            m_bBigEndian = true;
        } else if (n >= 3 && m_pBytes[0] == 0xEF && m_pBytes[1] == 0xBB && m_pBytes[2] == 0xBF) {
            m_nStart = 3;
        }
        m_nCount = (n - m_nStart) / m_nWidth;
    }
    size_t count() const { return m_nCount; }
    unsigned at(size_t i) const {
        const unsigned char* p = m_pBytes + m_nStart + i * m_nWidth;
        if (m_nWidth == 1) return p[0];
        return m_bBigEndian ? (p[0] << 8u) | p[1] : p[0] | (p[1] << 8u);
    }

private:
    const unsigned char* m_pBytes;
    size_t m_nStart = 0;
    size_t m_nWidth = 1;
    bool m_bBigEndian = false;
    size_t m_nCount = 0;
};

struct Span {
    size_t begin = 0, end = 0;
    size_t size() const { return end - begin; }
};

// One line as the profile functions see it: a section header, or a key with or without a value
// (comments and other lines are keys without one), with the section it stands in.
struct Entry {
    bool header = false;
    bool inSection = false;  // false before the first header
    Span section;            // a header's name, or the section a key stands in
    Span key;
    bool hasValue = false;
    Span value;
};

bool IsBlank(unsigned c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x1A; }

class Reader {
public:
    explicit Reader(const Units& units) : m_units(units) {}

    bool Next(Entry& e) {
        while (m_nAt < m_units.count()) {
            Span line{m_nAt, m_nAt};
            while (line.end < m_units.count() && m_units.at(line.end) != '\n') ++line.end;
            m_nAt = line.end + 1;
            Trim(line);
            if (line.size() == 0) continue;
            if (m_units.at(line.begin) == '[') {
                size_t close = line.end;
                while (close > line.begin + 1 && m_units.at(close - 1) != ']') --close;
                if (close > line.begin + 1) {
                    m_section = Span{line.begin + 1, close - 1};
                    m_bInSection = true;
                    e = Entry();
                    e.header = true;
                    e.inSection = true;
                    e.section = m_section;
                    return true;
                }
            }
            e = Entry();
            e.inSection = m_bInSection;
            e.section = m_section;
            size_t eq = line.begin;
            while (eq < line.end && m_units.at(eq) != '=') ++eq;
            e.key = Span{line.begin, eq};
            if (eq < line.end) {
                e.hasValue = true;
                e.value = Span{eq + 1, line.end};
                Trim(e.key);
                Trim(e.value);
            }
            return true;
        }
        return false;
    }

private:
    void Trim(Span& s) const {
        while (s.begin < s.end && IsBlank(m_units.at(s.begin))) ++s.begin;
        while (s.end > s.begin && IsBlank(m_units.at(s.end - 1))) --s.end;
    }

    const Units& m_units;
    size_t m_nAt = 0;
    Span m_section;
    bool m_bInSection = false;
};

bool Same(const Units& a, Span x, const Units& b, Span y) {
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (a.at(x.begin + i) != b.at(y.begin + i)) return false;
    return true;
}

bool SameEntry(const Units& a, const Entry& x, const Units& b, const Entry& y) {
    return x.header == y.header && x.inSection == y.inSection && Same(a, x.section, b, y.section) &&
           Same(a, x.key, b, y.key) && x.hasValue == y.hasValue && Same(a, x.value, b, y.value);
}

unsigned Lower(unsigned c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// Names as the profile functions match them: without regard to case.
bool NameIs(const Units& u, Span s, const char* name) {
    size_t i = 0;
    for (; name[i] != '\0'; ++i)
        if (s.begin + i >= s.end || Lower(u.at(s.begin + i)) != Lower(static_cast<unsigned char>(name[i])))
            return false;
    return s.begin + i == s.end;
}

bool TextIs(const Units& u, Span s, const char* text) {
    size_t i = 0;
    for (; text[i] != '\0'; ++i)
        if (s.begin + i >= s.end || u.at(s.begin + i) != static_cast<unsigned char>(text[i])) return false;
    return s.begin + i == s.end;
}

// A key that the save writes: what the file held for it before does not count.
bool Written(const Units& u, const Entry& e, const int (&present)[kDeviceCount]) {
    if (e.header || !e.inSection) return false;
    for (int i = 0; i < kDeviceCount; ++i) {
        if (present[i] == 0 || !NameIs(u, e.section, SectionName(i).text)) continue;
        SavedKey keys[kSavedKeyCount];
        SavedKeys(_JoystickSetting{}, keys);
        for (const SavedKey& k : keys)
            if (NameIs(u, e.key, k.name)) return true;
    }
    return false;
}

// The record's keys as the profile functions would read them back: from the first section of
// that name, each key's first line.
bool HoldsRecord(const Units& u, int index, const _JoystickSetting& r) {
    const SectionName section(index);
    SavedKey keys[kSavedKeyCount];
    SavedKeys(r, keys);
    bool found[kSavedKeyCount] = {};
    bool inside = false;
    Reader reader(u);
    Entry e;
    while (reader.Next(e)) {
        if (e.header) {
            if (inside) break;
            inside = NameIs(u, e.section, section.text);
            continue;
        }
        if (!inside) continue;
        for (int k = 0; k < kSavedKeyCount; ++k) {
            if (found[k] || !NameIs(u, e.key, keys[k].name)) continue;
            if (!e.hasValue || !TextIs(u, e.value, base::Decimal(keys[k].value).c_str())) return false;
            found[k] = true;
        }
    }
    for (bool f : found)
        if (!f) return false;
    return true;
}

}  // namespace

bool HoldsSave(FileText before, FileText after, _JoystickSetting* const (&records)[kDeviceCount],
               const int (&present)[kDeviceCount]) {
    const Units was(before), is(after);
    for (int i = 0; i < kDeviceCount; ++i)
        if (present[i] != 0 && records[i] != nullptr && !HoldsRecord(is, i, *records[i])) return false;
    // Every line the file held, in order: a greedy match finds any way they are kept.
    Reader old(was), now(is);
    Entry e, f;
    while (old.Next(e)) {
        if (Written(was, e, present)) continue;
        bool kept = false;
        while (!kept && now.Next(f)) kept = SameEntry(was, e, is, f);
        if (!kept) return false;
    }
    return true;
}

}  // namespace store
