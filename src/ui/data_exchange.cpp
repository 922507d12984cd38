#include "ui/data_exchange.h"

#include <cctype>
#include <string>

#include "ui/strings.h"

namespace ui {
namespace {

// Digits with optional blanks around them and no more than an unsigned 32-bit value.
bool ParseUnsigned(const std::string& text, unsigned& out) {
    size_t i = 0, n = text.size();
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t start = i;
    unsigned long long v = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
        v = v * 10 + static_cast<unsigned>(text[i] - '0');
        if (v > 0xFFFFFFFFull) return false;
        ++i;
    }
    if (i == start) return false;
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i != n) return false;
    out = static_cast<unsigned>(v);
    return true;
}

}  // namespace

void DataExchange::Text(int id, unsigned& value) {
    if (failed_) return;
    HWND control = ::GetDlgItem(dialog_, id);
    if (!save_) {
        ::SetWindowTextA(control, Format("%u", value).c_str());
        return;
    }
    unsigned read = 0;
    if (ParseUnsigned(WindowText(control), read))
        value = read;
    else
        failed_ = true;
}

}  // namespace ui
