#include "support/driver.h"

#include <vector>

#include <gtest/gtest.h>

#include "screen_capture.h"

namespace zt {
namespace {

thread_local DialogDriver* g_active = nullptr;

BOOL CALLBACK FindDialogProc(HWND hwnd, LPARAM lp) {
    // The module's Retry/Cancel message is no window of a script: support/message_box answers it.
    if (::IsWindowVisible(hwnd) && ClassOf(hwnd) == "#32770" && ::GetDlgItem(hwnd, IDRETRY) == nullptr) {
        *reinterpret_cast<HWND*>(lp) = hwnd;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK FindPopupProc(HWND hwnd, LPARAM lp) {
    if (::IsWindowVisible(hwnd) && ClassOf(hwnd) == "Static" &&
        (::GetWindowLongA(hwnd, GWL_STYLE) & WS_POPUP)) {
        *reinterpret_cast<HWND*>(lp) = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

DialogDriver::DialogDriver(std::function<void(HWND)> script, DWORD timeout_ms)
    : script_(std::move(script)), timeout_ms_(timeout_ms) {
    g_active = this;
    timer_ = ::SetTimer(nullptr, 0, 20, &DialogDriver::Tick);
}

DialogDriver::~DialogDriver() {
    if (timer_) ::KillTimer(nullptr, timer_);
    if (g_active == this) g_active = nullptr;
}

void CALLBACK DialogDriver::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (g_active) g_active->OnTick();
}

void DialogDriver::OnTick() {
    if (running_) return;  // the script pumps messages itself; no nested run
    if (!ran_) {
        HWND dlg = FindThreadDialog();
        if (!dlg || !::IsWindowEnabled(dlg)) return;
        ran_ = running_ = true;
        window_ = dlg;
        script_(dlg);
        running_ = false;
        finished_at_ = ::GetTickCount();
        return;
    }
    if (!::IsWindow(window_)) {
        ::KillTimer(nullptr, timer_);
        timer_ = 0;
        return;
    }
    if (::GetTickCount() - finished_at_ > timeout_ms_) {
        ADD_FAILURE() << "the window is still open after the test script ended; closing it";
        ::PostMessageA(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
        ::PostMessageA(window_, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        finished_at_ = ::GetTickCount();
    }
}

HWND FindThreadDialog(DWORD thread) {
    HWND found = nullptr;
    ::EnumThreadWindows(thread, &FindDialogProc, reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND FindHelpPopup() {
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindPopupProc, reinterpret_cast<LPARAM>(&found));
    return found;
}

void Pump(DWORD ms) {
    DWORD start = ::GetTickCount();
    do {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ::PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        if (ms) ::Sleep(5);
    } while (::GetTickCount() - start < ms);
}

void Click(HWND button) { ::SendMessageA(button, BM_CLICK, 0, 0); }
void ClickItem(HWND dialog, int id) { Click(::GetDlgItem(dialog, id)); }
void ClickOk(HWND dialog) { ClickItem(dialog, IDOK); }
void ClickCancel(HWND dialog) { ClickItem(dialog, IDCANCEL); }

std::string ClassOf(HWND hwnd) {
    char name[256] = {};
    ::GetClassNameA(hwnd, name, sizeof name);
    return name;
}

std::string TextOf(HWND hwnd) {
    int n = ::GetWindowTextLengthA(hwnd);
    std::vector<char> buf(static_cast<size_t>(n) + 2, '\0');
    ::GetWindowTextA(hwnd, buf.data(), n + 1);
    return buf.data();
}

std::wstring WideTextOf(HWND hwnd) {
    int n = ::GetWindowTextLengthW(hwnd);
    std::vector<wchar_t> buf(static_cast<size_t>(n) + 2, L'\0');
    ::GetWindowTextW(hwnd, buf.data(), n + 1);
    return buf.data();
}

RECT WindowRect(HWND hwnd) {
    RECT r = {};
    ::GetWindowRect(hwnd, &r);
    return r;
}

bool SaveWindowBmp(HWND hwnd, const std::string& path) {
    RECT r;
    return ::GetWindowRect(hwnd, &r) && capture::SaveScreenArea(r, path);
}

}  // namespace zt
