// The hint links of a device page, driven with real mouse and keyboard input inside the sheet
// that ZoUI_Joystick_DoModal shows. The HtmlHelpPopup cases run with the recording stand-in for
// HTML Help in the system folder as the module sees it; the PlantedHtmlHelp case with a copy of
// it beside this program and in the current directory, where the module must never load it; the
// others with the platform's own, which shows nothing, so that the module's own pop-up appears.
#include <windows.h>

#include <cstdio>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "support/arch.h"
#include "support/cases.h"
#include "support/code_page.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/german_texts.h"
#include "support/gui_objects.h"
#include "support/import_patch.h"
#include "support/input.h"
#include "support/pixels.h"
#include "support/resources.h"
#include "support/sheet.h"

namespace {

using zt::kJoystickHint;
using zt::kKeyboardHint;

POINT Offset(POINT p, int dx, int dy) { return POINT{p.x + dx, p.y + dy}; }

HCURSOR HandCursor() { return ::LoadCursorA(zt::Module(), MAKEINTRESOURCEA(IDC_HAND_CURSOR)); }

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
        zt::WriteIni(
            "[ZoJoystick1]\r\nbMonopoly=1\r\nSelect=1\r\nWithZOKB=0\r\nVideoOut=0\r\n"
            "IdleTime=60\r\n");
    }
    // Runs the sheet with the script on the first page; the script ends on the page, this
    // cancels the sheet afterwards.
    void OnPage(const std::function<void(HWND sheet, HWND page)>& script) {
        int result = zt::RunDeviceSheet([&](HWND sheet) {
            HWND page = zt::CurrentPage(sheet);
            zt::MoveMouse(EmptySpotOf(page));
            script(sheet, page);
            if (HWND popup = zt::FindHelpPopup()) ::DestroyWindow(popup);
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
            zt::MoveOnto(zt::CentreOf(box));
            EXPECT_NE(::GetCursor(), hand);
            EXPECT_EQ(::GetCapture(), nullptr);
            zt::MoveOnto(zt::CentreOf(hint));
            EXPECT_EQ(::GetCapture(), hint);
            EXPECT_EQ(::GetCursor(), hand);
            zt::MoveOnto(zt::CentreOf(box));
            EXPECT_EQ(::GetCapture(), nullptr);
            EXPECT_NE(::GetCursor(), hand);
        }
    });
}

TEST_F(HintLinkOnPage, BothHintsShowTheHintIcon) {
    OnPage([](HWND, HWND page) {
        HWND joystick = ::GetDlgItem(page, IDC_HINT_JOYSTICK);
        HWND keyboard = ::GetDlgItem(page, IDC_HINT_KEYBOARD);
        ::RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        zt::Pump(30);
        {
            SCOPED_TRACE("joystick hint");
            zt::ExpectHintIconShown(joystick, keyboard);
        }
        {
            SCOPED_TRACE("keyboard hint");
            zt::ExpectHintIconShown(keyboard, joystick);
        }
    });
}

void PaintNow(HWND page) {
    ::RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    zt::Pump(30);
}

void ExpectBothHintIconsShown(HWND page) {
    HWND joystick = ::GetDlgItem(page, IDC_HINT_JOYSTICK);
    HWND keyboard = ::GetDlgItem(page, IDC_HINT_KEYBOARD);
    {
        SCOPED_TRACE("joystick hint");
        zt::ExpectHintIconShown(joystick, keyboard);
    }
    {
        SCOPED_TRACE("keyboard hint");
        zt::ExpectHintIconShown(keyboard, joystick);
    }
}

// Each copy of the icon costs the window server a dozen requests: the hints of every page draw
// from one image fitted to their size, made for the first page shown.
TEST_F(HintLinkOnPage, EveryPageDrawsItsHintsFromTheFirstPagesFittedImage) {
    zt::SetPresentDevices({1, 2, 3});
    OnPage([](HWND sheet, HWND page) {
        PaintNow(page);
        const DWORD icons = zt::IconsInUse();
        for (int tab : {1, 2, 0}) {
            SCOPED_TRACE(tab);
            HWND shown = zt::ShowTab(sheet, tab);
            PaintNow(shown);
            EXPECT_EQ(zt::IconsInUse(), icons);
            ExpectBothHintIconsShown(shown);
        }
    });
}

// A hint of another size than the others gets the image made for its own size, exactly as it
// would look alone, and goes back to the shared one at the usual size. (Smaller only: a larger
// hint would reach under the page's other controls.)
TEST_F(HintLinkOnPage, AHintOfAnotherSizeDrawsTheImageForItsSize) {
    zt::SetPresentDevices({1, 2});
    OnPage([](HWND sheet, HWND page) {
        HWND joystick = ::GetDlgItem(page, IDC_HINT_JOYSTICK);
        HWND keyboard = ::GetDlgItem(page, IDC_HINT_KEYBOARD);
        const RECT usual = zt::WindowRect(joystick);
        auto resize = [](HWND hint, int width, int height) {
            ::SetWindowPos(hint, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        };
        for (int room : {17, 22}) {
            SCOPED_TRACE(room);
            resize(joystick, room, room);
            PaintNow(page);
            EXPECT_NE(zt::HintIconSide(joystick), zt::HintIconSide(keyboard));
            ExpectBothHintIconsShown(page);
            // Both at the new size, then the other page's hints at the usual one.
            resize(keyboard, room, room);
            PaintNow(page);
            ExpectBothHintIconsShown(page);
            ExpectBothHintIconsShown(zt::ShowTab(sheet, 1));
            zt::ShowTab(sheet, 0);
            resize(joystick, usual.right - usual.left, usual.bottom - usual.top);
            resize(keyboard, usual.right - usual.left, usual.bottom - usual.top);
            PaintNow(page);
            ExpectBothHintIconsShown(page);
        }
    });
}

// While this lives, every new static control gets a DC of its own, which keeps whatever is
// selected into it from one use to the next: what the module leaves selected stays to be seen.
class OwnDcStatics {
public:
    OwnDcStatics() {
        probe_ =
            ::CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        style_ = ::GetClassLongA(probe_, GCL_STYLE);
        ::SetClassLongA(probe_, GCL_STYLE, static_cast<LONG>(style_ | CS_OWNDC));
    }
    ~OwnDcStatics() {
        ::SetClassLongA(probe_, GCL_STYLE, static_cast<LONG>(style_));
        ::DestroyWindow(probe_);
    }
    // Whether a static made now keeps a font selected into its DC between two uses.
    bool InEffect() const {
        HWND w =
            ::CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        HDC dc = ::GetDC(w);
        ::SelectObject(dc, ::GetStockObject(ANSI_VAR_FONT));
        ::ReleaseDC(w, dc);
        dc = ::GetDC(w);
        const bool kept = ::GetCurrentObject(dc, OBJ_FONT) == ::GetStockObject(ANSI_VAR_FONT);
        ::ReleaseDC(w, dc);
        ::DestroyWindow(w);
        return kept;
    }

private:
    HWND probe_;
    DWORD style_;
};

HGDIOBJ FontInDcOf(HWND hwnd) {
    HDC dc = ::GetDC(hwnd);
    HGDIOBJ font = ::GetCurrentObject(dc, OBJ_FONT);
    ::ReleaseDC(hwnd, dc);
    return font;
}

// The hints measure, paint and show their pop-up with fonts of their own, selected only for as
// long as they draw: each DC is left with the font it had (a new DC's system font).
TEST_F(HintLinkOnPage, HintsAndPopupLeaveTheirWindowsDcsAsTheyFoundThem) {
    OwnDcStatics own;
    ASSERT_TRUE(own.InEffect()) << "statics get no DC of their own here";
    const HGDIOBJ system_font = ::GetStockObject(SYSTEM_FONT);
    OnPage([&](HWND, HWND page) {
        for (int id : {IDC_HINT_JOYSTICK, IDC_HINT_KEYBOARD}) {
            SCOPED_TRACE("hint " + std::to_string(id));
            HWND hint = ::GetDlgItem(page, id);
            zt::MoveOnto(zt::CentreOf(hint));
            ::RedrawWindow(hint, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            zt::Pump(30);
            EXPECT_EQ(FontInDcOf(hint), system_font);
        }
        zt::LeftClickAt(Offset(zt::CentreOf(::GetDlgItem(page, IDC_HINT_JOYSTICK)), 1, 0));
        zt::Pump(50);
        HWND popup = zt::FindHelpPopup();
        ASSERT_NE(popup, nullptr);
        ::RedrawWindow(popup, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        zt::Pump(30);
        EXPECT_EQ(FontInDcOf(popup), system_font) << "the pop-up's DC";
    });
}

// Press and release with the pointer moving in between: only a release inside shows the text.
struct ClickCase {
    const char* name;
    bool leaveBeforeRelease;
    bool comeBack;
    bool shows;
};

ZT_CASE_NAMED(ClickCase)

class HintClick : public HintLinkOnPage, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(HintClick, ShowsThePopupOnlyForAReleaseInside) {
    const ClickCase& c = GetParam();
    OnPage([&](HWND, HWND page) {
        HWND hint = ::GetDlgItem(page, IDC_HINT_JOYSTICK);
        zt::MoveOnto(zt::CentreOf(hint));
        zt::LeftDown();
        if (c.leaveBeforeRelease) {
            zt::MoveOnto(EmptySpotOf(page));
            EXPECT_EQ(::GetCapture(), nullptr);
        }
        if (c.comeBack) zt::MoveOnto(zt::CentreOf(hint));
        zt::LeftUp();
        zt::Pump(50);
        EXPECT_EQ(zt::FindHelpPopup() != nullptr, c.shows);
    });
}

INSTANTIATE_TEST_SUITE_P(Clicks, HintClick,
                         ::testing::Values(ClickCase{"Inside", false, false, true},
                                           ClickCase{"ReleasedOutside", true, false, false},
                                           ClickCase{"LeftAndCameBack", true, true, true}),
                         [](const ::testing::TestParamInfo<ClickCase>& i) {
                             return std::string(i.param.name);
                         });

// The module's own pop-up: the text, its top centre at the point HTML Help would use, the pale
// yellow, and every way it closes.
struct CloseCase {
    const char* name;
    int hint;
    const wchar_t* text;
    void (*close)(HWND popup, HWND page);
};

ZT_CASE_NAMED(CloseCase)

class OwnPopup : public HintLinkOnPage, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(OwnPopup, ShowsTheHintTextBelowRightOfTheIconAndCloses) {
    const CloseCase& c = GetParam();
    OnPage([&](HWND sheet, HWND page) {
        HWND hint = ::GetDlgItem(page, c.hint);
        zt::LeftClickAt(Offset(zt::CentreOf(hint), 1, 0));
        zt::Pump(50);
        HWND popup = zt::FindHelpPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(zt::WideTextOf(popup), c.text);
        EXPECT_EQ(::GetWindow(popup, GW_OWNER), sheet);
        RECT h = zt::WindowRect(hint), p = zt::WindowRect(popup);
        EXPECT_EQ(p.top, h.bottom + 15);
        EXPECT_NEAR((p.left + p.right) / 2.0, h.right + 5, 1.0);
        EXPECT_GT(p.bottom - p.top, 3 * 10) << "several lines of wrapped text";
        EXPECT_EQ(zt::ScreenPixel(POINT{p.left + 3, p.top + 3}), RGB(255, 255, 208));
        zt::SaveScreenshot(popup, "hint_popup.bmp");
        zt::SaveScreenshot(::GetDesktopWindow(), "hint_popup_screen.bmp");
        c.close(popup, page);
        zt::Pump(50);
        EXPECT_FALSE(::IsWindow(popup));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Closing, OwnPopup,
    ::testing::Values(CloseCase{"ClickOnIt", IDC_HINT_JOYSTICK, kJoystickHint,
                                [](HWND popup, HWND) { zt::LeftClickAt(zt::CentreOf(popup)); }},
                      CloseCase{"Key", IDC_HINT_KEYBOARD, kKeyboardHint,
                                [](HWND, HWND) { zt::PressKey('A'); }},
                      CloseCase{"ClickElsewhere", IDC_HINT_JOYSTICK, kJoystickHint,
                                [](HWND, HWND page) { zt::LeftClickAt(EmptySpotOf(page)); }}),
    [](const ::testing::TestParamInfo<CloseCase>& i) { return std::string(i.param.name); });

// --- with the recording stand-in of HTML Help -------------------------------------------------

std::string RecordPath() { return zt::BesideThisProgram("hhctrl_calls.txt"); }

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
        if (l == "call") {
            ++calls;
            continue;
        }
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
                      public ::testing::WithParamInterface<std::pair<int, const wchar_t*>> {};

// The module's view of the system folder: this program's own, where the stand-in lies.
UINT WINAPI ProgramFolderAsSystemFolder(LPWSTR buffer, UINT size) {
    wchar_t path[MAX_PATH] = {};
    const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    UINT folder = n;
    while (folder > 0 && path[folder - 1] != L'\\') --folder;
    if (folder > 0) --folder;
    if (folder + 1 > size) return folder + 1;
    lstrcpynW(buffer, path, static_cast<int>(folder) + 1);
    return folder;
}

TEST_P(HtmlHelpPopup, GetsTheTextAndPlacementOfTheHint) {
    const int id = GetParam().first;
    ::DeleteFileA(RecordPath().c_str());
    zt::ImportPatch system(zt::Module(), "kernel32.dll", "GetSystemDirectoryW", &ProgramFolderAsSystemFolder);
    ASSERT_TRUE(system.patched());
    OnPage([&](HWND, HWND page) {
        HWND hint = ::GetDlgItem(page, id);
        zt::LeftClickAt(Offset(zt::CentreOf(hint), 1, 0));
        zt::Pump(50);
        EXPECT_EQ(zt::FindHelpPopup(), nullptr) << "HTML Help showed it";
        int calls = 0;
        std::map<std::string, std::string> r = ReadRecord(calls);
        ASSERT_EQ(calls, 1) << "the stand-in was not loaded or not called once";
        RECT h = zt::WindowRect(hint);
        EXPECT_EQ(r["caller"], Pointer(page));
        EXPECT_EQ(r["file"], "(null)");
        EXPECT_EQ(r["command"], "14");
        EXPECT_EQ(r["cbStruct"], ZT_ARCH("52", "72")) << "HH_POPUP's size on this architecture";
        EXPECT_EQ(r["hinst"], Pointer(nullptr));
        EXPECT_EQ(r["idString"], "0");
        EXPECT_EQ(r["text"], zt::Utf8(GetParam().second));
        EXPECT_EQ(r["pt"], std::to_string(h.right + 5) + "," + std::to_string(h.bottom + 15));
        EXPECT_EQ(r["clrForeground"], "FFFFFFFF");
        EXPECT_EQ(r["clrBackground"], "00D0FFFF");
        EXPECT_EQ(r["rcMargins"], "5,5,10,10");
        EXPECT_EQ(r["pszFont"], "(null)");
    });
    ::DeleteFileA(RecordPath().c_str());
}

// Run where the platform loads a library's own copy first: a help library beside the host or in
// its current directory would run inside the host, so the module takes the system folder's.
TEST_F(HintLinkOnPage, PlantedHtmlHelpIsNeverLoaded) {
    const std::string beside = zt::BesideThisProgram("hhctrl.ocx");
    ASSERT_NE(::GetFileAttributesA(beside.c_str()), INVALID_FILE_ATTRIBUTES)
        << "no stand-in beside this program";
    char temp[MAX_PATH] = {}, previous[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    const std::string current = std::string(temp) + "zo-planted-help";
    ::CreateDirectoryA(current.c_str(), nullptr);
    ASSERT_TRUE(::CopyFileA(beside.c_str(), (current + "\\hhctrl.ocx").c_str(), FALSE));
    ::GetCurrentDirectoryA(MAX_PATH, previous);
    ASSERT_TRUE(::SetCurrentDirectoryA(current.c_str()));
    const std::string records[] = {RecordPath(), current + "\\hhctrl_calls.txt"};
    for (const std::string& r : records) ::DeleteFileA(r.c_str());
    wchar_t system[MAX_PATH] = {};
    ::GetSystemDirectoryW(system, MAX_PATH);

    OnPage([&](HWND, HWND page) {
        zt::LeftClickAt(Offset(zt::CentreOf(::GetDlgItem(page, IDC_HINT_JOYSTICK)), 1, 0));
        zt::Pump(50);
        EXPECT_NE(zt::FindHelpPopup(), nullptr) << "the platform's HTML Help shows no text pop-up here";
    });
    EXPECT_EQ(::GetModuleHandleA(beside.c_str()), nullptr);
    EXPECT_EQ(::GetModuleHandleA((current + "\\hhctrl.ocx").c_str()), nullptr);
    // What is loaded is the system folder's.
    HMODULE loaded = ::GetModuleHandleW(L"hhctrl.ocx");
    ASSERT_NE(loaded, nullptr) << "HTML Help was not asked at all";
    wchar_t file[MAX_PATH] = {};
    ::GetModuleFileNameW(loaded, file, MAX_PATH);
    EXPECT_EQ(::CompareStringOrdinal(file, lstrlenW(system), system, -1, TRUE), CSTR_EQUAL);
    for (const std::string& r : records)
        EXPECT_EQ(::GetFileAttributesA(r.c_str()), INVALID_FILE_ATTRIBUTES) << r << ": a planted copy ran";

    ::SetCurrentDirectoryA(previous);
    ::DeleteFileA((current + "\\hhctrl.ocx").c_str());
    ::RemoveDirectoryA(current.c_str());
}

INSTANTIATE_TEST_SUITE_P(Hints, HtmlHelpPopup,
                         ::testing::Values(std::make_pair(IDC_HINT_JOYSTICK, kJoystickHint),
                                           std::make_pair(IDC_HINT_KEYBOARD, kKeyboardHint)));

}  // namespace
