// Every text of the module's windows, read back as the windows hold it (the wide functions), is
// the German text, in whichever prefix the program runs: the main one (code page 1252) and the
// Cyrillic one (code page 1251), which has no character for the module's umlauts and would show
// "fur" for "für" through an ANSI window.
#include "support/german_texts.h"

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "support/code_page.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/hotkey_host.h"
#include "support/input.h"
#include "support/sheet.h"

namespace {

using Texts = std::vector<std::wstring>;

// What the page shows where its template has no text: the record's list items and idle time
// (support/german_texts.h has the rest); an icon's window text names its resource.
const wchar_t* ShownText(const zt::PageText& control) {
    switch (control.id) {
    case IDC_OUTPUTS_1:
        return L"Dispaly 1";
    case IDC_OUTPUTS_2:
        return L"Spot 1";
    case IDC_OUTPUTS_3:
        return L"TV 5";
    case IDC_OUTPUTS_4:
        return L"Matrix 1";
    case IDC_IDLE_EDIT:
        return L"45";
    case IDC_HINT_ICON_JOYSTICK:
    case IDC_HINT_ICON_KEYBOARD:
        return nullptr;
    default:
        return control.text;
    }
}

// Wide texts print as UTF-8 in a failure message.
struct Readable {
    // A type of its own, so that gtest finds the PrintTo below by argument-dependent lookup; an
    // overload for std::wstring itself would not be found that way from this namespace.
    std::wstring text;
    bool operator==(const Readable& o) const { return text == o.text; }
};
void PrintTo(const Readable& r, std::ostream* os) { *os << '"' << zt::Utf8(r.text) << '"'; }
Readable R(const std::wstring& text) { return Readable{text}; }

// Guards the meaning of the other tests: run in the wrong code page they could pass without having
// tried the one intended. Any other expected value stops here, as comparing it with GetACP would
// prove nothing.
TEST(GermanTexts, RunInThePrefixesCodePage) {
    const UINT expected = zt::ExpectedCodePage();
    ASSERT_TRUE(expected == 1252u || expected == 1251u) << "not run by a wine-run wrapper: " << expected;
    EXPECT_EQ(::GetACP(), expected);
}

class GermanSheet : public ::testing::Test {
protected:
    void SetUp() override {
        zt::SetPresentDevices({2, 5});
        zt::WriteIni(
            "[ZoJoystick2]\r\nbMonopoly=1\r\nSelect=3\r\nWithZOKB=0\r\nVideoOut=4\r\nIdleTime=45\r\n"
            "[ZoJoystick5]\r\nbMonopoly=1\r\nSelect=3\r\nWithZOKB=0\r\nVideoOut=4\r\nIdleTime=45\r\n");
    }
    zt::CleanStore clean_;
};

TEST_F(GermanSheet, TitleTabsControlsAndListsAreTheGermanTexts) {
    const int result = zt::RunDeviceSheet([](HWND sheet) {
        EXPECT_EQ(R(zt::WideTextOf(sheet)), R(zt::kSheetTitle));
        EXPECT_EQ(zt::TabTextsW(sheet), (Texts{zt::PageCaption(2), zt::PageCaption(5)}));
        for (int tab = 0; tab < 2; ++tab) {
            SCOPED_TRACE("tab " + std::to_string(tab));
            HWND page = zt::ShowTab(sheet, tab);
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(::IsWindowUnicode(page));
            size_t i = 0;
            for (HWND c = ::GetWindow(page, GW_CHILD); c != nullptr; c = ::GetWindow(c, GW_HWNDNEXT), ++i) {
                ASSERT_LT(i, std::size(zt::kDevicePageTexts)) << "more controls than the page has";
                SCOPED_TRACE("control " + std::to_string(i));
                // A control without an id carries -1 in the template's 16 bits.
                EXPECT_EQ(::GetDlgCtrlID(c) & 0xFFFF, zt::kDevicePageTexts[i].id & 0xFFFF);
                if (const wchar_t* shown = ShownText(zt::kDevicePageTexts[i])) {
                    EXPECT_EQ(R(zt::WideTextOf(c)), R(shown));
                }
            }
            EXPECT_EQ(i, std::size(zt::kDevicePageTexts));
            EXPECT_EQ(zt::ComboItemsW(::GetDlgItem(page, IDC_OUTPUTS_1)),
                      (Texts{L"Dispaly 1", L"Dispaly 2", L"Dispaly 3", L"Dispaly 4", L"Dispaly 5",
                             L"Dispaly 6", L"Dispaly 7", L"Dispaly 8"}));
            EXPECT_EQ(zt::ComboItemsW(::GetDlgItem(page, IDC_OUTPUTS_2)), (Texts{L"Spot 1", L"Spot 2"}));
            EXPECT_EQ(zt::ComboItemsW(::GetDlgItem(page, IDC_OUTPUTS_3)),
                      (Texts{L"TV 1", L"TV 2", L"TV 3", L"TV 4", L"TV 5"}));
            EXPECT_EQ(zt::ComboItemsW(::GetDlgItem(page, IDC_OUTPUTS_4)),
                      (Texts{L"Matrix 1", L"Matrix 2", L"Matrix 3", L"Matrix 4", L"Matrix 5", L"Matrix 6",
                             L"Matrix 7", L"Matrix 8"}));
        }
        zt::PressOk(sheet);
    });
    // The idle time went into its edit and came back from it as the same number.
    EXPECT_EQ(result, IDOK);
    EXPECT_NE(zt::ReadIni().find("[ZoJoystick5]\r\nbMonopoly=1\r\nSelect=3\r\nWithZOKB=0\r\nVideoOut=4\r\n"
                                 "IdleTime=45\r\n"),
              std::string::npos)
        << zt::ReadIni();
}

TEST_F(GermanSheet, HintPopupsShowTheGermanHelpTexts) {
    zt::RunDeviceSheet([](HWND sheet) {
        HWND page = zt::CurrentPage(sheet);
        const struct {
            int id;
            const wchar_t* text;
        } hints[] = {{IDC_HINT_JOYSTICK, zt::kJoystickHint}, {IDC_HINT_KEYBOARD, zt::kKeyboardHint}};
        for (const auto& hint : hints) {
            SCOPED_TRACE("hint " + std::to_string(hint.id));
            POINT at = zt::CentreOf(::GetDlgItem(page, hint.id));
            zt::LeftClickAt(POINT{at.x + 1, at.y});
            zt::Pump(50);
            HWND popup = zt::FindHelpPopup();
            ASSERT_NE(popup, nullptr);
            EXPECT_TRUE(::IsWindowUnicode(popup));
            EXPECT_EQ(R(zt::WideTextOf(popup)), R(hint.text));
            ::DestroyWindow(popup);
        }
        zt::PressCancel(sheet);
    });
}

// Fills the callback slot with the required calling convention; the test looks at the dialog's
// texts, not at replies.
void __stdcall IgnoreReply(const char*, int, char**) {}

TEST(GermanHotKeys, CaptionButtonsAndColumnsAreTheGermanTexts) {
    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(&IgnoreReply);
    char lock[] = "1", count[] = "1", name[] = "Alarm quittieren", mark[] = "1";
    char* args[] = {lock, count, name, mark};
    zt::DialogDriver driver([](HWND dialog) {
        EXPECT_TRUE(::IsWindowUnicode(dialog));
        EXPECT_EQ(R(zt::WideTextOf(dialog)), R(L"Hot-Key Einstellungen"));
        const zt::PageText buttons[] = {{IDOK, L"OK"},
                                        {IDCANCEL, L"Abbruch"},
                                        {IDC_HOTKEY_VIEWER, L"Anzeigen"},
                                        {IDC_HOTKEY_LOCK, L"Sperren der Hot Key Funktion"}};
        for (const zt::PageText& b : buttons)
            EXPECT_EQ(R(zt::WideTextOf(::GetDlgItem(dialog, b.id))), R(b.text)) << b.id;
        HWND list = ::GetDlgItem(dialog, IDC_HOTKEY_LIST);
        EXPECT_EQ(R(zt::ColumnTitleW(list, 0)), R(L"Sperren"));
        EXPECT_EQ(R(zt::ColumnTitleW(list, 1)), R(L"Hot-Key"));
        EXPECT_EQ(R(zt::ColumnTitleW(list, 2)), R(L""));
        EXPECT_EQ(R(zt::ItemTextW(list, 0, 1)), R(L"Alarm quittieren"));
        zt::ClickCancel(dialog);
    });
    EXPECT_EQ(ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, 4, args), 1);
    EXPECT_TRUE(driver.ran());
}

}  // namespace
