#include "support/input.h"

#include "support/driver.h"

namespace zt {
namespace {

void SendMouse(DWORD flags, LONG x = 0, LONG y = 0) {
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    in.mi.dx = x;
    in.mi.dy = y;
    ::SendInput(1, &in, sizeof in);
    Pump(30);
}

}  // namespace

void MoveMouse(POINT p) {
    // Absolute coordinates are normalised to 0..65535 over the primary screen.
    int w = ::GetSystemMetrics(SM_CXSCREEN), h = ::GetSystemMetrics(SM_CYSCREEN);
    LONG x = static_cast<LONG>((p.x * 65535LL + w / 2) / (w - 1));
    LONG y = static_cast<LONG>((p.y * 65535LL + h / 2) / (h - 1));
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y);
}

void MoveOnto(POINT p) {
    MoveMouse(p);
    MoveMouse(POINT{p.x + 1, p.y});
}

void LeftDown() { SendMouse(MOUSEEVENTF_LEFTDOWN); }
void LeftUp() { SendMouse(MOUSEEVENTF_LEFTUP); }

void LeftClickAt(POINT p) {
    MoveMouse(p);
    LeftDown();
    LeftUp();
}

POINT CentreOf(HWND hwnd) {
    RECT r = {};
    ::GetWindowRect(hwnd, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT ClientToScreenPoint(HWND hwnd, int x, int y) {
    POINT p{x, y};
    ::ClientToScreen(hwnd, &p);
    return p;
}

void QueueKey(WORD vk) {
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = vk;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, in, sizeof in[0]);
}

void PressKey(WORD vk) {
    QueueKey(vk);
    Pump(30);
}

}  // namespace zt
