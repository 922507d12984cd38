// A host that lies at a path longer than MAX_PATH, below folders that each hold a viewer of
// their own. It opens the hot-key dialog, presses "Anzeigen" once and confirms: no viewer but
// the one in its own folder may start. Exit code 0 when so. With the argument "own" it lies in
// a folder whose name the ANSI code page cannot spell, and its own viewer must start.
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "viewer_record.h"

namespace {

BOOL CALLBACK FindDialog(HWND hwnd, LPARAM lp) {
    char cls[16] = {};
    ::GetClassNameA(hwnd, cls, sizeof cls);
    if (::IsWindowVisible(hwnd) && lstrcmpA(cls, "#32770") == 0) {
        *reinterpret_cast<HWND*>(lp) = hwnd;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK Drive(HWND, UINT, UINT_PTR id, DWORD) {
    HWND dlg = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindDialog, reinterpret_cast<LPARAM>(&dlg));
    if (!dlg) return;
    ::KillTimer(nullptr, id);
    ::SendMessageA(::GetDlgItem(dlg, IDC_HOTKEY_VIEWER), BM_CLICK, 0, 0);
    ::SendMessageA(::GetDlgItem(dlg, IDOK), BM_CLICK, 0, 0);
}

void __stdcall Ignore(const char*, int, char**) {}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(::tolower(static_cast<unsigned char>(c)));
    return s;
}

int Fail(const char* what, const std::string& detail = "") {
    std::printf("FAILED: %s %s\n", what, detail.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool ownFolder = argc > 1 && std::string(argv[1]) == "own";
    static wchar_t wide[32768];
    const DWORD n = ::GetModuleFileNameW(nullptr, wide, 32768);
    static char utf8[3 * 32768];
    ::WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(n), utf8, sizeof utf8 - 1, nullptr, nullptr);
    const std::string own(utf8);
    const std::string folder = own.substr(0, own.rfind('\\'));
    const std::string ownViewer = folder + "\\Ostra.exe";
    int above = 0;
    if (ownFolder) {
        BOOL lossy = FALSE;
        ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, static_cast<int>(n), nullptr, 0, nullptr,
                              &lossy);
        if (!lossy) return Fail("the ANSI code page spells the host's folder:", own);
    } else {
        if (n <= MAX_PATH) return Fail("the host's path is not longer than MAX_PATH:", own);
        for (size_t at = folder.rfind('\\'); at != std::string::npos && at > 2;
             at = folder.rfind('\\', at - 1))
            if (::GetFileAttributesA((folder.substr(0, at) + "\\Ostra.exe").c_str()) !=
                INVALID_FILE_ATTRIBUTES)
                ++above;
        if (above < 2)
            return Fail("fewer than two viewers in the folders above the host:", std::to_string(above));
    }

    zt::ClearViewerStarts();
    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(&Ignore);
    char lock[] = "1", count[] = "1", name[] = "A", mark[] = "0";
    char* args[] = {lock, count, name, mark};
    ::SetTimer(nullptr, 0, 20, &Drive);
    if (ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, 4, args) != 1) return Fail("ZoUI_Dialog did not run");

    // A start takes a moment to show: wait for one, or long enough that none will come.
    std::vector<zt::ViewerStart> starts;
    for (int i = 0; i < 40 && starts.empty(); ++i) {
        ::Sleep(50);
        starts = zt::ReadViewerStarts();
    }
    ::Sleep(300);
    starts = zt::ReadViewerStarts();
    zt::ClearViewerStarts();
    for (const zt::ViewerStart& s : starts)
        if (Lower(s.path) != Lower(ownViewer))
            return Fail("a viewer outside the host's folder started:", s.path);
    if (starts.size() > 1 || (ownFolder && starts.empty()))
        return Fail("viewer starts:", std::to_string(starts.size()));
    if (ownFolder && starts[0].parameters != "0,1,") return Fail("parameters", starts[0].parameters);
    std::printf("%d viewers above the host; %s\n", above,
                starts.empty() ? "none started" : "the host's own started");
    return 0;
}
