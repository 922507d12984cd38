#include "ui/strings.h"

#include "base/array.h"
#include "ui/control.h"
#include "ui/module.h"

namespace ui {
namespace {

// LoadStringW with a length of zero returns a pointer to the resource text itself, so any length
// works without guessing a buffer size. The text is not terminated. Returns 0 for a missing id.
int ResourceText(UINT id, const wchar_t*& text) {
    text = nullptr;
    int n = ::LoadStringW(ModuleInstance(), id, reinterpret_cast<LPWSTR>(&text), 0);
    return n > 0 && text != nullptr ? n : 0;
}

}  // namespace

bool LoadText(UINT id, base::WideText& out) {
    out.Clear();
    const wchar_t* text;
    const int n = ResourceText(id, text);
    return n == 0 || out.Assign(text, static_cast<size_t>(n));
}

bool LoadText(UINT id, base::Text& out) {
    out.Clear();
    const wchar_t* text;
    const int n = ResourceText(id, text);
    if (n == 0) return true;
    int bytes = ::WideCharToMultiByte(CP_ACP, 0, text, n, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return true;
    base::Array<char> buffer;
    if (!buffer.Reserve(static_cast<size_t>(bytes))) return false;
    bytes = ::WideCharToMultiByte(CP_ACP, 0, text, n, buffer.data(), bytes, nullptr, nullptr);
    return out.Assign(buffer.data(), bytes > 0 ? static_cast<size_t>(bytes) : 0);
}

bool WindowText(HWND hwnd, base::WideText& out) {
    out.Clear();
    int n = static_cast<int>(ui::SendTo(hwnd, WM_GETTEXTLENGTH, 0, 0));
    if (n <= 0) return true;
    base::Array<wchar_t> buffer;
    if (!buffer.Reserve(static_cast<size_t>(n) + 1)) return false;
    int got = static_cast<int>(
        ui::SendTo(hwnd, WM_GETTEXT, static_cast<WPARAM>(n) + 1, reinterpret_cast<LPARAM>(buffer.data())));
    return out.Assign(buffer.data(), got > 0 ? static_cast<size_t>(got) : 0);
}

}  // namespace ui
