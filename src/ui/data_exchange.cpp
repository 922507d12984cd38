#include "ui/data_exchange.h"

#include "base/number.h"

namespace ui {
namespace {

// Digits with optional blanks around them and no more than an unsigned 32-bit value.
bool ParseUnsigned(const char* text, unsigned& out) {
    const char* p = text;
    while (base::IsBlank(*p)) ++p;
    const char* start = p;
    unsigned long long v = 0;
    while (*p >= '0' && *p <= '9') {
        v = v * 10 + static_cast<unsigned>(*p - '0');
        if (v > 0xFFFFFFFFull) return false;
        ++p;
    }
    if (p == start) return false;
    while (base::IsBlank(*p)) ++p;
    if (*p != '\0') return false;
    out = static_cast<unsigned>(v);
    return true;
}

}  // namespace

void DataExchange::Text(int id, unsigned& value) {
    if (m_bFailed) return;
    HWND control = ::GetDlgItem(m_hDialog, id);
    if (!m_bSave) {
        ::SetWindowTextA(control, base::Decimal(static_cast<long long>(value)).c_str());
        return;
    }
    // A number needs no heap: what does not fit here is no unsigned number anyway.
    char text[64] = "";
    // Only a text that filled the buffer may have been cut; its length tells.
    if (::GetWindowTextA(control, text, sizeof text) >= static_cast<int>(sizeof text) - 1 &&
        ::GetWindowTextLengthA(control) >= static_cast<int>(sizeof text)) {
        m_bFailed = true;
        return;
    }
    unsigned read = 0;
    if (ParseUnsigned(text, read))
        value = read;
    else
        m_bFailed = true;
}

}  // namespace ui
