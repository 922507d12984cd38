#include "support/messages.h"

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

namespace zt {
namespace {

MessageLog* g_log = nullptr;

std::string Name(UINT message) {
    static const struct {
        UINT message;
        const char* name;
    } kNames[] = {
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
        {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_PAINT, "WM_PAINT"},
        {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
        {WM_SETCURSOR, "WM_SETCURSOR"},
        {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
        {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
        {WM_SIZE, "WM_SIZE"},
        {WM_SETTEXT, "WM_SETTEXT"},
        {WM_CREATE, "WM_CREATE"},
        {WM_DESTROY, "WM_DESTROY"},
        {WM_CLOSE, "WM_CLOSE"},
    };
    for (const auto& n : kNames)
        if (n.message == message) return n.name;
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04X", message);
    return hex;
}

}  // namespace

MessageLog::MessageLog(HWND hwnd, std::initializer_list<UINT> watched) : hwnd_(hwnd), watched_(watched) {
    EXPECT_EQ(g_log, nullptr) << "one message log at a time";
    g_log = this;
    const DWORD thread = ::GetCurrentThreadId();
    sent_ = ::SetWindowsHookExA(WH_CALLWNDPROC, &Sent, nullptr, thread);
    posted_ = ::SetWindowsHookExA(WH_GETMESSAGE, &Posted, nullptr, thread);
    EXPECT_TRUE(sent_ && posted_) << "message hooks not set: " << ::GetLastError();
}

MessageLog::~MessageLog() {
    if (sent_) ::UnhookWindowsHookEx(sent_);
    if (posted_) ::UnhookWindowsHookEx(posted_);
    g_log = nullptr;
}

std::string MessageLog::Take() {
    std::string names;
    for (UINT m : seen_) names += (names.empty() ? "" : " ") + Name(m);
    seen_.clear();
    return names;
}

void MessageLog::Record(HWND hwnd, UINT message) {
    if (hwnd == hwnd_ && std::find(watched_.begin(), watched_.end(), message) != watched_.end())
        seen_.push_back(message);
}

LRESULT CALLBACK MessageLog::Sent(int code, WPARAM wp, LPARAM lp) {
    if (code == HC_ACTION && g_log) {
        const CWPSTRUCT& m = *reinterpret_cast<const CWPSTRUCT*>(lp);
        g_log->Record(m.hwnd, m.message);
    }
    return ::CallNextHookEx(nullptr, code, wp, lp);
}

LRESULT CALLBACK MessageLog::Posted(int code, WPARAM wp, LPARAM lp) {
    // A message only looked at (PM_NOREMOVE) has not reached the window yet.
    if (code == HC_ACTION && wp == PM_REMOVE && g_log) {
        const MSG& m = *reinterpret_cast<const MSG*>(lp);
        g_log->Record(m.hwnd, m.message);
    }
    return ::CallNextHookEx(nullptr, code, wp, lp);
}

}  // namespace zt
