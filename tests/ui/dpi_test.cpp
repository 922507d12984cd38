// The module's windows at 96, 144 and 192 dots per inch: every text fits its control, measured
// with the font the control draws with; the hint icons are drawn whole; the list's marks are
// made at the system's small-icon size. The AtThisDpi cases run at the prefix's resolution (96);
// AtEveryDpi runs them again in a child process of this program at 144 and at 192, which the
// prefix's LogPixels value gives a process from its start.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "support/code_page.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/hotkey_host.h"
#include "support/pixels.h"
#include "support/sheet.h"

namespace {

int Dpi() {
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi;
}

int Scaled(int pixels) { return ::MulDiv(pixels, Dpi(), 96); }

std::string Suffix() { return "_" + std::to_string(Dpi()) + ".bmp"; }

// The extent of `text` in the font `control` draws with.
SIZE Extent(HWND control, const std::wstring& text) {
    SIZE size = {0, 0};
    HDC dc = ::GetDC(control);
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    if (old) ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    return size;
}

int ClientWidth(HWND w) {
    RECT r = {};
    ::GetClientRect(w, &r);
    return r.right;
}

// What a control's own drawing takes beside its text.
enum class Kind { kPushButton, kCheck, kGroup, kCombo };

int Beside(Kind kind) {
    switch (kind) {
    case Kind::kPushButton:
        return Scaled(6);
    case Kind::kCheck:
        return ::GetSystemMetrics(SM_CXMENUCHECK) + Scaled(4);
    case Kind::kGroup:
        return Scaled(16);
    case Kind::kCombo:
        return ::GetSystemMetrics(SM_CXVSCROLL) + Scaled(6);
    }
    return 0;
}

void ExpectFits(HWND control, Kind kind, const std::wstring& text) {
    ASSERT_NE(control, nullptr);
    const SIZE need = Extent(control, text);
    RECT r = {};
    ::GetClientRect(control, &r);
    EXPECT_LE(need.cx + Beside(kind), r.right) << zt::Utf8(text) << " at " << Dpi() << " dpi";
    EXPECT_LE(need.cy, r.bottom) << zt::Utf8(text) << " at " << Dpi() << " dpi";
}

void ExpectTextFits(HWND control, Kind kind) { ExpectFits(control, kind, zt::WideTextOf(control)); }

class AtThisDpi : public ::testing::Test {
protected:
    void SetUp() override {
        char expected[16] = {};
        if (::GetEnvironmentVariableA("ZO_DPI", expected, sizeof expected)) {
            ASSERT_EQ(Dpi(), std::atoi(expected)) << "the prefix's LogPixels did not reach this process";
        }
        zt::WriteIni(
            "[ZoJoystick1]\r\nbMonopoly=1\r\nSelect=1\r\nWithZOKB=1\r\nVideoOut=0\r\nIdleTime=60\r\n");
        zt::SetPresentDevices({1});
    }
    zt::CleanStore clean_;
};

TEST_F(AtThisDpi, HotKeyDialogTextsFitAndItsMarksHaveTheSmallIconSize) {
    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(&zt::RecordingCallback);
    zt::Request request({"1", "2", "Alarm", "1", "Tor", "0"});
    zt::DialogDriver d([](HWND dlg) {
        for (int id : {IDOK, IDCANCEL, IDC_HOTKEY_VIEWER})
            ExpectTextFits(::GetDlgItem(dlg, id), Kind::kPushButton);
        ExpectTextFits(::GetDlgItem(dlg, IDC_HOTKEY_LOCK), Kind::kCheck);
        HWND list = zt::ListOf(dlg);
        for (int c = 0; c < 2; ++c)
            EXPECT_LE(Extent(list, zt::ColumnTitleW(list, c)).cx + Scaled(12), zt::ColumnWidth(list, c))
                << "column " << c << " at " << Dpi() << " dpi";
        HIMAGELIST marks =
            reinterpret_cast<HIMAGELIST>(::SendMessageW(list, LVM_GETIMAGELIST, LVSIL_STATE, 0));
        ASSERT_NE(marks, nullptr);
        int cx = 0, cy = 0;
        ::ImageList_GetIconSize(marks, &cx, &cy);
        const int small = ::GetSystemMetrics(SM_CXSMICON);
        EXPECT_EQ(cx, small > 16 ? small : 16);
        EXPECT_EQ(cy, cx);
        EXPECT_EQ(::ImageList_GetImageCount(marks), 2);
        EXPECT_EQ(zt::StateImage(list, 0), 2);
        EXPECT_EQ(zt::StateImage(list, 1), 1);
        zt::SaveScreenshot(dlg, "hotkeys" + Suffix());
        zt::ClickCancel(dlg);
    });
    ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, request.size(), request.args());
    EXPECT_TRUE(d.ran());
}

TEST_F(AtThisDpi, DevicePageTextsFitAndItsHintIconsAreWhole) {
    zt::RunDeviceSheet([](HWND sheet) {
        HWND page = zt::CurrentPage(sheet);
        ExpectTextFits(::GetDlgItem(page, IDC_DEDICATED), Kind::kCheck);
        for (int id :
             {IDC_TARGET_1, IDC_TARGET_2, IDC_TARGET_3, IDC_TARGET_4, IDC_MODE_KEYBOARD, IDC_MODE_JOYSTICK})
            ExpectTextFits(::GetDlgItem(page, id), Kind::kCheck);
        for (HWND child = ::GetWindow(page, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            if (zt::ClassOf(child) == "Button" &&
                (::GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX)
                ExpectTextFits(child, Kind::kGroup);
        }
        for (int id : {IDC_OUTPUTS_1, IDC_OUTPUTS_2, IDC_OUTPUTS_3, IDC_OUTPUTS_4}) {
            HWND combo = ::GetDlgItem(page, id);
            for (const std::wstring& item : zt::ComboItemsW(combo)) ExpectFits(combo, Kind::kCombo, item);
        }
        ::RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        zt::Pump(30);
        HWND keyboard = ::GetDlgItem(page, IDC_HINT_KEYBOARD),
             joystick = ::GetDlgItem(page, IDC_HINT_JOYSTICK);
        for (HWND hint : {keyboard, joystick}) {
            SCOPED_TRACE("hint " + std::to_string(::GetDlgCtrlID(hint)));
            EXPECT_GE(zt::HintIconSide(hint), Scaled(20)) << "the icon grows with the resolution";
            zt::ExpectHintIconShown(hint, hint == keyboard ? joystick : keyboard);
        }
        zt::SaveScreenshot(sheet, "device_page" + Suffix());
        zt::PressCancel(sheet);
    });
}

BOOL CALLBACK FindMessage(HWND w, LPARAM lp) {
    if (::IsWindowVisible(w) && zt::ClassOf(w) == "#32770" && ::GetDlgItem(w, IDRETRY))
        *reinterpret_cast<HWND*>(lp) = w;
    return TRUE;
}

bool g_messageChecked = false;

void CALLBACK CheckMessage(HWND, UINT, UINT_PTR, DWORD) {
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindMessage, reinterpret_cast<LPARAM>(&found));
    if (found == nullptr || g_messageChecked) return;
    g_messageChecked = true;
    zt::Pump(50);
    for (int id : {IDRETRY, IDCANCEL}) ExpectTextFits(::GetDlgItem(found, id), Kind::kPushButton);
    HWND text = ::GetDlgItem(found, IDC_FILE_MESSAGE_TEXT);
    const std::wstring shown = zt::WideTextOf(text);
    RECT box = {};
    ::GetClientRect(text, &box);
    RECT need = {0, 0, box.right, 0};
    HDC dc = ::GetDC(text);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(text, WM_GETFONT, 0, 0)));
    ::DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &need,
                DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    ::SelectObject(dc, old);
    ::ReleaseDC(text, dc);
    EXPECT_LE(need.right, box.right) << Dpi() << " dpi";
    EXPECT_LE(need.bottom, box.bottom) << "every line of the message shows at " << Dpi() << " dpi";
    zt::SaveScreenshot(found, "settings_message" + Suffix());
    ::PostMessageW(found, WM_COMMAND, IDCANCEL, 0);
}

// The settings-file message, shown while another program holds the file.
TEST_F(AtThisDpi, MessageTextAndButtonsFit) {
    zt::FlushIni();
    HANDLE held = ::CreateFileA(zt::IniPath().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    g_messageChecked = false;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &CheckMessage);
    ZoJoystickSetting store;
    EXPECT_EQ(store.ZoUI_Joystick_DoModal(nullptr), IDCANCEL);
    ::KillTimer(nullptr, timer);
    ::CloseHandle(held);
    EXPECT_TRUE(g_messageChecked) << "no message was shown";
}

// LogPixels of the prefix's user for as long as this lives; what it was comes back after.
class LogPixels {
public:
    explicit LogPixels(DWORD dpi) {
        ::RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_READ | KEY_WRITE,
                          nullptr, &key_, nullptr);
        DWORD size = sizeof old_;
        had_ = ::RegQueryValueExA(key_, "LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&old_),
                                  &size) == ERROR_SUCCESS;
        ::RegSetValueExA(key_, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    }
    ~LogPixels() {
        if (had_)
            ::RegSetValueExA(key_, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&old_),
                             sizeof old_);
        else
            ::RegDeleteValueA(key_, "LogPixels");
        ::RegCloseKey(key_);
    }

private:
    HKEY key_ = nullptr;
    DWORD old_ = 0;
    bool had_ = false;
};

// Runs this program's AtThisDpi cases in a child process at `dpi`; its exit code.
DWORD RunAt(DWORD dpi) {
    LogPixels setting(dpi);
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command = std::string("\"") + self + "\" --gtest_filter=AtThisDpi.*";
    ::SetEnvironmentVariableA("ZO_DPI", std::to_string(dpi).c_str());
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    const BOOL started =
        ::CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    ::SetEnvironmentVariableA("ZO_DPI", nullptr);
    if (!started) return 0xFFFFFFFF;
    DWORD code = 0xFFFFFFFE;
    if (::WaitForSingleObject(pi.hProcess, 120000) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(pi.hProcess, &code);
    else
        ::TerminateProcess(pi.hProcess, 1);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return code;
}

TEST(AtEveryDpi, TheSameCasesPassAt144And192) {
    for (DWORD dpi : {144u, 192u}) EXPECT_EQ(RunAt(dpi), 0u) << "the AtThisDpi cases at " << dpi << " dpi";
}

}  // namespace
