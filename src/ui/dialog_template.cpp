#include "ui/dialog_template.h"

#include <string.h>

#include "ui/module.h"

namespace ui {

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
    // Extended templates (version 1, signature 0xFFFF), as all of the module's are; read in
    // words, every read inside the template.
    const WORD* w = reinterpret_cast<const WORD*>(m_arrBytes.begin());
    const size_t words = m_nSize / sizeof(WORD);
    if (words < 13 || w[0] != 1 || w[1] != 0xFFFF) return 0;
    size_t at = 13;  // the menu, after help id, extended style, style, item count and place
    // A name or an ordinal: 0 (none), 0xFFFF and a number, or a terminated text.
    const auto skip = [&] {
        if (at < words && w[at] == 0xFFFF)
            at += 2;
        else
            while (at < words && w[at++] != 0) {}
    };
    skip();  // menu
    skip();  // class
    skip();  // caption
    if (w[6] & DS_SETFONT) {
        at += 3;  // point size, weight, italic and character set
        skip();
    }
    for (WORD i = 0; i < w[8]; ++i) {
        at = (at + 1) & ~static_cast<size_t>(1);
        if (at + 12 >= words) return 0;
        // help id, extended style, style, place, id; then class, text and creation data
        const size_t style = at + 4;
        const int id = static_cast<short>(w[at + 10]);
        at += 12;
        skip();
        skip();
        if (at >= words) return 0;
        at += 1 + (w[at] + 1) / 2;
        if (id == control) return style * sizeof(WORD);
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
