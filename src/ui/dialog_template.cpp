#include "ui/dialog_template.h"

#include <string.h>

#include "ui/module.h"

namespace ui {
namespace {

// Reads a template front to back; every read stays inside it.
class Reader {
public:
    Reader(const unsigned char* bytes, size_t size) : m_pBytes(bytes), m_nSize(size) {}

    size_t at() const { return m_nAt; }
    bool ok() const { return m_bOk; }
    void Skip(size_t n) { Seek(m_nAt + n); }
    void Align(size_t to) { Seek((m_nAt + to - 1) / to * to); }
    WORD Word() {
        WORD w = 0;
        if (m_nAt + sizeof w <= m_nSize) ::memcpy(&w, m_pBytes + m_nAt, sizeof w);
        Skip(sizeof w);
        return w;
    }
    DWORD Dword() {
        DWORD d = 0;
        if (m_nAt + sizeof d <= m_nSize) ::memcpy(&d, m_pBytes + m_nAt, sizeof d);
        Skip(sizeof d);
        return d;
    }
    // A name or an ordinal: 0 (none), 0xFFFF and a number, or a terminated wide text.
    void NameOrOrdinal() {
        const WORD first = Word();
        if (first == 0xFFFF) Skip(sizeof(WORD));
        else if (first != 0) WideText();
    }
    void WideText() {
        while (m_bOk && Word() != 0) {
        }
    }

private:
    void Seek(size_t to) {
        if (to > m_nSize) m_bOk = false;
        m_nAt = m_bOk ? to : m_nSize;
    }

    const unsigned char* m_pBytes;
    size_t m_nSize;
    size_t m_nAt = 0;
    bool m_bOk = true;
};

}  // namespace

bool DialogTemplate::Load(UINT id) {
    HINSTANCE module = ModuleInstance();
    HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));  // RT_DIALOG
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    const DWORD size = found ? ::SizeofResource(module, found) : 0;
    if (bytes == nullptr || size == 0) return false;
    base::Array<DWORD> copy;
    DWORD* at = copy.Reserve((size + 3) / 4) ? copy.Extend((size + 3) / 4) : nullptr;
    if (at == nullptr) return false;
    at[(size - 1) / 4] = 0;
    ::memcpy(at, bytes, size);
    m_arrBytes.Swap(copy);
    m_nSize = size;
    return true;
}

size_t DialogTemplate::ControlStyleAt(int control) const {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(m_arrBytes.begin());
    Reader r(bytes, m_nSize);
    const WORD version = r.Word();
    const bool extended = version == 1 && r.Word() == 0xFFFF;
    DWORD style;
    if (extended) {
        r.Skip(2 * sizeof(DWORD));  // help id, extended style
        style = r.Dword();
    } else {
        r = Reader(bytes, m_nSize);
        style = r.Dword();
        r.Skip(sizeof(DWORD));
    }
    const WORD items = r.Word();
    r.Skip(4 * sizeof(short));
    r.NameOrOrdinal();  // menu
    r.NameOrOrdinal();  // class
    r.WideText();       // caption
    if (style & DS_SETFONT) {
        r.Skip(sizeof(WORD));                                      // point size
        if (extended) r.Skip(sizeof(WORD) + 2 * sizeof(BYTE));  // weight, italic, character set
        r.WideText();
    }
    for (WORD i = 0; i < items && r.ok(); ++i) {
        r.Align(sizeof(DWORD));
        size_t style_at = r.at();
        DWORD id;
        if (extended) {
            r.Skip(2 * sizeof(DWORD));  // help id, extended style
            style_at = r.at();
            r.Skip(sizeof(DWORD) + 4 * sizeof(short));
            id = r.Dword();
        } else {
            r.Skip(2 * sizeof(DWORD) + 4 * sizeof(short));
            id = r.Word();
        }
        r.NameOrOrdinal();  // class
        r.NameOrOrdinal();  // text
        r.Skip(r.Word());   // creation data
        if (r.ok() && static_cast<int>(static_cast<short>(id)) == control) return style_at;
    }
    return 0;
}

bool DialogTemplate::AddControlStyle(int control, DWORD style) {
    const size_t at = ControlStyleAt(control);
    if (at == 0) return false;
    unsigned char* bytes = reinterpret_cast<unsigned char*>(m_arrBytes.begin());
    DWORD current;
    ::memcpy(&current, bytes + at, sizeof current);
    current |= style;
    ::memcpy(bytes + at, &current, sizeof current);
    return true;
}

}  // namespace ui
