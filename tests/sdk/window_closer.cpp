// Plays the user for the examples of the integration guide, which open modal windows and wait:
// presses OK on every dialog window another process shows, once each, half a second after it
// appeared. Runs until it is ended or `seconds` (argument 1, default 120) have passed.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Seen {
    HWND window;
    DWORD since;
    bool pressed;
};

std::vector<Seen> g_seen;

BOOL CALLBACK Visit(HWND w, LPARAM) {
    char name[32] = "";
    DWORD pid = 0;
    ::GetWindowThreadProcessId(w, &pid);
    if (pid == ::GetCurrentProcessId() || !::IsWindowVisible(w) || !::GetClassNameA(w, name, sizeof name) ||
        lstrcmpA(name, "#32770") != 0)
        return TRUE;
    for (Seen& s : g_seen)
        if (s.window == w) {
            if (!s.pressed && ::GetTickCount() - s.since >= 500) {
                s.pressed = true;
                if (::FindWindowExA(w, nullptr, "SysTabControl32", nullptr))
                    ::PostMessageA(w, PSM_PRESSBUTTON, PSBTN_OK, 0);
                else
                    ::PostMessageA(w, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                                   reinterpret_cast<LPARAM>(::GetDlgItem(w, IDOK)));
                std::printf("window closer: OK on \"%s\"\n", [&] {
                    static char title[128];
                    ::GetWindowTextA(w, title, sizeof title);
                    return title;
                }());
                std::fflush(stdout);
            }
            return TRUE;
        }
    g_seen.push_back({w, ::GetTickCount(), false});
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    DWORD seconds = argc > 1 ? static_cast<DWORD>(std::atoi(argv[1])) : 120;
    DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < seconds * 1000) {
        ::EnumWindows(Visit, 0);
        ::Sleep(100);
    }
    return 0;
}
