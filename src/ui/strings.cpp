#include "ui/strings.h"

#include "base/array.h"
#include "ui/module.h"

namespace ui {

bool LoadText(UINT id, base::Text& out) {
    out.Clear();
    // LoadStringW with a zero length hands out a pointer to the resource text itself, so any
    // length works without guessing a buffer size.
    const wchar_t* text = nullptr;
    int n = ::LoadStringW(ModuleInstance(), id, reinterpret_cast<LPWSTR>(&text), 0);
    if (n <= 0 || text == nullptr) return true;
    int bytes = ::WideCharToMultiByte(CP_ACP, 0, text, n, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return true;
    base::Array<char> buffer;
    if (!buffer.Reserve(static_cast<size_t>(bytes))) return false;
    bytes = ::WideCharToMultiByte(CP_ACP, 0, text, n, buffer.data(), bytes, nullptr, nullptr);
    return out.Assign(buffer.data(), bytes > 0 ? static_cast<size_t>(bytes) : 0);
}

bool WindowText(HWND hwnd, base::Text& out) {
    out.Clear();
    int n = ::GetWindowTextLengthA(hwnd);
    if (n <= 0) return true;
    base::Array<char> buffer;
    if (!buffer.Reserve(static_cast<size_t>(n) + 1)) return false;
    int got = ::GetWindowTextA(hwnd, buffer.data(), n + 1);
    return out.Assign(buffer.data(), got > 0 ? static_cast<size_t>(got) : 0);
}

}  // namespace ui
