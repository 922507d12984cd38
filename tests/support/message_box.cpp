#include "support/message_box.h"

#include "support/driver.h"

namespace zt {
namespace {

std::string Utf8(const std::wstring& w) {
    if (w.empty()) return std::string();
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, w.c_str(), static_cast<int>(w.size()), nullptr, 0,
                                        nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, w.c_str(), static_cast<int>(w.size()), &out[0], n, nullptr, nullptr);
    return out;
}

std::wstring WideText(HWND hwnd) {
    const int n = ::GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<size_t>(n > 0 ? n : 0) + 1, L'\0');
    const int got = ::GetWindowTextW(hwnd, &text[0], n + 1);
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    return text;
}

struct Found {
    HWND message = nullptr;
    int others = 0;
};

BOOL CALLBACK FindMessage(HWND hwnd, LPARAM lp) {
    Found& f = *reinterpret_cast<Found*>(lp);
    if (!::IsWindowVisible(hwnd)) return TRUE;
    if (IsRetryMessage(hwnd))
        f.message = hwnd;
    else if (ClassOf(hwnd) == "#32770")
        ++f.others;
    return TRUE;
}

struct Children {
    std::wstring text;
    int buttons = 0;
};

BOOL CALLBACK ReadChild(HWND hwnd, LPARAM lp) {
    Children& c = *reinterpret_cast<Children*>(lp);
    if (ClassOf(hwnd) == "Button") ++c.buttons;
    if (ClassOf(hwnd) == "Static") c.text += WideText(hwnd);
    return TRUE;
}

}  // namespace

bool IsRetryMessage(HWND hwnd) { return ClassOf(hwnd) == "#32770" && ::GetDlgItem(hwnd, IDRETRY) != nullptr; }

MessageAnswerer::MessageAnswerer(std::vector<int> answers, std::function<void(size_t)> before)
    : thread_(::GetCurrentThreadId()),
      answers_(std::move(answers)),
      before_(std::move(before)),
      watcher_([this] { Watch(); }) {}

MessageAnswerer::~MessageAnswerer() { Finish(); }

const std::vector<MessageAnswerer::Seen>& MessageAnswerer::Finish() {
    stop_ = true;
    if (watcher_.joinable()) watcher_.join();
    return seen_;
}

void MessageAnswerer::Watch() {
    HWND answered = nullptr;
    while (!stop_) {
        ::Sleep(20);
        Found found;
        ::EnumThreadWindows(thread_, &FindMessage, reinterpret_cast<LPARAM>(&found));
        if (found.message == nullptr || found.message == answered) continue;
        ::Sleep(100);  // let it finish showing, as an operator would
        Seen s;
        s.caption = Utf8(WideText(found.message));
        s.owner = ::GetWindow(found.message, GW_OWNER);
        Children c;
        ::EnumChildWindows(found.message, &ReadChild, reinterpret_cast<LPARAM>(&c));
        s.text = Utf8(c.text);
        s.retryAndCancel = c.buttons == 2 && ::GetDlgItem(found.message, IDCANCEL) != nullptr;
        s.otherDialogs = found.others;
        const size_t index = seen_.size();
        seen_.push_back(s);
        int answer = IDCANCEL;
        if (index < answers_.size()) {
            answer = answers_[index];
            if (before_) before_(index);
        } else {
            ++unexpected_;
        }
        ::PostMessageW(found.message, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(found.message, answer)));
        answered = found.message;
        // The next message may reuse the handle: wait until this one has gone.
        for (int i = 0; i < 500 && !stop_ && ::IsWindow(answered); ++i) ::Sleep(10);
        answered = nullptr;
    }
}

}  // namespace zt
