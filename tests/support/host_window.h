// The host's main window in a test: a plain visible top-level window of this thread, made active.
#pragma once
#include <windows.h>

#include "support/driver.h"

namespace zt {

struct HostWindow {
    HostWindow() {
        hwnd = ::CreateWindowExA(0, "Static", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 500, 300, 200,
                                 nullptr, nullptr, nullptr, nullptr);
        ::SetActiveWindow(hwnd);
        Pump(20);
    }
    ~HostWindow() { ::DestroyWindow(hwnd); }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    HWND hwnd;
};

}  // namespace zt
