// The window layer's subclass, from the module's library, on real windows of the platform's
// static class: what it sees, what it passes on, how it lets go, and whose thread holds what.
#include "ui/subclass.h"

#include <windows.h>

#include <vector>

#include <gtest/gtest.h>

namespace {

// Counts the WM_GETTEXTLENGTH it sees and passes it on; notes when it has let go.
class Counter : public ui::Subclass {
public:
    int seen = 0;
    bool detached = false;
    HWND heldAtDetach = reinterpret_cast<HWND>(1);

protected:
    LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
        if (message == WM_GETTEXTLENGTH) ++seen;
        return Default(message, wp, lp);
    }
    void OnDetached() override {
        detached = true;
        heldAtDetach = hwnd();
    }
};

HWND MakeStatic() {
    return ::CreateWindowExW(0, L"Static", L"abc", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                             nullptr);
}

LRESULT Length(HWND hwnd) { return ::SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0); }

TEST(Subclass, SeesTheMessagesFirstAndPassesThemOn) {
    HWND w = MakeStatic();
    ASSERT_NE(w, nullptr);
    const LONG_PTR own = ::GetWindowLongPtrW(w, GWLP_WNDPROC);
    Counter first, second;
    ASSERT_TRUE(first.Attach(w));
    EXPECT_FALSE(first.Attach(w)) << "one window per object";
    EXPECT_FALSE(second.Attach(w)) << "one object per window";
    EXPECT_EQ(Length(w), 3);
    EXPECT_EQ(first.seen, 1);
    // Letting go on top gives the window its own procedure back; another object may take it then.
    first.Detach();
    EXPECT_EQ(first.hwnd(), nullptr);
    EXPECT_EQ(::GetWindowLongPtrW(w, GWLP_WNDPROC), own);
    EXPECT_EQ(Length(w), 3);
    EXPECT_EQ(first.seen, 1);
    ASSERT_TRUE(second.Attach(w));
    EXPECT_EQ(Length(w), 3);
    EXPECT_EQ(second.seen, 1);
    second.Detach();
    EXPECT_EQ(Length(w), 3);
    EXPECT_EQ(second.seen, 1);
    EXPECT_FALSE(first.detached || second.detached) << "the window is still there";
    ::DestroyWindow(w);
}

struct Other {
    HWND mine = nullptr;
    int seen = -1;
    HANDLE attached = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE finish = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

DWORD WINAPI OtherThread(void* p) {
    auto& o = *static_cast<Other*>(p);
    Counter counter;
    o.mine = MakeStatic();
    if (o.mine != nullptr && counter.Attach(o.mine)) {
        ::SetEvent(o.attached);
        ::WaitForSingleObject(o.finish, 10000);
        Length(o.mine);
        o.seen = counter.seen;
        ::DestroyWindow(o.mine);
    }
    ::SetEvent(o.attached);
    return 0;
}

// Two threads' windows, held at the same time, each get their own messages.
TEST(Subclass, EachThreadHoldsItsOwnWindows) {
    HWND w = MakeStatic();
    ASSERT_NE(w, nullptr);
    Counter ours;
    ASSERT_TRUE(ours.Attach(w));
    Other other;
    HANDLE thread = ::CreateThread(nullptr, 0, &OtherThread, &other, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(::WaitForSingleObject(other.attached, 10000), WAIT_OBJECT_0);
    EXPECT_EQ(Length(w), 3);
    ::SetEvent(other.finish);
    ASSERT_EQ(::WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
    EXPECT_EQ(other.seen, 1) << "the other thread's window saw only its own message";
    EXPECT_EQ(ours.seen, 1);
    ::CloseHandle(thread);
    ::CloseHandle(other.attached);
    ::CloseHandle(other.finish);
    ::DestroyWindow(w);
}

// Someone else replaced the window procedure on top of ours: when ours lets go, theirs and the
// window's own still get every message.
WNDPROC g_below = nullptr;
int g_outer = 0;
LRESULT CALLBACK Outer(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_GETTEXTLENGTH) ++g_outer;
    return ::CallWindowProcW(g_below, hwnd, message, wp, lp);
}

TEST(Subclass, LettingGoUnderAnotherSubclassKeepsTheChain) {
    HWND w = MakeStatic();
    ASSERT_NE(w, nullptr);
    Counter ours;
    ASSERT_TRUE(ours.Attach(w));
    g_below =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Outer)));
    ours.Detach();
    EXPECT_EQ(Length(w), 3);
    EXPECT_EQ(g_outer, 1);
    EXPECT_EQ(ours.seen, 0);
    // A second attach over the same window works with the outer procedure still in place.
    ASSERT_TRUE(ours.Attach(w));
    EXPECT_EQ(Length(w), 3);
    EXPECT_EQ(ours.seen, 1);
    EXPECT_EQ(g_outer, 2);
    ::DestroyWindow(w);
    EXPECT_TRUE(ours.detached);
}

TEST(Subclass, LetsGoWhenTheWindowIsDestroyed) {
    HWND w = MakeStatic();
    ASSERT_NE(w, nullptr);
    Counter ours;
    ASSERT_TRUE(ours.Attach(w));
    ::DestroyWindow(w);
    EXPECT_TRUE(ours.detached);
    EXPECT_EQ(ours.heldAtDetach, nullptr) << "OnDetached comes after the object has let go";
    EXPECT_EQ(ours.hwnd(), nullptr);
    EXPECT_FALSE(ours.Attach(w)) << "no window any more";
    // A window made afterwards, perhaps under the same handle, carries nothing of ours.
    HWND next = MakeStatic();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Length(next), 3);
    EXPECT_EQ(ours.seen, 0);
    ::DestroyWindow(next);
}

}  // namespace
