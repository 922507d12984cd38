// Stand-in for HTML Help (hhctrl.ocx) that records each HtmlHelpA call and the HH_POPUP it was
// given in "hhctrl_calls.txt" beside itself, one "key=value" line per value, and answers with a
// window as the real one does. The tests load it in place of the platform's own.
#include <windows.h>
#include <htmlhelp.h>

#include <cstdio>
#include <string>

namespace {

std::string RecordPath() {
    HMODULE self = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&RecordPath), &self);
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(self, path, MAX_PATH);
    std::string p(path);
    return p.substr(0, p.find_last_of("\\/") + 1) + "hhctrl_calls.txt";
}

}  // namespace

extern "C" HWND WINAPI HtmlHelpA(HWND caller, LPCSTR file, UINT command, DWORD_PTR data) {
    FILE* f = std::fopen(RecordPath().c_str(), "ab");
    if (f == nullptr) return nullptr;
    std::fprintf(f, "call\ncaller=%p\nfile=%s\ncommand=%u\n", static_cast<void*>(caller),
                 file ? file : "(null)", command);
    if (command == HH_DISPLAY_TEXT_POPUP && data != 0) {
        const HH_POPUP& p = *reinterpret_cast<const HH_POPUP*>(data);
        std::fprintf(f,
                     "cbStruct=%d\nhinst=%p\nidString=%u\ntext=%s\npt=%ld,%ld\nclrForeground=%08lX\n"
                     "clrBackground=%08lX\nrcMargins=%ld,%ld,%ld,%ld\npszFont=%s\n",
                     p.cbStruct, static_cast<void*>(p.hinst), p.idString,
                     p.pszText ? p.pszText : "(null)", p.pt.x, p.pt.y, p.clrForeground,
                     p.clrBackground, p.rcMargins.left, p.rcMargins.top, p.rcMargins.right,
                     p.rcMargins.bottom, p.pszFont ? p.pszFont : "(null)");
    }
    std::fclose(f);
    return ::GetDesktopWindow();
}
