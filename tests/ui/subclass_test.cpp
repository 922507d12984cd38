// The window layer's subclass, from the module's library, on real windows of the platform's
// static class: what it sees, what it passes on, and how it lets go.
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
    Counter first, second;
    ASSERT_TRUE(first.Attach(w));
    EXPECT_FALSE(first.Attach(w)) << "one window per object";
    ASSERT_TRUE(second.Attach(w));
    EXPECT_EQ(Length(w), 3);
    EXPECT_EQ(first.seen, 1);
    EXPECT_EQ(second.seen, 1);
    // Let go in the order they came: the other one keeps its messages.
    first.Detach();
    EXPECT_EQ(first.hwnd(), nullptr);
    EXPECT_EQ(Length(w), 3);
    EXPECT_EQ(first.seen, 1);
    EXPECT_EQ(second.seen, 2);
    second.Detach();
    EXPECT_EQ(Length(w), 3);
    EXPECT_EQ(second.seen, 2);
    EXPECT_FALSE(first.detached || second.detached) << "the window is still there";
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
