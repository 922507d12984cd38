#include "ui/data_exchange.h"

#include "base/number.h"
#include "ui/control.h"

namespace ui {
namespace {

bool IsBlank(wchar_t c) { return c < 0x80 && base::IsBlank(static_cast<char>(c)); }

// Accepts digits with optional blanks around them, up to the largest unsigned 32-bit value.
bool ParseUnsigned(const wchar_t* text, unsigned& out) {
    const wchar_t* p = text;
    while (IsBlank(*p)) ++p;
    const wchar_t* start = p;
    unsigned long long v = 0;
    while (*p >= L'0' && *p <= L'9') {
        v = v * 10 + static_cast<unsigned>(*p - L'0');
        if (v > 0xFFFFFFFFull) return false;
        ++p;
    }
    if (p == start) return false;
    while (IsBlank(*p)) ++p;
    if (*p != L'\0') return false;
    out = static_cast<unsigned>(v);
    return true;
}

}  // namespace

void DataExchange::Text(int id, unsigned& value) {
    if (m_bFailed) return;
    HWND control = ::GetDlgItem(m_hDialog, id);
    if (!m_bSave) {
        const base::Decimal decimal(static_cast<long long>(value));
        wchar_t digits[24] = L"";
        for (size_t i = 0; decimal.c_str()[i] != '\0'; ++i)
            digits[i] = static_cast<wchar_t>(decimal.c_str()[i]);
        ::SetWindowTextW(control, digits);
        return;
    }
    // No heap is needed: a text that does not fit here is not an unsigned number anyway.
    wchar_t text[64] = L"";
    const int room = static_cast<int>(sizeof text / sizeof text[0]);
    // Only a text that filled the buffer may have been cut. Its length tells whether it was.
    if (ui::SendTo(control, WM_GETTEXT, room, reinterpret_cast<LPARAM>(text)) >= room - 1 &&
        ui::SendTo(control, WM_GETTEXTLENGTH, 0, 0) >= room) {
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
