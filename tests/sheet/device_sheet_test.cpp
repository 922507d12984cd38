// The device sheet driven as a host calls it, through ZoUI_Joystick_DoModal, on a real
// RukFKey.ini and real port values, with the pages read and clicked from inside the sheet.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "support/cases.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/german_texts.h"
#include "support/host_window.h"
#include "support/input.h"
#include "support/sheet.h"

namespace {

using Strings = std::vector<std::string>;

// A device section in the file's key order, as the store writes it.
struct Rec {
    int bMonopoly, Select, WithZOKB, VideoOut;
    unsigned IdleTime;
};

std::string Section(int device, const Rec& r) {
    return "[ZoJoystick" + std::to_string(device) + "]\r\n" + "bMonopoly=" + std::to_string(r.bMonopoly) +
           "\r\n" + "Select=" + std::to_string(r.Select) + "\r\n" + "WithZOKB=" + std::to_string(r.WithZOKB) +
           "\r\n" + "VideoOut=" + std::to_string(r.VideoOut) + "\r\n" +
           "IdleTime=" + std::to_string(r.IdleTime) + "\r\n";
}

const int kTargets[4] = {IDC_TARGET_1, IDC_TARGET_2, IDC_TARGET_3, IDC_TARGET_4};
const int kLists[4] = {IDC_OUTPUTS_1, IDC_OUTPUTS_2, IDC_OUTPUTS_3, IDC_OUTPUTS_4};

int CurSel(HWND combo) { return static_cast<int>(::SendMessageA(combo, CB_GETCURSEL, 0, 0)); }

// What a page shows: the checked and enabled states that the enabling rules decide.
struct PageState {
    bool dedicated;
    int checkedTarget;  // 1..4
    bool targetsEnabled;
    int enabledList;    // 1..4, 0 for none
    int selections[4];  // of lists 1..4
    bool keyboardMode;  // 1101 checked (else 1102)
    bool modesEnabled;
    bool idleEditEnabled;
};

void ExpectPage(HWND page, const PageState& s) {
    EXPECT_EQ(zt::IsChecked(::GetDlgItem(page, IDC_DEDICATED)), s.dedicated);
    EXPECT_TRUE(zt::IsEnabled(::GetDlgItem(page, IDC_DEDICATED)));
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("target " + std::to_string(k));
        HWND radio = ::GetDlgItem(page, kTargets[k - 1]);
        HWND list = ::GetDlgItem(page, kLists[k - 1]);
        EXPECT_EQ(zt::IsChecked(radio), k == s.checkedTarget);
        EXPECT_EQ(zt::IsEnabled(radio), s.targetsEnabled);
        EXPECT_EQ(zt::IsEnabled(list), k == s.enabledList);
        EXPECT_EQ(CurSel(list), s.selections[k - 1]);
    }
    EXPECT_EQ(zt::IsChecked(::GetDlgItem(page, IDC_MODE_KEYBOARD)), s.keyboardMode);
    EXPECT_EQ(zt::IsChecked(::GetDlgItem(page, IDC_MODE_JOYSTICK)), !s.keyboardMode);
    EXPECT_EQ(zt::IsEnabled(::GetDlgItem(page, IDC_MODE_KEYBOARD)), s.modesEnabled);
    EXPECT_EQ(zt::IsEnabled(::GetDlgItem(page, IDC_MODE_JOYSTICK)), s.modesEnabled);
    EXPECT_EQ(zt::IsEnabled(::GetDlgItem(page, IDC_IDLE_EDIT)), s.idleEditEnabled);
    // The idle-time group stays hidden; the hint links replace their icon placeholders.
    for (int id :
         {IDC_IDLE_EDIT, IDC_IDLE_SPIN, IDC_IDLE_LABEL, IDC_HINT_ICON_JOYSTICK, IDC_HINT_ICON_KEYBOARD})
        EXPECT_FALSE(zt::IsVisible(::GetDlgItem(page, id))) << "control " << id;
    for (int id : {IDC_HINT_JOYSTICK, IDC_HINT_KEYBOARD})
        EXPECT_TRUE(zt::IsVisible(::GetDlgItem(page, id))) << "control " << id;
}

class DeviceSheet : public ::testing::Test {
protected:
    zt::CleanStore clean_;
};

TEST_F(DeviceSheet, OneTabPerPresentDeviceInAscendingOrderWithOkAndCancelOnly) {
    zt::SetPresentDevices({5, 2});
    const std::string file = Section(2, {0, 1, 1, 0, 60}) + Section(5, {0, 1, 1, 0, 60});
    zt::WriteIni(file);
    int result = zt::RunDeviceSheet([](HWND sheet) {
        EXPECT_EQ(zt::WideTextOf(sheet), zt::kSheetTitle);
        EXPECT_EQ(zt::TabTextsW(sheet), (std::vector<std::wstring>{zt::PageCaption(2), zt::PageCaption(5)}));
        EXPECT_EQ(zt::SelectedTab(sheet), 0);
        HWND page = zt::CurrentPage(sheet);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(::GetParent(page), sheet);
        EXPECT_TRUE(zt::IsVisible(::GetDlgItem(sheet, IDOK)));
        EXPECT_TRUE(zt::IsVisible(::GetDlgItem(sheet, IDCANCEL)));
        const int kApply = 0x3021;
        for (int id : {kApply, IDHELP}) {
            HWND button = ::GetDlgItem(sheet, id);
            EXPECT_TRUE(button == nullptr || !zt::IsVisible(button)) << "button " << id;
        }
        zt::PressCancel(sheet);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(zt::ReadIni(), file);
}

TEST_F(DeviceSheet, OutputListsHoldExactlyEachTargetsOutputs) {
    zt::SetPresentDevices({1});
    zt::RunDeviceSheet([](HWND sheet) {
        HWND page = zt::CurrentPage(sheet);
        EXPECT_EQ(zt::ComboItems(::GetDlgItem(page, IDC_OUTPUTS_1)),
                  (Strings{"Dispaly 1", "Dispaly 2", "Dispaly 3", "Dispaly 4", "Dispaly 5", "Dispaly 6",
                           "Dispaly 7", "Dispaly 8"}));
        EXPECT_EQ(zt::ComboItems(::GetDlgItem(page, IDC_OUTPUTS_2)), (Strings{"Spot 1", "Spot 2"}));
        EXPECT_EQ(zt::ComboItems(::GetDlgItem(page, IDC_OUTPUTS_3)),
                  (Strings{"TV 1", "TV 2", "TV 3", "TV 4", "TV 5"}));
        EXPECT_EQ(zt::ComboItems(::GetDlgItem(page, IDC_OUTPUTS_4)),
                  (Strings{"Matrix 1", "Matrix 2", "Matrix 3", "Matrix 4", "Matrix 5", "Matrix 6", "Matrix 7",
                           "Matrix 8"}));
        // Each list opens at least as wide as its widest item in the list's font.
        const int chrome = ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXEDGE);
        for (int id : kLists) {
            HWND list = ::GetDlgItem(page, id);
            LONG widest = 0;
            for (const std::string& item : zt::ComboItems(list))
                widest = std::max<LONG>(widest, zt::TextWidth(list, item));
            RECT r = {};
            ::GetWindowRect(list, &r);
            EXPECT_EQ(::SendMessageA(list, CB_GETDROPPEDWIDTH, 0, 0),
                      std::max<LONG>(widest + chrome, r.right - r.left))
                << "list " << id;
        }
        zt::PressCancel(sheet);
    });
}

// The sheet with `device` alone, its record `file`: `act` (if any) on the page, the page then in
// `state`, and after OK the record saved as `saved`.
void ExpectPageThenSave(int device, const Rec& file, void (*act)(HWND page), const PageState& state,
                        const Rec& saved) {
    zt::SetPresentDevices({device});
    zt::WriteIni(Section(device, file));
    int result = zt::RunDeviceSheet([&](HWND sheet) {
        HWND page = zt::CurrentPage(sheet);
        if (act) act(page);
        ExpectPage(page, state);
        zt::PressOk(sheet);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(zt::ReadIni(), Section(device, saved));
}

// A page opens in the state its record gives; OK without a change saves the record as the store
// normalises it.
struct OpenCase {
    const char* name;
    Rec file;
    PageState state;
    Rec saved;
};

ZT_CASE_NAMED(OpenCase)

class PageOpens : public DeviceSheet, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(PageOpens, InTheStateOfItsRecord) {
    const OpenCase& c = GetParam();
    ExpectPageThenSave(3, c.file, nullptr, c.state, c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Records, PageOpens,
    ::testing::Values(
        // Without a dedicated monitor everything but the box is disabled, showing the fixed values.
        OpenCase{"NoDedicatedMonitor",
                 {0, 3, 0, 4, 300},
                 {false, 1, false, 0, {0, 0, 0, 0}, true, false, false},
                 {0, 1, 1, 0, 60}},
        OpenCase{"TvQuadFifthOutputJoystickAlone",
                 {1, 3, 0, 4, 120},
                 {true, 3, true, 3, {0, 0, 4, 0}, false, true, true},
                 {1, 3, 0, 4, 120}},
        // The store keeps a negative output; the list then shows none, and it is saved as read.
        OpenCase{"NegativeOutput",
                 {1, 1, 1, -1, 60},
                 {true, 1, true, 1, {-1, 0, 0, 0}, true, true, false},
                 {1, 1, 1, -1, 60}},
        // Flags keep the values they were read with.
        OpenCase{"FlagsOtherThanOne",
                 {2, 2, 5, 1, 60},
                 {true, 2, true, 2, {0, 1, 0, 0}, true, true, false},
                 {2, 2, 5, 1, 60}}),
    [](const ::testing::TestParamInfo<OpenCase>& i) { return std::string(i.param.name); });

// One user action on a page that opened with `file`: the controls afterwards and the file after OK.
struct ActionCase {
    const char* name;
    Rec file;
    void (*act)(HWND page);
    PageState state;
    Rec saved;
};

ZT_CASE_NAMED(ActionCase)

class PageAction : public DeviceSheet, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(PageAction, ChangesControlsAndWorkingCopy) {
    const ActionCase& c = GetParam();
    ExpectPageThenSave(4, c.file, c.act, c.state, c.saved);
}

const Rec kTvQuad5 = {1, 3, 0, 4, 45};  // TV Quad, fifth output, joystick alone, 45 s

INSTANTIATE_TEST_SUITE_P(
    Actions, PageAction,
    ::testing::Values(
        // The list that is left keeps its selection but is disabled.
        ActionCase{"OtherTarget",
                   kTvQuad5,
                   [](HWND p) { zt::ClickItem(p, IDC_TARGET_1); },
                   {true, 1, true, 1, {0, 0, 4, 0}, false, true, true},
                   {1, 1, 0, 0, 45}},
        ActionCase{"CheckedTargetAgain",
                   kTvQuad5,
                   [](HWND p) { zt::ClickItem(p, IDC_TARGET_3); },
                   {true, 3, true, 3, {0, 0, 0, 0}, false, true, true},
                   {1, 3, 0, 0, 45}},
        ActionCase{"OutputChosen",
                   kTvQuad5,
                   [](HWND p) { zt::ChooseComboItem(::GetDlgItem(p, IDC_OUTPUTS_3), 2); },
                   {true, 3, true, 3, {0, 0, 2, 0}, false, true, true},
                   {1, 3, 0, 2, 45}},
        // Clearing the box keeps the values in the working copy; the save resets them.
        ActionCase{"DedicatedCleared",
                   kTvQuad5,
                   [](HWND p) { zt::ClickItem(p, IDC_DEDICATED); },
                   {false, 3, false, 0, {0, 0, 4, 0}, false, false, true},
                   {0, 1, 1, 0, 60}},
        ActionCase{"DedicatedClearedAndCheckedAgain",
                   kTvQuad5,
                   [](HWND p) {
                       zt::ClickItem(p, IDC_DEDICATED);
                       zt::ClickItem(p, IDC_DEDICATED);
                   },
                   {true, 3, true, 3, {0, 0, 4, 0}, false, true, true},
                   {1, 3, 0, 4, 45}},
        ActionCase{"KeyboardMode",
                   kTvQuad5,
                   [](HWND p) { zt::ClickItem(p, IDC_MODE_KEYBOARD); },
                   {true, 3, true, 3, {0, 0, 4, 0}, true, true, false},
                   {1, 3, 1, 4, 60}},
        // The idle time read in joystick-alone mode comes back unchanged.
        ActionCase{"JoystickMode",
                   {1, 2, 1, 1, 60},
                   [](HWND p) { zt::ClickItem(p, IDC_MODE_JOYSTICK); },
                   {true, 2, true, 2, {0, 1, 0, 0}, false, true, true},
                   {1, 2, 0, 1, 60}},
        ActionCase{"DedicatedChecked",
                   {0, 1, 1, 0, 60},
                   [](HWND p) { zt::ClickItem(p, IDC_DEDICATED); },
                   {true, 1, true, 1, {0, 0, 0, 0}, true, true, false},
                   {1, 1, 1, 0, 60}}),
    [](const ::testing::TestParamInfo<ActionCase>& i) { return std::string(i.param.name); });

TEST_F(DeviceSheet, CancelLeavesFileAndRecordsAsTheyWere) {
    zt::SetPresentDevices({1, 6});
    const std::string file = Section(1, {1, 2, 0, 1, 45}) + Section(6, {0, 1, 1, 0, 60});
    zt::WriteIni(file);
    ZoJoystickSetting store;
    int result = 0;
    {
        zt::DialogDriver driver([](HWND sheet) {
            HWND first = zt::CurrentPage(sheet);
            zt::ClickItem(first, IDC_TARGET_4);
            zt::ClickItem(first, IDC_MODE_KEYBOARD);
            HWND second = zt::ShowTab(sheet, 1);
            zt::ClickItem(second, IDC_DEDICATED);
            zt::PressCancel(sheet);
        });
        result = store.ZoUI_Joystick_DoModal(nullptr);
        EXPECT_TRUE(driver.ran());
    }
    EXPECT_NE(result, IDOK);
    EXPECT_EQ(zt::ReadIni(), file);
    _JoystickSetting r = {};
    int present = 0;
    EXPECT_EQ(store.m_pSetting[0]->Select, 2);
    EXPECT_EQ(store.m_pSetting[0]->WithZOKB, 0);
    EXPECT_EQ(store.m_pSetting[5]->bMonopoly, 0);
    ASSERT_EQ(store.ZoUI_Joystick_ReadData(0, &r, &present), 1);
    EXPECT_EQ(r.Select, 2);
}

TEST_F(DeviceSheet, OkCopiesEveryAddedPageBackAndSavesOnlyPresentDevices) {
    zt::SetPresentDevices({2, 7});
    // Device 3 is absent: its section stays as it is, although its record is read corrected.
    const std::string absent = "[ZoJoystick3]\r\nbMonopoly=1\r\nSelect=9\r\n";
    zt::WriteIni(Section(2, {1, 4, 0, 7, 300}) + absent + Section(7, {1, 2, 0, 1, 600}));
    ZoJoystickSetting store;
    zt::DialogDriver driver([](HWND sheet) {
        zt::ChooseComboItem(::GetDlgItem(zt::CurrentPage(sheet), IDC_OUTPUTS_4), 5);
        HWND second = zt::ShowTab(sheet, 1);
        zt::ClickItem(second, IDC_TARGET_3);
        zt::ChooseComboItem(::GetDlgItem(second, IDC_OUTPUTS_3), 4);
        zt::PressOk(sheet);
    });
    EXPECT_EQ(store.ZoUI_Joystick_DoModal(nullptr), IDOK);
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(zt::ReadIni(), Section(2, {1, 4, 0, 5, 300}) + absent + Section(7, {1, 3, 0, 4, 600}));
    EXPECT_EQ(store.m_pSetting[1]->VideoOut, 5);
    EXPECT_EQ(store.m_pSetting[6]->Select, 3);
    EXPECT_EQ(store.m_pSetting[6]->VideoOut, 4);
    EXPECT_EQ(store.m_pSetting[6]->IdleTime, 600u);
}

TEST_F(DeviceSheet, PageNeverShownSavesItsRecordUnchanged) {
    zt::SetPresentDevices({1, 8});
    zt::WriteIni(Section(1, {0, 1, 1, 0, 60}) + Section(8, {1, 4, 0, 6, 77}));
    int result = zt::RunDeviceSheet([](HWND sheet) { zt::PressOk(sheet); });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(zt::ReadIni(), Section(1, {0, 1, 1, 0, 60}) + Section(8, {1, 4, 0, 6, 77}));
}

TEST_F(DeviceSheet, IdleTimePassesThroughThePageUnchanged) {
    zt::SetPresentDevices({1, 2});
    zt::WriteIni(Section(1, {1, 1, 0, 3, 45}) + Section(2, {1, 1, 0, 0, 30}));
    int result = zt::RunDeviceSheet([](HWND sheet) {
        HWND page = zt::CurrentPage(sheet);
        EXPECT_EQ(zt::TextOf(::GetDlgItem(page, IDC_IDLE_EDIT)), "45");
        // The up-down's own steps stay within 30..600.
        int low = 0, high = 0;
        ::SendMessageA(::GetDlgItem(page, IDC_IDLE_SPIN), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                       reinterpret_cast<LPARAM>(&high));
        EXPECT_EQ(low, 30);
        EXPECT_EQ(high, 600);
        // Focus starts on the first tab stop of the page.
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(page, IDC_DEDICATED));
        zt::ShowTab(sheet, 1);  // leaving the first page writes its idle time
        zt::ShowTab(sheet, 0);
        zt::PressOk(sheet);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(zt::ReadIni(), Section(1, {1, 1, 0, 3, 45}) + Section(2, {1, 1, 0, 0, 30}));
}

TEST_F(DeviceSheet, EachCallStartsFromTheFile) {
    zt::SetPresentDevices({1});
    zt::WriteIni(Section(1, {1, 1, 1, 0, 60}));
    ZoJoystickSetting store;
    {
        zt::DialogDriver driver([](HWND sheet) {
            zt::ClickItem(zt::CurrentPage(sheet), IDC_TARGET_2);
            zt::PressOk(sheet);
        });
        EXPECT_EQ(store.ZoUI_Joystick_DoModal(nullptr), IDOK);
    }
    EXPECT_EQ(zt::ReadIni(), Section(1, {1, 2, 1, 0, 60}));
    // Another program changes the file between the calls; a cancelled call changes nothing.
    zt::WriteIni(Section(1, {1, 4, 0, 7, 90}));
    {
        zt::DialogDriver driver([](HWND sheet) {
            HWND page = zt::CurrentPage(sheet);
            EXPECT_TRUE(zt::IsChecked(::GetDlgItem(page, IDC_TARGET_4)));
            EXPECT_EQ(CurSel(::GetDlgItem(page, IDC_OUTPUTS_4)), 7);
            zt::ClickItem(page, IDC_TARGET_1);
            zt::PressCancel(sheet);
        });
        EXPECT_EQ(store.ZoUI_Joystick_DoModal(nullptr), IDCANCEL);
    }
    {
        zt::DialogDriver driver([](HWND sheet) {
            HWND page = zt::CurrentPage(sheet);
            EXPECT_TRUE(zt::IsChecked(::GetDlgItem(page, IDC_TARGET_4)));
            EXPECT_TRUE(zt::IsChecked(::GetDlgItem(page, IDC_MODE_JOYSTICK)));
            zt::PressOk(sheet);
        });
        EXPECT_EQ(store.ZoUI_Joystick_DoModal(nullptr), IDOK);
    }
    EXPECT_EQ(zt::ReadIni(), Section(1, {1, 4, 0, 7, 90}));
}

// A real Escape key, read by the sheet's own loop once the script has returned.
void PressEscape(HWND sheet) {
    ::SetForegroundWindow(sheet);
    zt::Pump(30);
    HWND focus = ::GetFocus();
    ASSERT_TRUE(focus == sheet || ::IsChild(sheet, focus)) << "the sheet does not have the keyboard";
    zt::QueueKey(VK_ESCAPE);
}

// Without any device the sheet has no page, and it must still end every way a sheet ends.
struct EndCase {
    const char* name;
    void (*end)(HWND sheet);
    int result;
};

ZT_CASE_NAMED(EndCase)

class EmptySheet : public DeviceSheet, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EmptySheet, EndsAndWritesNothing) {
    zt::SetPresentDevices({});
    const std::string file = Section(1, {1, 3, 0, 9, 5});
    zt::WriteIni(file);
    int result = zt::RunDeviceSheet([&](HWND sheet) {
        EXPECT_TRUE(zt::TabTexts(sheet).empty());
        EXPECT_EQ(zt::CurrentPage(sheet), nullptr);
        GetParam().end(sheet);
    });
    EXPECT_EQ(result, GetParam().result);
    EXPECT_EQ(zt::ReadIni(), file);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EmptySheet,
    ::testing::Values(
        EndCase{"Ok", [](HWND s) { zt::PressOk(s); }, IDOK},
        EndCase{"Cancel", [](HWND s) { zt::PressCancel(s); }, IDCANCEL},
        EndCase{"CloseBox", [](HWND s) { ::PostMessageA(s, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
        EndCase{"EscapeKey", &PressEscape, IDCANCEL},
        EndCase{"PressButtonOk", [](HWND s) { ::PostMessageA(s, PSM_PRESSBUTTON, PSBTN_OK, 0); }, IDOK}),
    [](const ::testing::TestParamInfo<EndCase>& i) { return std::string(i.param.name); });

TEST_F(DeviceSheet, SheetWithPagesEndsByCloseBoxEscapeAndPressButton) {
    zt::SetPresentDevices({1});
    zt::WriteIni(Section(1, {1, 1, 1, 0, 60}));
    EXPECT_EQ(zt::RunDeviceSheet([](HWND s) { ::PostMessageA(s, WM_SYSCOMMAND, SC_CLOSE, 0); }), IDCANCEL);
    EXPECT_EQ(zt::RunDeviceSheet([](HWND s) {
                  zt::ClickItem(zt::CurrentPage(s), IDC_TARGET_3);
                  PressEscape(s);
              }),
              IDCANCEL);
    EXPECT_EQ(zt::ReadIni(), Section(1, {1, 1, 1, 0, 60}));
    EXPECT_EQ(zt::RunDeviceSheet([](HWND s) {
                  zt::ClickItem(zt::CurrentPage(s), IDC_TARGET_2);
                  ::PostMessageA(s, PSM_PRESSBUTTON, PSBTN_OK, 0);
              }),
              IDOK);
    EXPECT_EQ(zt::ReadIni(), Section(1, {1, 2, 1, 0, 60}));
}

}  // namespace

namespace {

using zt::HostWindow;

TEST_F(DeviceSheet, OwnedByTheActiveWindowWhateverWindowIsPassed) {
    zt::SetPresentDevices({1});
    HostWindow host;
    HostWindow other;
    ::SetActiveWindow(host.hwnd);
    for (HWND passed : {static_cast<HWND>(nullptr), other.hwnd}) {
        int result = zt::RunDeviceSheet(
            [&](HWND sheet) {
                EXPECT_EQ(::GetWindow(sheet, GW_OWNER), host.hwnd);
                EXPECT_FALSE(zt::IsEnabled(host.hwnd)) << "the host's window waits for the sheet";
                EXPECT_TRUE(zt::IsEnabled(other.hwnd));
                zt::PressOk(sheet);
            },
            passed);
        EXPECT_EQ(result, IDOK);
        EXPECT_TRUE(zt::IsEnabled(host.hwnd));
        EXPECT_EQ(::GetActiveWindow(), host.hwnd);
    }
}

}  // namespace
