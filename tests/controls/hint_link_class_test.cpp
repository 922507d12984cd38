// HintLink itself, compiled into this program with the module's resources, on a static control
// of a window of ours: the cases that the device pages never reach (text mode, a control that
// was never configured, an empty help text), with real input and the real pop-up.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "controls/hint_link.h"
#include "resource.h"
#include "support/driver.h"
#include "support/import_patch.h"
#include "support/input.h"
#include "support/messages.h"
#include "support/pixels.h"

namespace {

constexpr int kLinkId = 100;
const COLORREF kPlainColour = RGB(0, 0, 0);
const COLORREF kHoverColour = RGB(0, 0, 255);
// German, with letters that the Cyrillic code page 1251 does not have: a control that went
// through the ANSI functions there would measure and draw other characters.
const wchar_t kText[] = L"Hilfe zum Ger\u00E4t \u00DF\u00DF\u00DF\u00DF\u00DF\u00DF";
const wchar_t kLongerText[] =
    L"Gr\u00F6\u00DFe und Stra\u00DFe: \u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF";

// The module's calls of CreateFontW in this program: the `fail`-th one (from 1) makes no font.
int g_fontCalls = 0;
int g_failFont = 0;
decltype(&::CreateFontW) g_realCreateFont = nullptr;
HFONT WINAPI CountedCreateFont(int h, int w, int e, int o, int weight, DWORD i, DWORD u, DWORD s, DWORD c,
                               DWORD op, DWORD cp, DWORD q, DWORD pf, LPCWSTR face) {
    if (++g_fontCalls == g_failFont) return nullptr;
    return g_realCreateFont(h, w, e, o, weight, i, u, s, c, op, cp, q, pf, face);
}

// Extent of `text` in the font that Configure makes for 9-point Arial.
SIZE ArialExtent(const std::wstring& text, bool underline) {
    HDC dc = ::GetDC(nullptr);
    int height = -::MulDiv(9, ::GetDeviceCaps(dc, LOGPIXELSY), 72);
    HFONT font = ::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, underline, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                               0, L"Arial");
    HGDIOBJ old = ::SelectObject(dc, font);
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, old);
    ::DeleteObject(font);
    ::ReleaseDC(nullptr, dc);
    return size;
}

// A plain window of our own class to hold the control.
const char* HostClass() {
    static ATOM atom = [] {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = &::DefWindowProcA;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.hbrBackground = ::GetSysColorBrush(COLOR_3DFACE);
        wc.lpszClassName = "ZoHintHost";
        return ::RegisterClassA(&wc);
    }();
    return atom ? "ZoHintHost" : "Static";
}

class HintLinkClass : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = ::CreateWindowExA(0, HostClass(), "", WS_POPUP | WS_VISIBLE | WS_BORDER, 100, 100, 400, 200,
                                  nullptr, nullptr, nullptr, nullptr);
        static_ = ::CreateWindowExW(0, L"Static", kText, WS_CHILD | WS_VISIBLE | SS_NOTIFY, 40, 40, 250, 60,
                                    host_, reinterpret_cast<HMENU>(kLinkId), nullptr, nullptr);
        ::SetForegroundWindow(host_);
        ::SetActiveWindow(host_);
        zt::Pump(30);
        hand_ = ::LoadCursorA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDC_HAND_CURSOR));
        zt::MoveMouse(POINT{110, 280});
    }
    void TearDown() override {
        if (HWND popup = zt::FindHelpPopup()) ::DestroyWindow(popup);
        ::DestroyWindow(host_);
    }
    // Configures the link as the device pages do: blue on hovering, 9-point Arial.
    controls::HintLink::ConfigureResult Configure(const wchar_t* help) {
        return link_.Configure(help, kHoverColour, 9, DEFAULT_CHARSET, L"Arial");
    }
    // The text is on the screen in `shown` and nowhere in `hidden`: black and blue tell plain
    // from hovered.
    void ExpectTextIn(COLORREF shown, COLORREF hidden) {
        EXPECT_GT(zt::ScreenPixelsOf(static_, shown), 0);
        EXPECT_EQ(zt::ScreenPixelsOf(static_, hidden), 0);
    }
    void ClickLink() {
        POINT c = zt::CentreOf(static_);
        zt::MoveOnto(c);
        zt::LeftDown();
        zt::LeftUp();
        zt::Pump(30);
    }

    HWND host_ = nullptr;
    HWND static_ = nullptr;
    HCURSOR hand_ = nullptr;
    controls::HintLink link_{nullptr};
};

TEST_F(HintLinkClass, ConfigureNeedsAWindow) {
    EXPECT_EQ(Configure(L"Text"), controls::HintLink::kNotReady);
    EXPECT_FALSE(link_.ready());
}

TEST_F(HintLinkClass, NeverConfiguredTakesNoCaptureKeepsTheCursorAndShowsNothing) {
    ASSERT_TRUE(link_.Bind(host_, kLinkId));
    ASSERT_NE(hand_, nullptr);
    zt::MoveOnto(zt::CentreOf(static_));
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_NE(::GetCursor(), hand_);
    zt::LeftDown();
    EXPECT_TRUE(link_.pressed());
    zt::LeftUp();
    EXPECT_FALSE(link_.pressed());
    zt::Pump(30);
    EXPECT_EQ(zt::FindHelpPopup(), nullptr);
    // The static still paints its own text.
    EXPECT_GT(zt::ScreenPixelsOf(static_, RGB(0, 0, 0)), 0);
}

TEST_F(HintLinkClass, TextModeFitsTheTextAndPaintsItInTheHoverColourOnlyWhileHovered) {
    ASSERT_TRUE(link_.Bind(host_, kLinkId));
    link_.SetOwner(host_);
    ASSERT_EQ(Configure(L"Hilfetext"), controls::HintLink::kReady);
    const SIZE extent = ArialExtent(kText, true);
    RECT w = zt::WindowRect(static_);
    EXPECT_EQ(w.right - w.left, extent.cx);
    EXPECT_EQ(w.bottom - w.top, extent.cy);
    const RECT hot = {0, 0, extent.cx, extent.cy};
    EXPECT_TRUE(::EqualRect(&link_.hotRect(), &hot));
    zt::Pump(30);
    ExpectTextIn(kPlainColour, kHoverColour);

    zt::MoveOnto(zt::CentreOf(static_));
    zt::Pump(30);
    EXPECT_EQ(::GetCapture(), static_);
    EXPECT_EQ(::GetCursor(), hand_);
    ExpectTextIn(kHoverColour, kPlainColour);

    // Leaving repaints the owner's area under the text, and the text plain and black.
    zt::MoveOnto(POINT{110, 280});
    zt::Pump(30);
    EXPECT_EQ(::GetCapture(), nullptr);
    ExpectTextIn(kPlainColour, kHoverColour);
}

TEST_F(HintLinkClass, LosingTheCaptureEndsTheHover) {
    ASSERT_TRUE(link_.Bind(host_, kLinkId));
    link_.SetOwner(host_);
    ASSERT_EQ(Configure(L"Hilfetext"), controls::HintLink::kReady);
    zt::MoveOnto(zt::CentreOf(static_));
    zt::Pump(30);
    ASSERT_TRUE(link_.hover());
    ASSERT_GT(zt::ScreenPixelsOf(static_, RGB(0, 0, 255)), 0);
    // Another window takes the capture while the pointer is still over the text.
    ::SetCapture(host_);
    zt::Pump(30);
    EXPECT_FALSE(link_.hover());
    ExpectTextIn(kPlainColour, kHoverColour);
    ::ReleaseCapture();
}

TEST_F(HintLinkClass, ChangedWindowTextResizesTheControlOnTheNextPaint) {
    ASSERT_TRUE(link_.Bind(host_, kLinkId));
    ASSERT_EQ(Configure(L"Hilfetext"), controls::HintLink::kReady);
    ::SetWindowTextW(static_, kLongerText);
    ::UpdateWindow(static_);
    zt::Pump(30);
    const SIZE extent = ArialExtent(kLongerText, false);
    RECT w = zt::WindowRect(static_);
    EXPECT_EQ(w.right - w.left, extent.cx);
    EXPECT_EQ(w.bottom - w.top, extent.cy);
}

TEST_F(HintLinkClass, TextModePopupHangsFiveBelowTheControl) {
    ASSERT_TRUE(link_.Bind(host_, kLinkId));
    ASSERT_EQ(Configure(L"Ein Hilfetext"), controls::HintLink::kReady);
    ClickLink();
    HWND popup = zt::FindHelpPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(zt::WideTextOf(popup), L"Ein Hilfetext");
    RECT c = zt::WindowRect(static_), p = zt::WindowRect(popup);
    EXPECT_EQ(p.top, c.bottom + 5);
    EXPECT_NEAR((p.left + p.right) / 2.0, c.right + 5, 1.0);
}

// The release outside never reaches the control, which gave up the capture when the pointer
// left: no pop-up, and the press is still remembered.
TEST_F(HintLinkClass, ReleaseOutsideShowsNothingAndKeepsThePress) {
    ASSERT_TRUE(link_.Bind(host_, kLinkId));
    ASSERT_EQ(Configure(L"Ein Hilfetext"), controls::HintLink::kReady);
    zt::MoveOnto(zt::CentreOf(static_));
    zt::LeftDown();
    EXPECT_TRUE(link_.pressed());
    zt::MoveOnto(POINT{110, 280});
    EXPECT_EQ(::GetCapture(), nullptr);
    zt::LeftUp();
    zt::Pump(30);
    EXPECT_TRUE(link_.pressed());
    EXPECT_EQ(zt::FindHelpPopup(), nullptr);
}

TEST_F(HintLinkClass, EmptyHelpTextShowsNothing) {
    ASSERT_TRUE(link_.Bind(host_, kLinkId));
    ASSERT_EQ(Configure(L""), controls::HintLink::kReady);
    ClickLink();
    EXPECT_EQ(::GetCursor(), hand_);
    EXPECT_EQ(zt::FindHelpPopup(), nullptr);
}

TEST_F(HintLinkClass, IconModeWithoutIconPaintsTheTextButKeepsItsSize) {
    ASSERT_TRUE(link_.Bind(host_, kLinkId));
    link_.SetIconMode(true);
    ASSERT_EQ(Configure(L"Hilfetext"), controls::HintLink::kReady);
    RECT w = zt::WindowRect(static_);
    EXPECT_EQ(w.right - w.left, 250);
    EXPECT_EQ(w.bottom - w.top, 60);
    const RECT whole = {0, 0, 250, 60};
    EXPECT_TRUE(::EqualRect(&link_.hotRect(), &whole));
    ::InvalidateRect(static_, nullptr, TRUE);
    zt::Pump(30);
    EXPECT_GT(zt::ScreenPixelsOf(static_, RGB(0, 0, 0)), 0);
}

// The protocol of the control, recorded from the messages that reach it.

// A press that began elsewhere is no click, even when it is released over the hint.
TEST_F(HintLinkClass, PressElsewhereReleasedOverTheHintShowsNothing) {
    ASSERT_TRUE(link_.Bind(host_, kLinkId));
    ASSERT_EQ(Configure(L"Ein Hilfetext"), controls::HintLink::kReady);
    zt::MessageLog log(static_, {WM_LBUTTONDOWN, WM_LBUTTONUP});
    zt::MoveOnto(zt::ClientToScreenPoint(host_, 10, 150));
    zt::LeftDown();
    zt::MoveOnto(zt::CentreOf(static_));
    zt::LeftUp();
    zt::Pump(30);
    EXPECT_EQ(log.Take(), "WM_LBUTTONUP");
    EXPECT_EQ(zt::FindHelpPopup(), nullptr);
}

// Without its plain font the control cannot draw itself, so it stays a plain static.
TEST_F(HintLinkClass, NotReadyWithoutItsPlainFont) {
    ASSERT_TRUE(link_.Bind(host_, kLinkId));
    controls::HintLink::ConfigureResult result;
    {
        zt::ImportPatch fonts(::GetModuleHandleA(nullptr), "gdi32.dll", "CreateFontW", &CountedCreateFont);
        ASSERT_TRUE(fonts.patched());
        g_realCreateFont = fonts.Original<decltype(&::CreateFontW)>("CreateFontW");
        g_fontCalls = 0;
        g_failFont = 2;  // the hover font is made first
        result = Configure(L"Ein Hilfetext");
        EXPECT_EQ(g_fontCalls, 2);
    }
    EXPECT_EQ(result, controls::HintLink::kNotReady);
    EXPECT_FALSE(link_.ready());
    zt::MoveOnto(zt::CentreOf(static_));
    EXPECT_EQ(::GetCapture(), nullptr);
    ClickLink();
    EXPECT_EQ(zt::FindHelpPopup(), nullptr);
}

// A second click shows the text again in one pop-up: the first one is gone at once, not only
// when it notices that it lost the activation.
TEST_F(HintLinkClass, ASecondPopupReplacesTheFirst) {
    ASSERT_TRUE(link_.Bind(host_, kLinkId));
    ASSERT_EQ(Configure(L"Ein Hilfetext"), controls::HintLink::kReady);
    link_.ShowPopup();
    HWND first = zt::FindHelpPopup();
    ASSERT_NE(first, nullptr);
    zt::MessageLog log(first, {WM_CLOSE, WM_DESTROY});
    link_.ShowPopup();
    EXPECT_EQ(log.Take(), "WM_DESTROY");
    EXPECT_FALSE(::IsWindow(first));
    HWND second = zt::FindHelpPopup();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(zt::WideTextOf(second), L"Ein Hilfetext");
}

// Entering takes the capture and repaints once; moving on inside changes nothing; leaving gives
// the capture back and repaints again.
TEST_F(HintLinkClass, HoverRepaintsOnEnteringAndLeavingOnly) {
    ASSERT_TRUE(link_.Bind(host_, kLinkId));
    ASSERT_EQ(Configure(L"Hilfetext"), controls::HintLink::kReady);
    zt::Pump(30);
    const POINT centre = zt::CentreOf(static_);
    zt::MessageLog log(static_, {WM_PAINT, WM_CAPTURECHANGED});
    zt::MoveOnto(centre);
    zt::Pump(30);
    EXPECT_EQ(::GetCapture(), static_);
    EXPECT_EQ(log.Take(), "WM_PAINT");
    for (int dx : {1, 2, -1}) {
        zt::MoveOnto(POINT{centre.x + dx, centre.y});
        EXPECT_FALSE(::GetUpdateRect(static_, nullptr, FALSE)) << "moved by " << dx;
        zt::Pump(30);
    }
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(::GetCapture(), static_);
    zt::MoveOnto(POINT{110, 280});
    zt::Pump(30);
    EXPECT_EQ(log.Take(), "WM_CAPTURECHANGED WM_PAINT");
}

// A new text of the same extent is drawn where the old one was: the control is not moved or
// sized for it. A text of another extent is.
TEST_F(HintLinkClass, NewTextResizesOnlyForAnotherExtent) {
    ASSERT_TRUE(link_.Bind(host_, kLinkId));
    ASSERT_EQ(Configure(L"Hilfetext"), controls::HintLink::kReady);
    zt::Pump(30);
    zt::MessageLog log(static_, {WM_WINDOWPOSCHANGING});
    // The same letters in another order: the same extent.
    const wchar_t reordered[] = L"Ger\u00E4t zum Hilfe \u00DF\u00DF\u00DF\u00DF\u00DF\u00DF";
    ASSERT_EQ(ArialExtent(reordered, false).cx, ArialExtent(kText, false).cx);
    ::SetWindowTextW(static_, reordered);
    ::UpdateWindow(static_);
    zt::Pump(30);
    EXPECT_EQ(log.Take(), "");
    ::SetWindowTextW(static_, L"Hilfe");
    ::UpdateWindow(static_);
    zt::Pump(30);
    EXPECT_EQ(log.Take(), "WM_WINDOWPOSCHANGING");
}

}  // namespace
