// The module's windows as an operator meets them: where they open, the settings-file message's
// German buttons and keys, F1 on a device page, and the focus of the hot-key list.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "support/cases.h"
#include "support/code_page.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/held_file.h"
#include "support/host_window.h"
#include "support/hotkey_host.h"
#include "support/input.h"
#include "support/message_box.h"
#include "support/pixels.h"
#include "support/sheet.h"

namespace {

RECT WorkAreaOf(HWND owner) {
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    HMONITOR m = owner ? ::MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                       : ::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    ::GetMonitorInfoW(m, &mi);
    return mi.rcWork;
}

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The settings-file message, seen from inside its modal loop on this thread: `script` runs once
// for each message shown and must end it.
class MessageWatch {
public:
    explicit MessageWatch(std::function<void(HWND)> script) : script_(std::move(script)) {
        self_ = this;
        timer_ = ::SetTimer(nullptr, 0, 50, &Tick);
    }
    ~MessageWatch() {
        ::KillTimer(nullptr, timer_);
        self_ = nullptr;
    }
    int shown() const { return shown_; }

private:
    static BOOL CALLBACK Find(HWND hwnd, LPARAM lp) {
        if (::IsWindowVisible(hwnd) && zt::IsRetryMessage(hwnd)) *reinterpret_cast<HWND*>(lp) = hwnd;
        return TRUE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (self_ == nullptr || self_->busy_) return;
        HWND found = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), &Find, reinterpret_cast<LPARAM>(&found));
        if (found == nullptr || found == self_->last_) return;
        self_->busy_ = true;
        self_->last_ = found;
        ++self_->shown_;
        zt::Pump(100);
        self_->script_(found);
        self_->busy_ = false;
    }

    static MessageWatch* self_;
    std::function<void(HWND)> script_;
    UINT_PTR timer_ = 0;
    HWND last_ = nullptr;
    bool busy_ = false;
    int shown_ = 0;
};
MessageWatch* MessageWatch::self_ = nullptr;

// --- where the windows open ----------------------------------------------------------------

enum class Owner { kHost, kNone, kHostOffScreen };

struct PlaceCase {
    const char* name;
    Owner owner;
};

ZT_CASE_NAMED(PlaceCase)

// Opens one of the three windows and returns its rectangle as the operator first sees it.
using Opener = RECT (*)();

RECT OpenHotKeyDialog() {
    RECT seen = {};
    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(&zt::RecordingCallback);
    zt::Request request({"1", "1", "Alarm", "0"});
    zt::DialogDriver d([&](HWND dlg) {
        seen = zt::WindowRect(dlg);
        zt::ClickCancel(dlg);
    });
    ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, request.size(), request.args());
    EXPECT_TRUE(d.ran());
    return seen;
}

RECT OpenSheet() {
    RECT seen = {};
    zt::RunDeviceSheet([&](HWND sheet) {
        seen = zt::WindowRect(sheet);
        zt::PressCancel(sheet);
    });
    return seen;
}

RECT OpenMessage() {
    RECT seen = {};
    zt::HeldIni other;
    other.Hold();
    MessageWatch watch([&](HWND message) {
        seen = zt::WindowRect(message);
        ::PostMessageW(message, WM_COMMAND, IDCANCEL, 0);
    });
    ZoJoystickSetting store;
    EXPECT_EQ(store.ZoUI_Joystick_DoModal(nullptr), IDCANCEL);
    EXPECT_EQ(watch.shown(), 1);
    return seen;
}

// Device 1 present with its record in the file, so that the sheet has a page and a save a file.
struct Device1 {
    Device1() {
        zt::WriteIni(
            "[ZoJoystick1]\r\nbMonopoly=1\r\nSelect=1\r\nWithZOKB=1\r\nVideoOut=0\r\nIdleTime=60\r\n");
        zt::SetPresentDevices({1});
    }
    zt::CleanStore clean_;
};

class Placement : public ::testing::TestWithParam<std::tuple<PlaceCase, std::pair<const char*, Opener>>> {
protected:
    Device1 device1_;
};

TEST_P(Placement, OpensCentredOverItsOwnerAndWholeOnTheScreen) {
    const PlaceCase& c = std::get<0>(GetParam());
    const Opener open = std::get<1>(GetParam()).second;
    RECT over;
    HWND owner = nullptr;
    std::unique_ptr<zt::HostWindow> host;
    if (c.owner != Owner::kNone) {
        host.reset(new zt::HostWindow);
        owner = host->hwnd;
        if (c.owner == Owner::kHostOffScreen)
            ::SetWindowPos(owner, nullptr, -3000, -2500, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        over = zt::WindowRect(owner);
    } else {
        ASSERT_EQ(::GetActiveWindow(), nullptr);
        over = WorkAreaOf(nullptr);
    }
    const RECT seen = open();
    const RECT area = WorkAreaOf(owner);
    ASSERT_GT(seen.right - seen.left, 0);
    EXPECT_GE(seen.left, area.left);
    EXPECT_GE(seen.top, area.top);
    EXPECT_LE(seen.right, area.right);
    EXPECT_LE(seen.bottom, area.bottom);
    if (c.owner != Owner::kHostOffScreen) {
        EXPECT_NEAR(Centre(seen).x, Centre(over).x, 1);
        EXPECT_NEAR(Centre(seen).y, Centre(over).y, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Placement,
    ::testing::Combine(::testing::Values(PlaceCase{"OverTheHost", Owner::kHost},
                                         PlaceCase{"WithoutHost", Owner::kNone},
                                         PlaceCase{"HostOffScreen", Owner::kHostOffScreen}),
                       ::testing::Values(std::make_pair("HotKeyDialog", &OpenHotKeyDialog),
                                         std::make_pair("Sheet", &OpenSheet),
                                         std::make_pair("Message", &OpenMessage))),
    [](const auto& i) { return std::string(std::get<0>(i.param).name) + std::get<1>(i.param).first; });

// --- the settings-file message --------------------------------------------------------------

class Message : public ::testing::Test {
protected:
    Device1 device1_;
};

// German buttons on any system; Enter retries, Escape cancels, the host stays disabled while it
// shows and is enabled again after.
TEST_F(Message, GermanButtonsEnterRetriesEscapeCancelsOwnerDisabledMeanwhile) {
    zt::HostWindow host;
    zt::HeldIni other;
    other.Hold();
    std::vector<std::wstring> retry, cancel;
    std::vector<bool> hostEnabled;
    MessageWatch watch([&](HWND message) {
        retry.push_back(zt::WideTextOf(::GetDlgItem(message, IDRETRY)));
        cancel.push_back(zt::WideTextOf(::GetDlgItem(message, IDCANCEL)));
        hostEnabled.push_back(::IsWindowEnabled(host.hwnd) != FALSE);
        EXPECT_EQ(::GetForegroundWindow(), message);
        zt::SaveScreenshot(message, "file_message.bmp");
        // Read by the message's own loop, as the operator's key.
        zt::QueueKey(retry.size() == 1 ? VK_RETURN : VK_ESCAPE);
    });
    ZoJoystickSetting store;
    zt::DialogDriver sheet([](HWND s) { zt::PressCancel(s); });
    EXPECT_EQ(store.ZoUI_Joystick_DoModal(nullptr), IDCANCEL);
    EXPECT_EQ(watch.shown(), 2) << "Enter retried (the file still held), Escape gave up";
    EXPECT_FALSE(sheet.ran());
    for (size_t i = 0; i < retry.size(); ++i) {
        EXPECT_EQ(retry[i], L"Wiederholen");
        EXPECT_EQ(cancel[i], L"Abbrechen");
        EXPECT_FALSE(hostEnabled[i]);
    }
    EXPECT_TRUE(::IsWindowEnabled(host.hwnd));
}

// A host window that was disabled before stays so; a window of the thread is disabled while the
// message shows, whether it owns the message or not.
TEST_F(Message, LeavesAnOwnerDisabledBeforeAsItWasAndDisablesOtherWindowsWithoutOne) {
    zt::HeldIni other;
    other.Hold();
    {
        zt::HostWindow host;
        ::EnableWindow(host.hwnd, FALSE);
        ::SetActiveWindow(host.hwnd);
        MessageWatch watch([&](HWND m) {
            EXPECT_EQ(::GetWindow(m, GW_OWNER), host.hwnd);
            ::PostMessageW(m, WM_COMMAND, IDCANCEL, 0);
        });
        ZoJoystickSetting store;
        store.ZoUI_Joystick_DoModal(nullptr);
        EXPECT_EQ(watch.shown(), 1);
        EXPECT_FALSE(::IsWindowEnabled(host.hwnd));
    }
    HWND tool = ::CreateWindowExW(WS_EX_TOOLWINDOW, L"Static", L"tool", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50,
                                  nullptr, nullptr, nullptr, nullptr);
    ::SetActiveWindow(nullptr);
    bool enabledMeanwhile = true;
    HWND ownerSeen = nullptr;
    MessageWatch watch([&](HWND m) {
        enabledMeanwhile = ::IsWindowEnabled(tool) != FALSE;
        ownerSeen = ::GetWindow(m, GW_OWNER);
        ::PostMessageW(m, WM_COMMAND, IDCANCEL, 0);
    });
    ZoJoystickSetting store;
    store.ZoUI_Joystick_DoModal(nullptr);
    EXPECT_EQ(watch.shown(), 1);
    EXPECT_FALSE(enabledMeanwhile) << "owner " << ownerSeen;
    EXPECT_TRUE(::IsWindowEnabled(tool));
    ::DestroyWindow(tool);
}

// --- F1 on a device page --------------------------------------------------------------------

std::wstring HintText(UINT id) {
    wchar_t* text = nullptr;
    const int n =
        ::LoadStringW(::GetModuleHandleA("ZOVazaRid_UI.dll"), id, reinterpret_cast<LPWSTR>(&text), 0);
    return n > 0 ? std::wstring(text, static_cast<size_t>(n)) : std::wstring();
}

struct HelpCase {
    const char* name;
    int focus;  // the control F1 is pressed on
    int hint;   // the hint whose text shows, 0 for none
    UINT text;
};

ZT_CASE_NAMED(HelpCase)

class KeyboardHelp : public ::testing::TestWithParam<HelpCase> {
protected:
    void SetUp() override {
        zt::WriteIni(
            "[ZoJoystick1]\r\nbMonopoly=1\r\nSelect=1\r\nWithZOKB=0\r\nVideoOut=0\r\nIdleTime=60\r\n");
        zt::SetPresentDevices({1});
    }
    zt::CleanStore clean_;
};

// Runs `step` once, `ms` from now, from the loop of whatever window is modal then.
std::function<void()> g_later;
void CALLBACK RunLater(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    std::function<void()> step = std::move(g_later);
    g_later = nullptr;
    if (step) step();
}
void Later(UINT ms, std::function<void()> step) {
    g_later = std::move(step);
    ::SetTimer(nullptr, 0, ms, &RunLater);
}

// F1 on a control-mode radio shows the hint beside it where a click on the hint shows it; Escape
// closes it and leaves the sheet open; F1 anywhere else shows nothing.
TEST_P(KeyboardHelp, F1OnAModeRadioShowsItsHintWhereAClickWould) {
    const HelpCase& c = GetParam();
    RECT byClick = {};
    const int result = zt::RunDeviceSheet([&](HWND sheet) {
        HWND page = zt::CurrentPage(sheet);
        if (c.hint) {
            zt::LeftClickAt(zt::CentreOf(::GetDlgItem(page, c.hint)));
            zt::Pump(50);
            HWND clicked = zt::FindHelpPopup();
            ASSERT_NE(clicked, nullptr);
            byClick = zt::WindowRect(clicked);
            zt::PressKey(VK_ESCAPE);
            zt::Pump(50);
            ASSERT_EQ(zt::FindHelpPopup(), nullptr);
        }
        ::SetFocus(::GetDlgItem(page, c.focus));
        // The keys go through the sheet's own loop, as the operator's do: queued here, read
        // after the script has returned to it.
        zt::QueueKey(VK_F1);
        Later(300, [&c, &byClick, sheet] {
            HWND popup = zt::FindHelpPopup();
            if (c.hint == 0) {
                EXPECT_EQ(popup, nullptr);
                zt::PressCancel(sheet);
                return;
            }
            EXPECT_NE(popup, nullptr);
            if (popup == nullptr) return zt::PressCancel(sheet);
            EXPECT_EQ(zt::WideTextOf(popup), HintText(c.text));
            const RECT r = zt::WindowRect(popup);
            EXPECT_TRUE(::EqualRect(&r, &byClick)) << "placed as a click places it";
            zt::QueueKey(VK_ESCAPE);
            Later(300, [sheet] {
                EXPECT_EQ(zt::FindHelpPopup(), nullptr) << "Escape closes the hint";
                EXPECT_TRUE(::IsWindowVisible(sheet)) << "Escape closed the hint, not the sheet";
                if (HWND left = zt::FindHelpPopup()) ::DestroyWindow(left);
                zt::PressCancel(sheet);
            });
        });
    });
    EXPECT_EQ(result, IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardHelp,
    ::testing::Values(HelpCase{"KeyboardMode", IDC_MODE_KEYBOARD, IDC_HINT_KEYBOARD, IDS_HINT_KEYBOARD},
                      HelpCase{"JoystickMode", IDC_MODE_JOYSTICK, IDC_HINT_JOYSTICK, IDS_HINT_JOYSTICK},
                      HelpCase{"DedicatedBox", IDC_DEDICATED, 0, 0},
                      HelpCase{"TargetRadio", IDC_TARGET_1, 0, 0},
                      HelpCase{"OutputList", IDC_OUTPUTS_1, 0, 0}),
    [](const ::testing::TestParamInfo<HelpCase>& i) { return std::string(i.param.name); });

// --- the pop-up in a high-contrast scheme ---------------------------------------------------

// White on black for tips, dialogs and windows while it lives; the old colours come back after.
class HighContrastColours {
public:
    HighContrastColours() {
        for (size_t i = 0; i < kCount; ++i) old_[i] = ::GetSysColor(kElements[i]);
        const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
        const COLORREF scheme[kCount] = {black, white, black, white, black, white, RGB(255, 255, 0)};
        ::SetSysColors(static_cast<int>(kCount), kElements, scheme);
    }
    ~HighContrastColours() {
        ::SetSysColors(static_cast<int>(kCount), kElements, old_);
        // The common controls keep the colours they last heard of; one of theirs hears of the
        // old ones, so that the program's later lists draw as before.
        HWND list = ::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                      nullptr);
        ::SendMessageW(list, WM_SYSCOLORCHANGE, 0, 0);
        ::DestroyWindow(list);
    }

private:
    static constexpr size_t kCount = 7;
    static constexpr int kElements[kCount] = {COLOR_INFOBK, COLOR_INFOTEXT,   COLOR_BTNFACE, COLOR_BTNTEXT,
                                              COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_HOTLIGHT};
    COLORREF old_[kCount];
};
constexpr int HighContrastColours::kElements[];

TEST_F(KeyboardHelp, PopupTakesTheSchemesTipColoursInHighContrast) {
    HighContrastColours scheme;
    ASSERT_EQ(::GetSysColor(COLOR_INFOBK), RGB(0, 0, 0));
    const int result = zt::RunDeviceSheet([&](HWND sheet) {
        HWND page = zt::CurrentPage(sheet);
        zt::LeftClickAt(zt::CentreOf(::GetDlgItem(page, IDC_HINT_KEYBOARD)));
        zt::Pump(50);
        HWND popup = zt::FindHelpPopup();
        ASSERT_NE(popup, nullptr);
        ::RedrawWindow(popup, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        zt::Pump(30);
        const RECT p = zt::WindowRect(popup);
        EXPECT_EQ(zt::ScreenPixel(POINT{p.left + 3, p.top + 3}), RGB(0, 0, 0))
            << "the scheme's tip background";
        EXPECT_GT(zt::ScreenPixelsOf(popup, RGB(255, 255, 255)), 200) << "the scheme's tip text";
        EXPECT_EQ(zt::ScreenPixelsOf(popup, RGB(255, 255, 208)), 0) << "no pale yellow";
        zt::SaveScreenshot(::GetDesktopWindow(), "hint_popup_high_contrast.bmp");
        ::DestroyWindow(popup);
        zt::PressCancel(sheet);
    });
    EXPECT_EQ(result, IDCANCEL);
}

// --- the hot-key list: its focus and whole names ----------------------------------------------

class HotKeyList : public ::testing::Test {
protected:
    void SetUp() override { ui_.ZoUI_SetCallBack(&zt::RecordingCallback); }
    void Open(zt::Request& request, const std::function<void(HWND dialog, HWND list)>& script) {
        zt::DialogDriver d([&](HWND dlg) {
            script(dlg, zt::ListOf(dlg));
            zt::ClickCancel(dlg);
        });
        ui_.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, request.size(), request.args());
        EXPECT_TRUE(d.ran());
    }
    ZoVazaRidUI ui_;
};

int NextItem(HWND list, UINT flags) {
    return static_cast<int>(::SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), flags));
}

TEST_F(HotKeyList, TheFirstRowTakesTheFocusWhenTheListDoesAndNoMarkChanges) {
    zt::Request request({"1", "3", "Alarm", "1", "Licht", "0", "Tor", "1"});
    Open(request, [](HWND dlg, HWND list) {
        ::SetFocus(::GetDlgItem(dlg, IDOK));
        zt::Pump(20);
        EXPECT_EQ(NextItem(list, LVNI_FOCUSED), -1);
        ::SetFocus(list);
        zt::Pump(20);
        EXPECT_EQ(NextItem(list, LVNI_FOCUSED), 0);
        EXPECT_EQ(NextItem(list, LVNI_SELECTED), -1) << "focused, not selected";
        EXPECT_EQ(zt::StateImage(list, 0), 2);
        EXPECT_EQ(zt::StateImage(list, 1), 1);
        EXPECT_EQ(zt::StateImage(list, 2), 2);
        // A row focused before keeps the focus when the list gets it again.
        ::SendMessageW(list, WM_KEYDOWN, VK_DOWN, 0);
        ::SetFocus(::GetDlgItem(dlg, IDOK));
        ::SetFocus(list);
        zt::Pump(20);
        EXPECT_EQ(NextItem(list, LVNI_FOCUSED), 1);
    });
}

BOOL CALLBACK FindTip(HWND w, LPARAM lp) {
    if (zt::ClassOf(w) == "tooltips_class32" && ::IsWindowVisible(w)) *reinterpret_cast<HWND*>(lp) = w;
    return TRUE;
}

// The visible tip of this thread and what it shows, or "" when none shows.
std::wstring ShownTip(HWND list) {
    struct Found {
        HWND tip = nullptr;
    } found;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindTip, reinterpret_cast<LPARAM>(&found.tip));
    if (found.tip == nullptr) return L"";
    wchar_t text[1024] = {};
    TTTOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = list;
    tool.uId = 1;
    tool.lpszText = text;
    ::SendMessageW(found.tip, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
    return text;
}

TEST_F(HotKeyList, ANameCutByItsColumnShowsWholeInATipOnThePointerAndTheFocusedRow) {
    // "Türöffner ..." in the host's code page.
    const std::string longName =
        "T\xFCr\xF6"
        "ffner Haupteingang Nord, Geb\xE4ude 3, Treppenhaus West";
    zt::Request request({"1", "2", longName, "0", "Tor", "1"});
    Open(request, [&](HWND, HWND list) {
        const int before0 = zt::ColumnWidth(list, 0), before1 = zt::ColumnWidth(list, 1);
        zt::MoveOnto(zt::ClientToScreenPoint(list, zt::CellPoint(list, 0, 1).x, zt::CellPoint(list, 0, 1).y));
        zt::Pump(900);
        EXPECT_EQ(ShownTip(list), zt::From1252(longName)) << "the pointer rests on the cut name";
        zt::SaveScreenshot(::GetDesktopWindow(), "hotkey_name_tip.bmp");
        zt::MoveOnto(zt::ClientToScreenPoint(list, zt::CellPoint(list, 1, 1).x, zt::CellPoint(list, 1, 1).y));
        zt::Pump(900);
        EXPECT_EQ(ShownTip(list), L"") << "a name that fits needs no tip";
        zt::MoveOnto(zt::ClientToScreenPoint(list, zt::CellPoint(list, 1, 0).x, zt::CellPoint(list, 1, 0).y));
        ::SetFocus(list);
        zt::Pump(50);
        EXPECT_EQ(ShownTip(list), zt::From1252(longName)) << "the focused first row";
        ::SendMessageW(list, WM_KEYDOWN, VK_DOWN, 0);
        zt::Pump(50);
        EXPECT_EQ(ShownTip(list), L"") << "the focused second row fits";
        EXPECT_EQ(zt::ColumnWidth(list, 0), before0);
        EXPECT_EQ(zt::ColumnWidth(list, 1), before1);
        EXPECT_EQ(zt::StateImage(list, 0), 1);
        EXPECT_EQ(zt::StateImage(list, 1), 2);
    });
}

}  // namespace
