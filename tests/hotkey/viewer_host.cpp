// A host that lies at a path longer than the module's path buffer. It opens the hot-key dialog,
// presses "Anzeigen" once, confirms, and checks that the viewer was started from the folder in
// the first 259 characters of its own path, with the parameters "0,1,". Exit code 0 when so.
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

int main() {
    wchar_t wide[2048] = {};
    DWORD n = ::GetModuleFileNameW(nullptr, wide, 2048);
    std::string own(wide, wide + n);  // the build folder's path is plain ASCII
    if (own.size() <= 260) return Fail("the host's path is not longer than the buffer:", own);
    std::string first = own.substr(0, 259);
    std::string expected = first.substr(0, first.rfind('\\')) + "\\Ostra.exe";

    zt::ClearViewerStarts();
    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(&Ignore);
    char lock[] = "1", count[] = "1", name[] = "A", mark[] = "0";
    char* args[] = {lock, count, name, mark};
    ::SetTimer(nullptr, 0, 20, &Drive);
    if (ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, 4, args) != 1) return Fail("ZoUI_Dialog did not run");

    std::vector<zt::ViewerStart> starts;
    for (int i = 0; i < 200 && starts.empty(); ++i) {
        ::Sleep(50);
        starts = zt::ReadViewerStarts();
    }
    ::Sleep(300);
    starts = zt::ReadViewerStarts();
    zt::ClearViewerStarts();
    if (starts.size() != 1) return Fail("viewer starts:", std::to_string(starts.size()));
    if (Lower(starts[0].path) != Lower(expected)) return Fail("viewer path", starts[0].path + " != " + expected);
    if (starts[0].parameters != "0,1,") return Fail("parameters", starts[0].parameters);
    std::printf("viewer started as %s %s\n", starts[0].path.c_str(), starts[0].parameters.c_str());
    return 0;
}
