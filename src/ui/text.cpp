#include "ui/text.h"

#include <stdlib.h>
#include <string.h>

namespace ui {

Text::~Text() { ::free(m_pData); }

Text::Text(Text&& other) noexcept
    : m_pData(other.m_pData), m_nSize(other.m_nSize), m_nCapacity(other.m_nCapacity) {
    other.m_pData = nullptr;
    other.m_nSize = other.m_nCapacity = 0;
}

Text& Text::operator=(Text&& other) noexcept {
    if (this != &other) {
        ::free(m_pData);
        m_pData = other.m_pData;
        m_nSize = other.m_nSize;
        m_nCapacity = other.m_nCapacity;
        other.m_pData = nullptr;
        other.m_nSize = other.m_nCapacity = 0;
    }
    return *this;
}

bool Text::Reserve(std::size_t length) {
    if (m_pData && length <= m_nCapacity) return true;
    std::size_t capacity = m_nCapacity < 15 ? 15 : m_nCapacity;
    while (capacity < length) {
        if (capacity > (static_cast<std::size_t>(-1) - 1) / 2) return false;
        capacity = capacity * 2 + 1;
    }
    char* data = static_cast<char*>(::realloc(m_pData, capacity + 1));
    if (data == nullptr) return false;
    if (m_pData == nullptr) data[0] = '\0';
    m_pData = data;
    m_nCapacity = capacity;
    return true;
}

bool Text::Assign(const char* text) { return Assign(text, text ? ::strlen(text) : 0); }

bool Text::Assign(const char* text, std::size_t length) {
    if (!Reserve(length)) return false;
    if (length != 0) ::memmove(m_pData, text, length);  // a null text may come with length 0
    m_pData[length] = '\0';
    m_nSize = length;
    return true;
}

bool Text::Append(const char* text) { return Append(text, text ? ::strlen(text) : 0); }

bool Text::Append(const char* text, std::size_t length) {
    if (length > static_cast<std::size_t>(-1) - 1 - m_nSize) return false;
    if (!Reserve(m_nSize + length)) return false;
    if (length != 0) ::memmove(m_pData + m_nSize, text, length);
    m_nSize += length;
    m_pData[m_nSize] = '\0';
    return true;
}

bool Text::AppendInt(long long value) { return Append(Decimal(value).c_str()); }

Decimal::Decimal(long long value) {
    char* end = m_szBuffer + sizeof m_szBuffer - 1;
    *end = '\0';
    char* p = end;
    // Digits are taken from the negative side, where the most negative value still fits.
    long long v = value < 0 ? value : -value;
    do {
        *--p = static_cast<char>('0' - v % 10);
        v /= 10;
    } while (v != 0);
    if (value < 0) *--p = '-';
    m_pText = p;
}

}  // namespace ui
