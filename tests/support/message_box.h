// The module's Retry/Cancel message about the settings file, answered from a second thread as
// an operator would, while the module's call runs the message's modal loop on the test's thread:
//
//   zt::MessageAnswerer answer({IDRETRY, IDCANCEL}, [&](size_t i) { if (i == 0) Release(); });
//   int result = store.ZoUI_Joystick_DoModal(nullptr);
//   const auto& seen = answer.Finish();   // every message shown, in order
//
// Messages beyond the list of answers are answered with Cancel, so that no test hangs, and
// counted as unexpected.
#pragma once
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace zt {

class MessageAnswerer {
public:
    struct Seen {
        std::string caption;  // UTF-8
        std::string text;     // the message's text, UTF-8
        HWND owner = nullptr;
        bool retryAndCancel = false;  // it has exactly the buttons Retry and Cancel
        int otherDialogs = 0;         // other visible dialogs (the sheet) of the thread meanwhile
    };

    // Watches the calling thread's windows.
    explicit MessageAnswerer(std::vector<int> answers, std::function<void(size_t)> before = nullptr);
    ~MessageAnswerer();
    MessageAnswerer(const MessageAnswerer&) = delete;
    MessageAnswerer& operator=(const MessageAnswerer&) = delete;

    // Stops watching and returns what was seen.
    const std::vector<Seen>& Finish();
    size_t unexpected() const { return unexpected_; }

private:
    void Watch();

    DWORD thread_;
    std::vector<int> answers_;
    std::function<void(size_t)> before_;
    std::vector<Seen> seen_;
    size_t unexpected_ = 0;
    std::atomic<bool> stop_{false};
    std::thread watcher_;
};

// Whether `hwnd` is a message box with a Retry button.
bool IsRetryMessage(HWND hwnd);

}  // namespace zt
