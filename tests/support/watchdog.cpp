#include "support/watchdog.h"

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace zt {
namespace {

constexpr DWORD kDefaultBoundMs = 60000;
// After the windows were asked to close: time for the test to end and report.
constexpr DWORD kGraceMs = 5000;
constexpr DWORD kPollMs = 200;

DWORD BoundMs() {
    char text[16] = "";
    const DWORD n = ::GetEnvironmentVariableA("ZO_TEST_BOUND", text, sizeof text);
    const int seconds = n > 0 && n < sizeof text ? std::atoi(text) : 0;
    return seconds > 0 ? static_cast<DWORD>(seconds) * 1000 : kDefaultBoundMs;
}

std::string Utf8(const wchar_t* text) {
    char buffer[1024] = "";
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, nullptr, nullptr);
    buffer[sizeof buffer - 1] = '\0';
    return buffer;
}

BOOL CALLBACK CollectShown(HWND hwnd, LPARAM lp) {
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    if (pid != ::GetCurrentProcessId() || !::IsWindowVisible(hwnd)) return TRUE;
    ShownWindow w{hwnd, "", "", ""};
    wchar_t text[256] = L"";
    ::GetClassNameW(hwnd, text, 256);
    w.className = Utf8(text);
    // Not GetWindowText: that sends a message, and the window's thread is the one that is stuck.
    text[0] = L'\0';
    ::InternalGetWindowText(hwnd, text, 256);
    w.title = Utf8(text);
    wchar_t path[MAX_PATH] = L"";
    const auto instance = reinterpret_cast<HMODULE>(::GetWindowLongPtrW(hwnd, GWLP_HINSTANCE));
    if (instance && ::GetModuleFileNameW(instance, path, MAX_PATH)) {
        const wchar_t* name = path;
        for (const wchar_t* p = path; *p; ++p)
            if (*p == L'\\' || *p == L'/') name = p + 1;
        w.module = Utf8(name);
    }
    reinterpret_cast<std::vector<ShownWindow>*>(lp)->push_back(w);
    return TRUE;
}

class Watchdog : public testing::EmptyTestEventListener {
public:
    Watchdog() : bound_(BoundMs()) {
        ::InitializeCriticalSection(&lock_);
        stop_ = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
        thread_ = ::CreateThread(nullptr, 0, &Watchdog::Run, this, 0, nullptr);
    }
    ~Watchdog() override {
        ::SetEvent(stop_);
        if (thread_) {
            ::WaitForSingleObject(thread_, 2000);
            ::CloseHandle(thread_);
        }
        ::CloseHandle(stop_);
        ::DeleteCriticalSection(&lock_);
    }

    void OnTestStart(const testing::TestInfo& test) override {
        ::EnterCriticalSection(&lock_);
        name_ = std::string(test.test_suite_name()) + "." + test.name();
        started_ = ::GetTickCount();
        stage_ = Stage::kRunning;
        ::LeaveCriticalSection(&lock_);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        ::EnterCriticalSection(&lock_);
        stage_ = Stage::kIdle;
        ::LeaveCriticalSection(&lock_);
    }

private:
    enum class Stage { kIdle, kRunning, kFailed };

    static DWORD WINAPI Run(void* self) {
        auto* dog = static_cast<Watchdog*>(self);
        while (::WaitForSingleObject(dog->stop_, kPollMs) == WAIT_TIMEOUT) dog->Check();
        return 0;
    }

    // Under the lock, so that the failure goes to the test that overran, not to the next one.
    void Check() {
        ::EnterCriticalSection(&lock_);
        const DWORD now = ::GetTickCount();
        if (stage_ == Stage::kRunning && now - started_ >= bound_) {
            FailAndClose();
            stage_ = Stage::kFailed;
            failed_at_ = now;
        } else if (stage_ == Stage::kFailed && now - failed_at_ >= kGraceMs) {
            std::fprintf(stderr,
                         "watchdog: %s did not end %lu s after its windows were asked to close; "
                         "ending the process\n",
                         name_.c_str(), static_cast<unsigned long>(kGraceMs / 1000));
            std::fflush(stdout);
            std::fflush(stderr);
            ::TerminateProcess(::GetCurrentProcess(), 3);
        }
        ::LeaveCriticalSection(&lock_);
    }

    void FailAndClose() {
        const std::vector<ShownWindow> shown = ShownWindowsOfProcess();
        std::string what = name_ + " still runs after " + std::to_string(bound_ / 1000) + " s";
        if (shown.empty()) what += ", with no window shown";
        for (const ShownWindow& w : shown) what += "\n  shows a window: " + Describe(w);
        ADD_FAILURE() << "watchdog: " << what;
        std::fflush(stdout);
        // Cancel, never OK: an overrun test must not save anything.
        for (const ShownWindow& w : shown) {
            if (w.className == "#32770")
                ::PostMessageW(w.hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            else
                ::PostMessageW(w.hwnd, WM_CLOSE, 0, 0);
        }
    }

    const DWORD bound_;
    CRITICAL_SECTION lock_;
    HANDLE stop_ = nullptr;
    HANDLE thread_ = nullptr;
    std::string name_;
    DWORD started_ = 0;
    DWORD failed_at_ = 0;
    Stage stage_ = Stage::kIdle;
};

}  // namespace

std::vector<ShownWindow> ShownWindowsOfProcess() {
    std::vector<ShownWindow> shown;
    ::EnumWindows(&CollectShown, reinterpret_cast<LPARAM>(&shown));
    return shown;
}

std::string Describe(const ShownWindow& w) {
    std::string text = "class \"" + w.className + "\", title \"" + w.title + "\"";
    if (!w.module.empty()) text += ", made by " + w.module;
    return text;
}

void InstallWatchdog() { testing::UnitTest::GetInstance()->listeners().Append(new Watchdog); }

}  // namespace zt
