// Records the messages a window receives, sent and posted, in order, as Wine's comctl32 tests do,
// so that a test states a control's protocol (what reaches it and what follows from that) rather
// than its members:
//
//   zt::MessageLog log(link, {WM_LBUTTONUP, WM_PAINT});
//   ... drive the control ...
//   EXPECT_EQ(log.Take(), "WM_LBUTTONUP WM_PAINT");
//
// One log at a time, on the thread that made it.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace zt {

class MessageLog {
public:
    // Records what reaches `hwnd` of the `watched` messages.
    MessageLog(HWND hwnd, std::initializer_list<UINT> watched);
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    // The names of the messages recorded since the last Take, separated by blanks.
    std::string Take();

private:
    static LRESULT CALLBACK Sent(int code, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK Posted(int code, WPARAM wp, LPARAM lp);
    void Record(HWND hwnd, UINT message);

    HWND hwnd_;
    std::vector<UINT> watched_;
    std::vector<UINT> seen_;
    HHOOK sent_ = nullptr;
    HHOOK posted_ = nullptr;
};

}  // namespace zt
