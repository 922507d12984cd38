// Drives the module's modal windows from inside their own modal loops, as a user would.
//
//   zt::DialogDriver d([](HWND dlg) { ...read and click...; zt::ClickOk(dlg); });
//   ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, 0, args);   // the script runs while this is open
//   EXPECT_TRUE(d.ran());
//
// The script runs once, with the first visible dialog window (class "#32770") of this thread
// that appears after the driver is armed. If the window is still open `timeout_ms` after the
// script returned, the driver records a failure and closes it, so that no test hangs.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace zt {

class DialogDriver {
public:
    explicit DialogDriver(std::function<void(HWND)> script, DWORD timeout_ms = 10000);
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    bool ran() const { return ran_; }
    // The window that the script was given (no longer valid after it closed).
    HWND window() const { return window_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void OnTick();

    std::function<void(HWND)> script_;
    DWORD timeout_ms_;
    UINT_PTR timer_ = 0;
    bool ran_ = false;
    bool running_ = false;
    DWORD finished_at_ = 0;
    HWND window_ = nullptr;
};

// The first visible top-level dialog window of this thread, or null; a Retry/Cancel message box
// is none.
HWND FindThreadDialog(DWORD thread = ::GetCurrentThreadId());
// The module's own help pop-up (a visible pop-up static window of this thread), or null.
HWND FindHelpPopup();
// Processes this thread's pending messages; keeps doing so for `ms` milliseconds.
void Pump(DWORD ms = 0);
// Clicks a push button, check box or radio button the way the platform does (BM_CLICK).
void Click(HWND button);
void ClickItem(HWND dialog, int id);
// Presses OK or Cancel of a plain dialog.
void ClickOk(HWND dialog);
void ClickCancel(HWND dialog);
// Class name and text of a window.
std::string ClassOf(HWND hwnd);
std::string TextOf(HWND hwnd);
// The text as the window holds it (GetWindowTextW), whatever the system's code page.
std::wstring WideTextOf(HWND hwnd);
// The window's rectangle in screen coordinates.
RECT WindowRect(HWND hwnd);
// Saves the screen area of `hwnd` as a 24-bit BMP file. Returns false on failure.
bool SaveWindowBmp(HWND hwnd, const std::string& path);

}  // namespace zt
