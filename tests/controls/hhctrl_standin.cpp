// Stand-in for HTML Help (hhctrl.ocx) that records each HtmlHelpW call and the HH_POPUP it was
// given in "hhctrl_calls.txt" beside itself, one "key=value" line per value (texts in UTF-8, so
// that every character is kept), and answers with a window as the real one does. The tests load
// it in place of the platform's own. It has no ANSI entry point: a caller of that finds none.
#include <windows.h>
#include <htmlhelp.h>

#include <cstdio>
#include <string>

namespace {

std::string RecordPath() {
    HMODULE self = nullptr;
    ::GetModuleHandleExA(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCSTR>(&RecordPath), &self);
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(self, path, MAX_PATH);
    std::string p(path);
    return p.substr(0, p.find_last_of("\\/") + 1) + "hhctrl_calls.txt";
}

std::string Utf8(const wchar_t* text) {
    if (text == nullptr) return "(null)";
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? static_cast<size_t>(n) : 1, '\0');
    if (n > 0) ::WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], n, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

// HH_POPUP as the wide entry point reads it.
struct WidePopup {
    int cbStruct;
    HINSTANCE hinst;
    UINT idString;
    LPCWSTR pszText;
    POINT pt;
    COLORREF clrForeground;
    COLORREF clrBackground;
    RECT rcMargins;
    LPCWSTR pszFont;
};

}  // namespace

extern "C" HWND WINAPI HtmlHelpW(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data) {
    FILE* f = std::fopen(RecordPath().c_str(), "ab");
    if (f == nullptr) return nullptr;
    std::fprintf(f, "call\ncaller=%p\nfile=%s\ncommand=%u\n", static_cast<void*>(caller), Utf8(file).c_str(),
                 command);
    if (command == HH_DISPLAY_TEXT_POPUP && data != 0) {
        const WidePopup& p = *reinterpret_cast<const WidePopup*>(data);
        std::fprintf(f,
                     "cbStruct=%d\nhinst=%p\nidString=%u\ntext=%s\npt=%ld,%ld\nclrForeground=%08lX\n"
                     "clrBackground=%08lX\nrcMargins=%ld,%ld,%ld,%ld\npszFont=%s\n",
                     p.cbStruct, static_cast<void*>(p.hinst), p.idString, Utf8(p.pszText).c_str(), p.pt.x,
                     p.pt.y, p.clrForeground, p.clrBackground, p.rcMargins.left, p.rcMargins.top,
                     p.rcMargins.right, p.rcMargins.bottom, Utf8(p.pszFont).c_str());
    }
    std::fclose(f);
    return ::GetDesktopWindow();
}
