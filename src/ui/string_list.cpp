#include "ui/string_list.h"

#include <string.h>

namespace ui {

bool StringList::Reserve(std::size_t count, std::size_t chars) {
    return m_arrOffset.Reserve(m_arrOffset.size() + count) &&
           m_arrChars.Reserve(m_arrChars.size() + chars);
}

bool StringList::Add(const char* text) { return Add(text, text ? ::strlen(text) : 0); }

bool StringList::Add(const char* text, std::size_t length) {
    const std::size_t offset = m_arrChars.size();
    if (!m_arrOffset.Push(offset)) return false;
    static const char kEnd = '\0';
    if (m_arrChars.Append(text, length) && m_arrChars.Append(&kEnd, 1)) return true;
    // Back to how it was: the characters that went in are dropped with their offset.
    while (m_arrChars.size() > offset) m_arrChars.PopBack();
    m_arrOffset.PopBack();
    return false;
}

}  // namespace ui
