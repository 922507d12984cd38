// An owned, growable text. Every change reports whether memory sufficed; after a failed change
// the text is as it was before.
#pragma once
#include <cstddef>

namespace ui {

class Text {
public:
    Text() = default;
    ~Text();
    Text(Text&& other) noexcept;
    Text& operator=(Text&& other) noexcept;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    bool Assign(const char* text);
    bool Assign(const char* text, std::size_t length);
    bool Append(const char* text);
    bool Append(const char* text, std::size_t length);
    bool AppendInt(long long value);
    void Clear() { m_nSize = 0; if (m_pData) m_pData[0] = '\0'; }

    // Always terminated; "" for an empty text.
    const char* c_str() const { return m_pData ? m_pData : ""; }
    std::size_t size() const { return m_nSize; }
    bool empty() const { return m_nSize == 0; }

private:
    bool Reserve(std::size_t length);

    char* m_pData = nullptr;
    std::size_t m_nSize = 0;
    std::size_t m_nCapacity = 0;  // characters, without the terminator
};

// An integer as signed decimal text (what "%d" gives), without the C runtime's formatting.
class Decimal {
public:
    explicit Decimal(long long value);
    const char* c_str() const { return m_pText; }

private:
    char m_szBuffer[24];
    const char* m_pText;
};

}  // namespace ui
