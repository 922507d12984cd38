#include "support/code_page.h"

#include <cstdlib>

namespace zt {

UINT ExpectedCodePage() {
    char value[16] = {};
    const DWORD n = ::GetEnvironmentVariableA("ZO_EXPECTED_ACP", value, sizeof value);
    if (n == 0 || n >= sizeof value) return 0;
    return static_cast<UINT>(std::strtoul(value, nullptr, 10));
}

std::wstring From1252(const std::string& text) {
    if (text.empty()) return std::wstring();
    const int n = ::MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()), &out[0], n);
    return out;
}

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return std::string();
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                        nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], n, nullptr,
                          nullptr);
    return out;
}

}  // namespace zt
