// The hint links of a device page, driven with real mouse and keyboard input inside the sheet
// that ZoUI_Joystick_DoModal shows. The HtmlHelpPopup cases run with the recording stand-in for
// HTML Help forced in its place; the others with the platform's own, which shows nothing, so
// that the module's own pop-up appears.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/input.h"
#include "support/sheet.h"

namespace {

const char kJoystickHint[] =
    "Dr\xFC" "cken Sie \"vorherige Kamera\" oder \"n\xE4" "chste Kamera\" um den zugewiesen "
    "Monitor zu steuern. Halten Sie \"vorherige Kamera\" gedr\xFC" "ckt bis Sie die erste der "
    "gemappten PTZ Kameras erreichen. Halten Sie \"n\xE4" "chste Kamera\" gedr\xFC" "ckt um "
    "zur letzten gemappten PTZ Kamera zu gelangen, um zum normalen \xDC" "berwachungsverhalten "
    "zur\xFC" "ck zu kehren.";
const char kKeyboardHint[] =
    "Dr\xFC" "cken Sie die Taste \"Kanalaufteilung umschalten\", \"vorheriger Bildschirm\", "
    "\"n\xE4" "chster Bildschirm\" oder w\xE4" "hlen Sie die gew\xFC" "nschte Kamera Nummer, "
    "um den zugewiesenen Monitor zu steuern. (dr\xFC" "cken Sie \"vorherige Kamera\" oder \"n\xE4" "chste "
    "Kamera\" am ZU-Dozozuva un den selben Effekt zu erzielen). Dr\xFC" "cken Sie abbrechen, "
    "um zum normalen \xDC" "berwachungsverhalten zur\xFC" "ck zu kehren.";

RECT WindowRect(HWND hwnd) {
    RECT r = {};
    ::GetWindowRect(hwnd, &r);
    return r;
}

POINT Offset(POINT p, int dx, int dy) { return POINT{p.x + dx, p.y + dy}; }

// Moves there in two steps, so that the window under the pointer also sees a move that starts
// inside it.
void MoveTo(POINT p) {
    zt::MoveMouse(p);
    zt::MoveMouse(Offset(p, 1, 0));
}

BOOL CALLBACK FindPopupProc(HWND hwnd, LPARAM lp) {
    if (::IsWindowVisible(hwnd) && zt::ClassOf(hwnd) == "Static" &&
        (::GetWindowLongA(hwnd, GWL_STYLE) & WS_POPUP)) {
        *reinterpret_cast<HWND*>(lp) = hwnd;
        return FALSE;
    }
    return TRUE;
}

// The module's own help pop-up, if one is open.
HWND FindOwnPopup() {
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindPopupProc, reinterpret_cast<LPARAM>(&found));
    return found;
}

HCURSOR HandCursor() {
    return ::LoadCursorA(::GetModuleHandleA("ZOVazaRid_UI.dll"), MAKEINTRESOURCEA(IDC_HAND_CURSOR));
}

// A point of the page where no control is.
POINT EmptySpotOf(HWND page) {
    RECT c = {};
    ::GetClientRect(page, &c);
    return zt::ClientToScreenPoint(page, 4, c.bottom - 4);
}

class HintLinkOnPage : public ::testing::Test {
protected:
    void SetUp() override {
        zt::SetPresentDevices({1});
        zt::WriteIni("[ZoJoystick1]\r\nbMonopoly=1\r\nSelect=1\r\nWithZOKB=0\r\nVideoOut=0\r\n"
                     "IdleTime=60\r\n");
    }
    // Runs the sheet with the script on the first page; the script ends on the page, this
    // cancels the sheet afterwards.
    void OnPage(const std::function<void(HWND sheet, HWND page)>& script) {
        int result = zt::RunDeviceSheet([&](HWND sheet) {
            HWND page = zt::CurrentPage(sheet);
            zt::MoveMouse(EmptySpotOf(page));
            script(sheet, page);
            if (HWND popup = FindOwnPopup()) ::DestroyWindow(popup);
            zt::PressCancel(sheet);
        });
        EXPECT_EQ(result, IDCANCEL);
    }
    zt::CleanStore clean_;
};

TEST_F(HintLinkOnPage, HandCursorAndCaptureOnlyWhileThePointerIsOverTheHint) {
    OnPage([](HWND, HWND page) {
        HCURSOR hand = HandCursor();
        ASSERT_NE(hand, nullptr);
        for (int id : {IDC_HINT_JOYSTICK, IDC_HINT_KEYBOARD}) {
            SCOPED_TRACE("hint " + std::to_string(id));
            HWND hint = ::GetDlgItem(page, id);
            HWND box = ::GetDlgItem(page, IDC_DEDICATED);
            MoveTo(zt::CentreOf(box));
            EXPECT_NE(::GetCursor(), hand);
            EXPECT_EQ(::GetCapture(), nullptr);
            MoveTo(zt::CentreOf(hint));
            EXPECT_EQ(::GetCapture(), hint);
            EXPECT_EQ(::GetCursor(), hand);
            MoveTo(zt::CentreOf(box));
            EXPECT_EQ(::GetCapture(), nullptr);
            EXPECT_NE(::GetCursor(), hand);
        }
    });
}

// Screen pixels of `hint` where the hint icon is opaque, compared with the icon drawn at the
// control's top-left corner; pixels inside `other` (the two hints overlap a little) are skipped.
void ExpectIconPainted(HWND hint, HWND other) {
    HICON icon = ::LoadIconA(::GetModuleHandleA("ZOVazaRid_UI.dll"), MAKEINTRESOURCEA(IDI_HINT));
    ASSERT_NE(icon, nullptr);
    HDC screen = ::GetDC(nullptr);
    HDC mem = ::CreateCompatibleDC(screen);
    HBITMAP bmp = ::CreateCompatibleBitmap(screen, 64, 32);
    HGDIOBJ old = ::SelectObject(mem, bmp);
    // The icon over white and over black: where both agree, the icon is opaque.
    RECT white = {0, 0, 32, 32}, black = {32, 0, 64, 32};
    ::FillRect(mem, &white, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::FillRect(mem, &black, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::DrawIcon(mem, 0, 0, icon);
    ::DrawIcon(mem, 32, 0, icon);
    RECT h = WindowRect(hint), o = WindowRect(other);
    int matching = 0, differing = 0;
    for (int y = 0; y < 32 && h.top + y < h.bottom; ++y) {
        for (int x = 0; x < 32 && h.left + x < h.right; ++x) {
            POINT at = {h.left + x, h.top + y};
            if (::PtInRect(&o, at)) continue;
            COLORREF c = ::GetPixel(mem, x, y);
            if (c != ::GetPixel(mem, x + 32, y)) continue;
            (::GetPixel(screen, at.x, at.y) == c ? matching : differing)++;
        }
    }
    ::SelectObject(mem, old);
    ::DeleteObject(bmp);
    ::DeleteDC(mem);
    ::ReleaseDC(nullptr, screen);
    EXPECT_GT(matching, 100);
    EXPECT_EQ(differing, 0);
}

TEST_F(HintLinkOnPage, BothHintsShowTheHintIcon) {
    OnPage([](HWND, HWND page) {
        HWND joystick = ::GetDlgItem(page, IDC_HINT_JOYSTICK);
        HWND keyboard = ::GetDlgItem(page, IDC_HINT_KEYBOARD);
        ::RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        zt::Pump(30);
        {
            SCOPED_TRACE("joystick hint");
            ExpectIconPainted(joystick, keyboard);
        }
        {
            SCOPED_TRACE("keyboard hint");
            ExpectIconPainted(keyboard, joystick);
        }
    });
}

// Press and release with the pointer moving in between: only a release inside shows the text.
struct ClickCase {
    const char* name;
    bool leaveBeforeRelease;
    bool comeBack;
    bool shows;
};

class HintClick : public HintLinkOnPage, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(HintClick, ShowsThePopupOnlyForAReleaseInside) {
    const ClickCase& c = GetParam();
    OnPage([&](HWND, HWND page) {
        HWND hint = ::GetDlgItem(page, IDC_HINT_JOYSTICK);
        MoveTo(zt::CentreOf(hint));
        zt::LeftDown();
        if (c.leaveBeforeRelease) {
            MoveTo(EmptySpotOf(page));
            EXPECT_EQ(::GetCapture(), nullptr);
        }
        if (c.comeBack) MoveTo(zt::CentreOf(hint));
        zt::LeftUp();
        zt::Pump(50);
        EXPECT_EQ(FindOwnPopup() != nullptr, c.shows);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, HintClick,
    ::testing::Values(ClickCase{"Inside", false, false, true},
                      ClickCase{"ReleasedOutside", true, false, false},
                      ClickCase{"LeftAndCameBack", true, true, true}),
    [](const ::testing::TestParamInfo<ClickCase>& i) { return std::string(i.param.name); });

// The module's own pop-up: the text, its top centre at the point HTML Help would use, the pale
// yellow, and every way it closes.
struct CloseCase {
    const char* name;
    int hint;
    const char* text;
    void (*close)(HWND popup, HWND page);
};

class OwnPopup : public HintLinkOnPage, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(OwnPopup, ShowsTheHintTextBelowRightOfTheIconAndCloses) {
    const CloseCase& c = GetParam();
    OnPage([&](HWND sheet, HWND page) {
        HWND hint = ::GetDlgItem(page, c.hint);
        zt::LeftClickAt(Offset(zt::CentreOf(hint), 1, 0));
        zt::Pump(50);
        HWND popup = FindOwnPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(zt::TextOf(popup), c.text);
        EXPECT_EQ(::GetWindow(popup, GW_OWNER), sheet);
        RECT h = WindowRect(hint), p = WindowRect(popup);
        EXPECT_EQ(p.top, h.bottom + 15);
        EXPECT_NEAR((p.left + p.right) / 2.0, h.right + 5, 1.0);
        EXPECT_GT(p.bottom - p.top, 3 * 10) << "several lines of wrapped text";
        HDC screen = ::GetDC(nullptr);
        EXPECT_EQ(::GetPixel(screen, p.left + 3, p.top + 3), RGB(255, 255, 208));
        ::ReleaseDC(nullptr, screen);
        // For a look at it: ZO_SCREENSHOTS names a folder (as Windows sees it) for the images.
        if (const char* dir = std::getenv("ZO_SCREENSHOTS")) {
            zt::SaveWindowBmp(popup, std::string(dir) + "\\hint_popup.bmp");
            zt::SaveWindowBmp(::GetDesktopWindow(), std::string(dir) + "\\hint_popup_screen.bmp");
        }
        c.close(popup, page);
        zt::Pump(50);
        EXPECT_FALSE(::IsWindow(popup));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Closing, OwnPopup,
    ::testing::Values(
        CloseCase{"ClickOnIt", IDC_HINT_JOYSTICK, kJoystickHint,
                  [](HWND popup, HWND) { zt::LeftClickAt(zt::CentreOf(popup)); }},
        CloseCase{"Key", IDC_HINT_KEYBOARD, kKeyboardHint, [](HWND, HWND) { zt::PressKey('A'); }},
        CloseCase{"ClickElsewhere", IDC_HINT_JOYSTICK, kJoystickHint,
                  [](HWND, HWND page) { zt::LeftClickAt(EmptySpotOf(page)); }}),
    [](const ::testing::TestParamInfo<CloseCase>& i) { return std::string(i.param.name); });

// --- with the recording stand-in of HTML Help -------------------------------------------------

std::string RecordPath() {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string p(path);
    return p.substr(0, p.find_last_of("\\/") + 1) + "hhctrl_calls.txt";
}

// The key=value lines of the stand-in's record, and the number of calls in it.
std::map<std::string, std::string> ReadRecord(int& calls) {
    std::map<std::string, std::string> out;
    calls = 0;
    FILE* f = std::fopen(RecordPath().c_str(), "rb");
    if (!f) return out;
    char line[2048];
    while (std::fgets(line, sizeof line, f)) {
        std::string l(line);
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
        if (l == "call") { ++calls; continue; }
        size_t eq = l.find('=');
        if (eq != std::string::npos) out[l.substr(0, eq)] = l.substr(eq + 1);
    }
    std::fclose(f);
    return out;
}

std::string Pointer(const void* p) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", p);
    return text;
}

class HtmlHelpPopup : public HintLinkOnPage,
                      public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(HtmlHelpPopup, GetsTheTextAndPlacementOfTheHint) {
    const int id = GetParam().first;
    ::DeleteFileA(RecordPath().c_str());
    OnPage([&](HWND, HWND page) {
        HWND hint = ::GetDlgItem(page, id);
        zt::LeftClickAt(Offset(zt::CentreOf(hint), 1, 0));
        zt::Pump(50);
        EXPECT_EQ(FindOwnPopup(), nullptr) << "HTML Help showed it";
        int calls = 0;
        std::map<std::string, std::string> r = ReadRecord(calls);
        ASSERT_EQ(calls, 1) << "the stand-in was not loaded or not called once";
        RECT h = WindowRect(hint);
        EXPECT_EQ(r["caller"], Pointer(page));
        EXPECT_EQ(r["file"], "(null)");
        EXPECT_EQ(r["command"], "14");
        EXPECT_EQ(r["cbStruct"], "52");
        EXPECT_EQ(r["hinst"], Pointer(nullptr));
        EXPECT_EQ(r["idString"], "0");
        EXPECT_EQ(r["text"], GetParam().second);
        EXPECT_EQ(r["pt"], std::to_string(h.right + 5) + "," + std::to_string(h.bottom + 15));
        EXPECT_EQ(r["clrForeground"], "FFFFFFFF");
        EXPECT_EQ(r["clrBackground"], "00D0FFFF");
        EXPECT_EQ(r["rcMargins"], "5,5,10,10");
        EXPECT_EQ(r["pszFont"], "(null)");
    });
    ::DeleteFileA(RecordPath().c_str());
}

INSTANTIATE_TEST_SUITE_P(Hints, HtmlHelpPopup,
                         ::testing::Values(std::make_pair(IDC_HINT_JOYSTICK, kJoystickHint),
                                           std::make_pair(IDC_HINT_KEYBOARD, kKeyboardHint)));

}  // namespace
