#include "watcher.h"

#include <commctrl.h>
#include <prsht.h>

#include <vector>

#include "screen_capture.h"

namespace host {
namespace {

// Processes this thread's messages for `ms` milliseconds.
void Pump(DWORD ms) {
    DWORD start = ::GetTickCount();
    do {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(10);
    } while (::GetTickCount() - start < ms);
}

std::string ClassOf(HWND hwnd) {
    char name[64] = "";
    ::GetClassNameA(hwnd, name, sizeof name);
    return name;
}

struct FoundWindows {
    HWND except;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM param) {
    auto* found = reinterpret_cast<FoundWindows*>(param);
    if (hwnd != found->except && ::IsWindowVisible(hwnd)) found->windows.push_back(hwnd);
    return TRUE;
}

// Visible top-level windows of this thread, without `except`.
std::vector<HWND> ThreadWindows(HWND except = nullptr) {
    FoundWindows found{except, {}};
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&found));
    return found.windows;
}

// The module's message about RukFKey.ini: a message box with Retry and Cancel.
bool IsFileMessage(HWND w) { return ClassOf(w) == "#32770" && ::GetDlgItem(w, IDRETRY) != nullptr; }

HWND FindThreadDialog() {
    for (HWND w : ThreadWindows())
        if (ClassOf(w) == "#32770" && !IsFileMessage(w)) return w;
    return nullptr;
}

HWND FindFileMessage() {
    for (HWND w : ThreadWindows())
        if (IsFileMessage(w)) return w;
    return nullptr;
}

std::wstring WideTextOf(HWND w) {
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(w)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(w, &text[0], static_cast<int>(text.size()))));
    return text;
}

BOOL CALLBACK CollectStaticText(HWND w, LPARAM param) {
    if (ClassOf(w) == "Static") *reinterpret_cast<std::wstring*>(param) += WideTextOf(w);
    return TRUE;
}

}  // namespace

Watcher* Watcher::current_ = nullptr;

Watcher::Watcher(const Options& o, Kind kind) : options_(o), kind_(kind) {
    // The sheet is watched always, for the module's message about the file.
    if (kind_ == kSheet || !options_.screenshots.empty() || options_.autoButton) {
        current_ = this;
        timer_ = ::SetTimer(nullptr, 0, 100, Tick);
    }
}

Watcher::~Watcher() {
    if (timer_) ::KillTimer(nullptr, timer_);
    current_ = nullptr;
}

void CALLBACK Watcher::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (current_) current_->OnTick();
}

void Watcher::OnTick() {
    if (busy_) return;
    if (HWND message = FindFileMessage()) {
        if (message != answered_) OnFileMessage(message);
        return;
    }
    answered_ = nullptr;
    if (done_ || (options_.screenshots.empty() && !options_.autoButton)) return;
    HWND window = FindThreadDialog();
    if (!window) return;
    busy_ = true;
    Pump(300);  // let the window finish its first paint
    if (kind_ == kSheet)
        RunSheet(window);
    else
        Shoot({window}, "hotkeys");
    if (options_.autoButton && ::IsWindow(window)) Press(window, options_.autoButton);
    done_ = true;
    busy_ = false;
}

// Prints the message; with --auto, answers it with Cancel: retrying on its own could go on
// for ever.
void Watcher::OnFileMessage(HWND message) {
    busy_ = true;
    Pump(300);
    std::wstring text;
    ::EnumChildWindows(message, CollectStaticText, reinterpret_cast<LPARAM>(&text));
    Out("the module's message \"");
    OutWide(WideTextOf(message));
    Out("\":\n");
    OutWide(text + L"\n");
    std::fflush(stdout);
    Shoot({message}, "message");
    if (options_.autoButton && ::IsWindow(message)) {
        Out("answered with Cancel (--auto)\n");
        ::PostMessageA(message, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(message, IDCANCEL)));
    }
    ++messages_;
    answered_ = message;
    busy_ = false;
}

// Saves the area of the given windows (repainted first) as DIR\name.bmp.
void Watcher::Shoot(std::initializer_list<HWND> windows, const std::string& name) {
    if (options_.screenshots.empty()) return;
    RECT area = {0, 0, 0, 0};
    for (HWND w : windows) {
        ::RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
        RECT r;
        if (::GetWindowRect(w, &r)) ::UnionRect(&area, &area, &r);
    }
    Pump(150);
    std::string path = options_.screenshots + "\\" + name + ".bmp";
    if (capture::SaveScreenArea(area, path))
        Out("screenshot: %s.bmp\n", name.c_str());
    else
        Err("zovazarid-host: could not save %s\n", path.c_str());
    std::fflush(stdout);
}

// One image per device page, and one of the hint pop-up of the first page.
void Watcher::RunSheet(HWND sheet) {
    if (options_.screenshots.empty()) return;
    HWND tabs = PropSheet_GetTabControl(sheet);
    int pages = tabs ? TabCtrl_GetItemCount(tabs) : 0;
    for (int i = 0; i < pages; ++i) {
        PropSheet_SetCurSel(sheet, nullptr, i);
        Pump(200);
        Shoot({sheet}, "device-page" + std::to_string(i + 1));
    }
    if (pages > 0) {
        PropSheet_SetCurSel(sheet, nullptr, 0);
        Pump(200);
        ShootHintPopup(sheet);
    }
}

// Clicks the first visible hint link of the current page with real mouse input and saves the
// pop-up window that it opens.
void Watcher::ShootHintPopup(HWND sheet) {
    HWND page = PropSheet_GetCurrentPageHwnd(sheet);
    HWND link = nullptr;
    // IDC_HINT_JOYSTICK and IDC_HINT_KEYBOARD (res/resource.h): a host has no header with them.
    for (int id : {1344, 1345}) {
        HWND c = page ? ::GetDlgItem(page, id) : nullptr;
        if (c && ::IsWindowVisible(c)) {
            link = c;
            break;
        }
    }
    if (!link) return;
    RECT r;
    ::GetWindowRect(link, &r);
    POINT saved;
    ::GetCursorPos(&saved);
    ::SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Pump(200);
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, in, sizeof(INPUT));
    Pump(500);
    std::vector<HWND> popups = ThreadWindows(sheet);
    if (!popups.empty()) {
        Shoot({sheet, popups.front()}, "hint-popup");  // the pop-up over its page
        ::PostMessageA(popups.front(), WM_CLOSE, 0, 0);
        Pump(200);
    }
    ::SetCursorPos(saved.x, saved.y);
}

void Watcher::Press(HWND window, int button) {
    if (kind_ == kSheet)
        ::PostMessageA(window, PSM_PRESSBUTTON, button == IDOK ? PSBTN_OK : PSBTN_CANCEL, 0);
    else
        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, button)));
}

}  // namespace host
