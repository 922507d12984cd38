#include "hotkey/viewer_start.h"

#include "base/array.h"
#include "hotkey/hot_key_rules.h"
#include "ui/system_library.h"

namespace hotkey {
namespace {

// The longest path the platform gives out, in characters.
constexpr DWORD kLongestPath = 32768;

typedef HINSTANCE(WINAPI* ShellExecuteWProc)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

// The shell is loaded when the viewer is first started, not with the module: most openings
// never start it, and a host need not map the shell for us.
ShellExecuteWProc ShellExecuteFunction() {
    static HMODULE shell = nullptr;
    static ShellExecuteWProc proc = nullptr;
    if (proc) return proc;
    if (shell == nullptr) shell = ui::LoadSystemLibrary(L"shell32.dll");
    if (shell)
        proc = reinterpret_cast<ShellExecuteWProc>(
            reinterpret_cast<void*>(::GetProcAddress(shell, "ShellExecuteW")));
    return proc;
}

// The host's executable path in full, however long, terminated. A path cut at the end of a
// buffer names a folder above the host's (or another folder altogether): false then.
bool HostPath(base::Array<wchar_t>& path) {
    for (DWORD size = MAX_PATH; size <= kLongestPath; size *= 2) {
        path.Shrink(0);
        wchar_t* buffer = path.Extend(size);
        if (buffer == nullptr) return false;
        const DWORD n = ::GetModuleFileNameW(nullptr, buffer, size);
        if (n == 0) return false;
        if (n < size) {
            buffer[n] = L'\0';
            path.Shrink(n + 1);
            return true;
        }
    }
    return false;
}

// Wide text to UTF-8 and back; false for text that does not convert exactly (an unpaired
// surrogate) or when memory ran out.
bool ToUtf8(const wchar_t* text, base::Text& out) {
    const int n =
        ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return false;
    base::Array<char> bytes;
    char* buffer = bytes.Extend(static_cast<size_t>(n));
    if (buffer == nullptr ||
        ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, buffer, n, nullptr, nullptr) != n)
        return false;
    return out.Assign(buffer);
}

bool ToWide(const char* text, base::Array<wchar_t>& out) {
    const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
    if (n <= 0) return false;
    out.Shrink(0);
    wchar_t* buffer = out.Extend(static_cast<size_t>(n));
    return buffer != nullptr &&
           ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, buffer, n) == n;
}

}  // namespace

void StartViewer(HWND owner, base::Text& viewerPath) {
    if (viewerPath.empty()) {
        base::Array<wchar_t> host;
        base::Text executable, viewer;
        if (!HostPath(host) || !ToUtf8(host.data(), executable) || !ViewerPathFor(executable.c_str(), viewer))
            return;
        viewerPath = static_cast<base::Text&&>(viewer);
    }
    base::Array<wchar_t> file;
    if (!ToWide(viewerPath.c_str(), file)) return;
    if (ShellExecuteWProc shellExecute = ShellExecuteFunction())
        shellExecute(owner, nullptr, file.data(), L"0,1,", nullptr, SW_SHOW);
}

}  // namespace hotkey
