// The hot-key dialog driven as a host drives it: requests in, the user's clicks on the real
// window, replies through the host's callback.
#include <windows.h>
#include <commctrl.h>

#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "support/checkbox_pixels.h"
#include "support/driver.h"
#include "support/guard_page.h"
#include "support/gui_objects.h"
#include "support/host_window.h"
#include "support/hotkey_host.h"
#include "support/import_patch.h"
#include "support/input.h"
#include "support/pixels.h"
#include "support/process_resources.h"
#include "support/resources.h"
#include "viewer_record.h"

namespace {

using zt::Request;
using zt::Row;

const char kName[] = "UI_DLG_VAZARID";
const std::string kLong(300, 'x');

std::vector<std::string> Strings(std::initializer_list<std::string> s) { return s; }

class HotKey : public ::testing::Test {
protected:
    void SetUp() override {
        ui.ZoUI_SetCallBack(&zt::RecordingCallback);
        zt::ClearReplies();
    }

    // Opens the dialog for `request` and runs `script` inside it; returns ZoUI_Dialog's result.
    int Open(char** args, const std::function<void(HWND)>& script, int count = 0) {
        zt::DialogDriver d(script);
        int r = ui.ZoUI_Dialog(kName, nullptr, count, args);
        EXPECT_TRUE(d.ran()) << "no dialog was shown";
        return r;
    }

    // The one reply of the last OK.
    std::vector<std::string> LastReply() {
        EXPECT_EQ(zt::Replies().size(), 1u);
        if (zt::Replies().empty()) return {};
        const zt::Reply& r = zt::Replies().back();
        EXPECT_EQ(r.count, static_cast<int>(r.entries.size()));
        return r.entries;
    }

    ZoVazaRidUI ui;
};

// --- request to reply ---------------------------------------------------------------------

struct RequestCase {
    const char* what;
    std::vector<std::optional<std::string>> request;
    int lock_shown;  // the lock switch
    std::vector<Row> rows;
    std::vector<std::string> reply;  // without "END_QUERY"
};

std::string Cut259() { return kLong.substr(0, 259); }

std::vector<RequestCase> RequestCases() {
    return {
        {"the example",
         {"1", "3", "Alarm", "0", "", "1", "Zoom", "1"},
         1,
         {{"Alarm", 1}, {"Zoom", 2}},
         Strings({"VAZARID_STATUS_SAVE", "1", "2", "Alarm", "0", "Zoom", "1"})},
        {"no entries", {"1", "0"}, 1, {}, Strings({"VAZARID_STATUS_SAVE", "1", "0"})},
        {"all names empty",
         {"0", "3", "", "1", "", "0", "", "5"},
         0,
         {},
         Strings({"VAZARID_STATUS_SAVE", "0", "0"})},
        {"marks 0, 5 and -1",
         {"1", "3", "A", "0", "B", "5", "C", "-1"},
         1,
         {{"A", 1}, {"B", 2}, {"C", 2}},
         Strings({"VAZARID_STATUS_SAVE", "1", "3", "A", "0", "B", "1", "C", "1"})},
        {"marks 254, 255 and 300",
         {"1", "3", "A", "254", "B", "255", "C", "300"},
         1,
         {{"A", 2}, {"B", 2}, {"C", 2}},
         Strings({"VAZARID_STATUS_SAVE", "1", "3", "A", "1", "B", "1", "C", "1"})},
        {"numbers as atoi reads them",
         {" +1x", "3abc", "A", "  7z", "B", "x9", "C", std::nullopt},
         1,
         {{"A", 2}, {"B", 1}, {"C", 1}},
         Strings({"VAZARID_STATUS_SAVE", "1", "3", "A", "1", "B", "0", "C", "0"})},
        {"null name hides its entry",
         {"1", "2", std::nullopt, "1", "B", "1"},
         1,
         {{"B", 2}},
         Strings({"VAZARID_STATUS_SAVE", "1", "1", "B", "1"})},
        {"lock switch 0 keeps the marks",
         {"0", "2", "A", "1", "B", "0"},
         0,
         {{"A", 2}, {"B", 1}},
         Strings({"VAZARID_STATUS_SAVE", "0", "2", "A", "1", "B", "0"})},
        {"lock 2, the check box's third state, shows on and comes back",
         {"2", "1", "A", "1"},
         1,
         {{"A", 2}},
         Strings({"VAZARID_STATUS_SAVE", "2", "1", "A", "1"})},
        {"lock outside 0..2 reads as 0",
         {"7", "1", "A", "1"},
         0,
         {{"A", 2}},
         Strings({"VAZARID_STATUS_SAVE", "0", "1", "A", "1"})},
        {"negative lock reads as 0",
         {"-1", "1", "A", "0"},
         0,
         {{"A", 1}},
         Strings({"VAZARID_STATUS_SAVE", "0", "1", "A", "0"})},
        {"negative count shows nothing",
         {"1", "-4", "A", "1"},
         1,
         {},
         Strings({"VAZARID_STATUS_SAVE", "1", "0"})},
        {"names cut to 259 characters",
         {"1", "3", kLong, "1", kLong.substr(0, 259), "0", kLong.substr(0, 260), "1"},
         1,
         {{kLong.substr(0, 300), 2}, {Cut259(), 1}, {kLong.substr(0, 260), 2}},
         Strings({"VAZARID_STATUS_SAVE", "1", "3", Cut259(), "1", Cut259(), "0", Cut259(), "1"})},
        {"German text",
         {"1", "1",
          "Schlie\xDF"
          "en \xC4nderung",
          "0"},
         1,
         {{"Schlie\xDF"
           "en \xC4nderung",
           1}},
         Strings({"VAZARID_STATUS_SAVE", "1", "1",
                  "Schlie\xDF"
                  "en \xC4nderung",
                  "0"})},
    };
}

TEST_F(HotKey, RequestsGiveTheRowsAndRepliesAfterOk) {
    for (const RequestCase& c : RequestCases()) {
        SCOPED_TRACE(c.what);
        zt::ClearReplies();
        std::vector<std::optional<std::string>> texts = c.request;
        std::vector<char*> args;
        for (auto& t : texts) args.push_back(t ? &(*t)[0] : nullptr);
        bool enabled = false;
        int lock = -1;
        std::vector<Row> rows;
        // The count argument is wrong on purpose: the vector's own count rules.
        int r = Open(
            args.data(),
            [&](HWND dlg) {
                rows = zt::RowsOf(zt::ListOf(dlg));
                enabled = ::IsWindowEnabled(zt::ListOf(dlg)) != FALSE;
                lock = static_cast<int>(::IsDlgButtonChecked(dlg, IDC_HOTKEY_LOCK));
                zt::ClickOk(dlg);
            },
            99);
        EXPECT_EQ(r, 1);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(lock, c.lock_shown);
        EXPECT_EQ(enabled, c.lock_shown != 0);
        std::vector<std::string> expected = c.reply;
        expected.push_back("END_QUERY");
        EXPECT_EQ(LastReply(), expected);
    }
}

TEST_F(HotKey, CallbackGetsTheModulesOwnNameAndAFreshBlock) {
    char host_copy[sizeof kName];
    std::memcpy(host_copy, kName, sizeof kName);
    Request req{"1", "1", "A", "1"};
    zt::DialogDriver d([](HWND dlg) { zt::ClickOk(dlg); });
    EXPECT_EQ(ui.ZoUI_Dialog(host_copy, nullptr, req.size(), req.args()), 1);
    ASSERT_EQ(zt::Replies().size(), 1u);
    const zt::Reply& r = zt::Replies()[0];
    EXPECT_STREQ(r.name_pointer, kName);
    EXPECT_NE(r.name_pointer, static_cast<const char*>(host_copy));
    EXPECT_EQ(r.count, 6);
}

// A host that opens the dialog again from inside its callback, then goes on reading the reply
// it was given: those strings must still be the ones of the first OK.
struct NestedHost {
    ZoVazaRidUI* ui = nullptr;
    int calls = 0;
    int nested_result = -1;
    std::vector<std::string> before, after, inner;
};
NestedHost g_nested;

void __stdcall NestingCallback(const char*, int count, char** entries) {
    NestedHost& h = g_nested;
    if (h.calls++ > 0) {
        for (int i = 0; i < count; ++i) h.inner.push_back(entries[i]);
        return;
    }
    for (int i = 0; i < count; ++i) h.before.push_back(entries[i]);
    Request again{"0", "2", std::string(40, 'B'), "1", std::string(60, 'D'), "1"};
    zt::DialogDriver d([](HWND dlg) { zt::ClickOk(dlg); });
    h.nested_result = h.ui->ZoUI_Dialog(kName, nullptr, again.size(), again.args());
    for (int i = 0; i < count; ++i) h.after.push_back(entries[i]);
}

TEST_F(HotKey, AReplyStaysIntactWhileTheCallbackOpensTheDialogAgain) {
    g_nested = NestedHost();
    g_nested.ui = &ui;
    ui.ZoUI_SetCallBack(&NestingCallback);
    Request req{"1", "2", std::string(40, 'A'), "0", std::string(60, 'C'), "1"};
    EXPECT_EQ(Open(req.args(), [](HWND dlg) { zt::ClickOk(dlg); }), 1);
    EXPECT_EQ(g_nested.calls, 2);
    EXPECT_EQ(g_nested.nested_result, 1);
    const std::vector<std::string> outer = Strings(
        {"VAZARID_STATUS_SAVE", "1", "2", std::string(40, 'A'), "0", std::string(60, 'C'), "1", "END_QUERY"});
    EXPECT_EQ(g_nested.before, outer);
    EXPECT_EQ(g_nested.after, outer);
    EXPECT_EQ(g_nested.inner, Strings({"VAZARID_STATUS_SAVE", "0", "2", std::string(40, 'B'), "1",
                                       std::string(60, 'D'), "1", "END_QUERY"}));
}

TEST_F(HotKey, WrongNamesAreRefusedWithoutAWindow) {
    const char* names[] = {
        "ui_dlg_vazarid", "UI_DLG_VAZARIDX", "UI_DLG_VAZARID ", "UI_DLG_VAZARI", "UI_", "", "Ui_DLG_VAZARID",
        nullptr};
    Request req{"1", "1", "A", "1"};
    for (const char* name : names) {
        SCOPED_TRACE(name ? name : "(null)");
        bool shown = false;
        zt::DialogDriver d([&](HWND dlg) {
            shown = true;
            zt::ClickCancel(dlg);
        });
        EXPECT_EQ(ui.ZoUI_Dialog(name, nullptr, req.size(), req.args()), 0);
        zt::Pump(30);
        EXPECT_FALSE(shown);
        EXPECT_EQ(zt::FindThreadDialog(), nullptr);
    }
    EXPECT_TRUE(zt::Replies().empty());
}

TEST_F(HotKey, IsDialogAnswersTrueForAnyName) {
    EXPECT_TRUE(ui.ZoUI_IsDialog(kName));
    EXPECT_TRUE(ui.ZoUI_IsDialog("anything"));
    EXPECT_TRUE(ui.ZoUI_IsDialog(""));
    EXPECT_TRUE(ui.ZoUI_IsDialog(nullptr));
}

// The host's answer to a reply goes nowhere: no callback, no window, and the next dialog shows
// the last request's entries as they were.
TEST_F(HotKey, AnswerDoesNothingWhateverItGets) {
    Request req{"1", "2", "A", "1", "B", "0"};
    Open(req.args(), [](HWND dlg) { zt::ClickOk(dlg); });
    zt::ClearReplies();
    Request answer{"VAZARID_STATUS_SAVE", "0", "1", "Z", "1", "END_QUERY"};
    bool shown = false;
    {
        zt::DialogDriver d([&](HWND dlg) {
            shown = true;
            zt::ClickCancel(dlg);
        });
        ui.ZoUI_Answer(kName, answer.size(), answer.args());
        ui.ZoUI_Answer(nullptr, -1, nullptr);
        // Pointers that no read may follow: one would end this program.
        ui.ZoUI_Answer(reinterpret_cast<const char*>(8), 3, reinterpret_cast<char**>(16));
        zt::Pump(50);
    }
    EXPECT_FALSE(shown);
    EXPECT_EQ(zt::FindThreadDialog(), nullptr);
    EXPECT_TRUE(zt::Replies().empty());
    std::vector<Row> rows;
    int lock = -1;
    Open(nullptr, [&](HWND dlg) {
        rows = zt::RowsOf(zt::ListOf(dlg));
        lock = static_cast<int>(::IsDlgButtonChecked(dlg, IDC_HOTKEY_LOCK));
        zt::ClickOk(dlg);
    });
    EXPECT_EQ(rows, (std::vector<Row>{{"A", 2}, {"B", 1}}));
    EXPECT_EQ(lock, 1);
    EXPECT_EQ(LastReply(), Strings({"VAZARID_STATUS_SAVE", "1", "2", "A", "1", "B", "0", "END_QUERY"}));
}

TEST_F(HotKey, NullCallbackIsNotCalled) {
    ui.ZoUI_SetCallBack(nullptr);
    Request req{"1", "1", "A", "1"};
    EXPECT_EQ(Open(req.args(), [](HWND dlg) { zt::ClickOk(dlg); }), 1);
    ui.ZoUI_SetCallBack(&zt::RecordingCallback);
    EXPECT_EQ(Open(req.args(), [](HWND dlg) { zt::ClickOk(dlg); }), 1);
    EXPECT_EQ(LastReply().size(), 6u);
}

TEST_F(HotKey, CancelAndEscapeReturnOneWithoutCallback) {
    Request req{"1", "2", "A", "0", "B", "1"};
    EXPECT_EQ(Open(req.args(),
                   [](HWND dlg) {
                       zt::PostedClick(zt::ListOf(dlg), zt::CellPoint(zt::ListOf(dlg), 0, 0));
                       zt::ClickCancel(dlg);
                   }),
              1);
    EXPECT_EQ(Open(req.args(), [](HWND dlg) { ::PostMessageA(dlg, WM_SYSCOMMAND, SC_CLOSE, 0); }), 1);
    EXPECT_EQ(Open(req.args(),
                   [](HWND dlg) {
                       ::SetFocus(zt::ListOf(dlg));
                       ::SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
                   }),
              1);
    EXPECT_TRUE(zt::Replies().empty());
}

// Real keys in the list, through the dialog's own loop: Escape cancels, Enter confirms
// through the default button.
TEST_F(HotKey, EscapeAndEnterKeysEndTheDialogAsCancelAndOk) {
    Request req{"1", "1", "A", "0"};
    auto press = [](WORD vk) {
        return [vk](HWND dlg) {
            HWND list = zt::ListOf(dlg);
            zt::PostedClick(list, zt::CellPoint(list, 0, 0));
            ::SetForegroundWindow(dlg);
            ::SetFocus(list);
            zt::Pump(30);
            ASSERT_EQ(::GetFocus(), list);
            zt::QueueKey(vk);  // read by the dialog's own loop once this returns
        };
    };
    EXPECT_EQ(Open(req.args(), press(VK_ESCAPE)), 1);
    EXPECT_TRUE(zt::Replies().empty());
    EXPECT_EQ(Open(nullptr, press(VK_RETURN)), 1);
    // The mark clicked before Escape was kept with the entry; the one before Enter turned it back.
    EXPECT_EQ(LastReply(), Strings({"VAZARID_STATUS_SAVE", "1", "1", "A", "0", "END_QUERY"}));
}

TEST_F(HotKey, NullRequestShowsTheEntriesAsTheUserLeftThem) {
    // The hidden entry between A and C checks that a click is stored with the row's own entry.
    Request req{"1", "3", "A", "0", "", "1", "C", "0"};
    Open(req.args(), [](HWND dlg) {
        HWND list = zt::ListOf(dlg);
        zt::PostedClick(list, zt::CellPoint(list, 1, 0));
        zt::ClickItem(dlg, IDC_HOTKEY_LOCK);
        zt::ClickCancel(dlg);
    });
    std::vector<Row> rows;
    int lock = -1;
    bool enabled = true;
    Open(nullptr, [&](HWND dlg) {
        rows = zt::RowsOf(zt::ListOf(dlg));
        lock = static_cast<int>(::IsDlgButtonChecked(dlg, IDC_HOTKEY_LOCK));
        enabled = ::IsWindowEnabled(zt::ListOf(dlg)) != FALSE;
        zt::ClickOk(dlg);
    });
    EXPECT_EQ(rows, (std::vector<Row>{{"A", 1}, {"C", 2}}));
    EXPECT_EQ(lock, 0);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(LastReply(), Strings({"VAZARID_STATUS_SAVE", "0", "2", "A", "0", "C", "1", "END_QUERY"}));
}

TEST_F(HotKey, ACallFromInsideTheOpenDialogIsRefused) {
    Request outer{"1", "2", "A", "0", "B", "1"};
    Request inner{"0", "1", "Z", "1"};
    int nested = -1;
    std::vector<Row> rows;
    Open(outer.args(), [&](HWND dlg) {
        // The dialog object is in use: a host timer or message handler calling in again.
        nested = ui.ZoUI_Dialog(kName, nullptr, inner.size(), inner.args());
        rows = zt::RowsOf(zt::ListOf(dlg));
        zt::PostedClick(zt::ListOf(dlg), zt::CellPoint(zt::ListOf(dlg), 0, 0));
        zt::ClickOk(dlg);
    });
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(rows, (std::vector<Row>{{"A", 1}, {"B", 2}}));
    EXPECT_EQ(LastReply(), Strings({"VAZARID_STATUS_SAVE", "1", "2", "A", "1", "B", "1", "END_QUERY"}));
}

TEST_F(HotKey, OwnedByTheActiveWindowWhichWaitsForIt) {
    // The host passes a window, or none; either way the dialog belongs to the host's active
    // window, which takes no input until the dialog has closed.
    zt::HostWindow host;
    zt::HostWindow other;
    ::SetActiveWindow(host.hwnd);
    Request req{"1", "1", "A", "0"};
    for (HWND passed : {static_cast<HWND>(nullptr), other.hwnd}) {
        zt::DialogDriver d([&](HWND dlg) {
            EXPECT_EQ(::GetWindow(dlg, GW_OWNER), host.hwnd);
            EXPECT_FALSE(::IsWindowEnabled(host.hwnd));
            EXPECT_TRUE(::IsWindowEnabled(other.hwnd));
            zt::ClickOk(dlg);
        });
        EXPECT_EQ(ui.ZoUI_Dialog(kName, passed, req.size(), req.args()), 1);
        EXPECT_TRUE(d.ran());
        EXPECT_TRUE(::IsWindowEnabled(host.hwnd));
        ::SetActiveWindow(host.hwnd);
    }
}

TEST_F(HotKey, ASecondRequestReplacesTheFirst) {
    Request first{"1", "3", "A", "1", "B", "1", "C", "1"};
    Request second{"0", "1", "Z", "0"};
    Open(first.args(), [](HWND dlg) { zt::ClickOk(dlg); });
    zt::ClearReplies();
    std::vector<Row> rows;
    Open(second.args(), [&](HWND dlg) {
        rows = zt::RowsOf(zt::ListOf(dlg));
        zt::ClickOk(dlg);
    });
    EXPECT_EQ(rows, (std::vector<Row>{{"Z", 1}}));
    EXPECT_EQ(LastReply(), Strings({"VAZARID_STATUS_SAVE", "0", "1", "Z", "0", "END_QUERY"}));
}

// --- the list -------------------------------------------------------------------------------

TEST_F(HotKey, ClicksToggleOnlyInTheFirstColumnOfARow) {
    Request req{"1", "3", "A", "0", "B", "1", "C", "0"};
    Open(req.args(), [](HWND dlg) {
        HWND list = zt::ListOf(dlg);
        struct Step {
            const char* what;
            POINT at;
            std::vector<int> images;  // state images of rows A, B, C afterwards
        };
        RECT last = {};
        last.left = LVIR_BOUNDS;
        ::SendMessageA(list, LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&last));
        RECT client;
        ::GetClientRect(list, &client);
        const int right_of_columns = zt::ColumnWidth(list, 0) + zt::ColumnWidth(list, 1) + 4;
        const Step steps[] = {
            {"A, on the box", zt::CellPoint(list, 0, 0, 0.1), {2, 2, 1}},
            {"A again, away from the box", zt::CellPoint(list, 0, 0, 0.8), {1, 2, 1}},
            {"B, name column", zt::CellPoint(list, 1, 1), {1, 2, 1}},
            {"C, right of the columns", POINT{right_of_columns, zt::CellPoint(list, 2, 0).y}, {1, 2, 1}},
            {"below the last row", POINT{zt::ColumnWidth(list, 0) / 2, last.bottom + 10}, {1, 2, 1}},
            {"B, first column", zt::CellPoint(list, 1, 0), {1, 1, 1}},
            {"C, first column", zt::CellPoint(list, 2, 0), {1, 1, 2}},
        };
        ASSERT_LT(right_of_columns, client.right);
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            zt::PostedClick(list, s.at);
            EXPECT_EQ(zt::StateImage(list, 0), s.images[0]);
            EXPECT_EQ(zt::StateImage(list, 1), s.images[1]);
            EXPECT_EQ(zt::StateImage(list, 2), s.images[2]);
        }
        zt::ClickOk(dlg);
    });
    EXPECT_EQ(LastReply(),
              Strings({"VAZARID_STATUS_SAVE", "1", "3", "A", "0", "B", "0", "C", "1", "END_QUERY"}));
}

TEST_F(HotKey, SpaceBarChangesNoMark) {
    Request req{"1", "2", "A", "0", "B", "1"};
    Open(req.args(), [](HWND dlg) {
        HWND list = zt::ListOf(dlg);
        ::SetForegroundWindow(dlg);
        ::SetFocus(list);
        LVITEMA it = {};
        it.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        it.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageA(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&it));
        zt::Pump(30);
        ASSERT_EQ(::GetFocus(), list);
        zt::PressKey(VK_SPACE);
        zt::PressKey(VK_DOWN);
        zt::PressKey(VK_SPACE);
        EXPECT_EQ(zt::StateImage(list, 0), 1);
        EXPECT_EQ(zt::StateImage(list, 1), 2);
        // The keys did arrive: the selection moved down.
        EXPECT_EQ(::SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
        zt::ClickOk(dlg);
    });
    EXPECT_EQ(LastReply(), Strings({"VAZARID_STATUS_SAVE", "1", "2", "A", "0", "B", "1", "END_QUERY"}));
}

TEST_F(HotKey, LockSwitchEnablesTheListAndKeepsTheMarks) {
    Request req{"1", "2", "A", "0", "B", "1"};
    Open(req.args(), [](HWND dlg) {
        HWND list = zt::ListOf(dlg);
        EXPECT_TRUE(::IsWindowEnabled(list));
        zt::ClickItem(dlg, IDC_HOTKEY_LOCK);
        EXPECT_EQ(::IsDlgButtonChecked(dlg, IDC_HOTKEY_LOCK), 0u);
        EXPECT_FALSE(::IsWindowEnabled(list));
        zt::ClickItem(dlg, IDC_HOTKEY_LOCK);
        EXPECT_EQ(::IsDlgButtonChecked(dlg, IDC_HOTKEY_LOCK), 1u);
        EXPECT_TRUE(::IsWindowEnabled(list));
        EXPECT_EQ(zt::RowsOf(list), (std::vector<Row>{{"A", 1}, {"B", 2}}));
        zt::ClickItem(dlg, IDC_HOTKEY_LOCK);
        zt::ClickOk(dlg);
    });
    EXPECT_EQ(LastReply(), Strings({"VAZARID_STATUS_SAVE", "0", "2", "A", "0", "B", "1", "END_QUERY"}));
}

TEST_F(HotKey, ADisabledListTakesNoRealClicks) {
    Request req{"0", "1", "A", "0"};
    Open(req.args(), [](HWND dlg) {
        HWND list = zt::ListOf(dlg);
        ::SetForegroundWindow(dlg);
        zt::Pump(50);
        POINT cell = zt::CellPoint(list, 0, 0);
        POINT screen = zt::ClientToScreenPoint(list, cell.x, cell.y);
        zt::LeftClickAt(screen);
        zt::Pump(50);
        EXPECT_EQ(zt::StateImage(list, 0), 1) << "a click went through the disabled list";
        zt::ClickItem(dlg, IDC_HOTKEY_LOCK);
        // Moved off and back, so that the second click is not taken for a double click.
        zt::MoveMouse(zt::CentreOf(::GetDlgItem(dlg, IDCANCEL)));
        ::Sleep(::GetDoubleClickTime() + 50);
        zt::LeftClickAt(screen);
        zt::Pump(50);
        EXPECT_EQ(zt::StateImage(list, 0), 2) << "the same real click on the enabled list";
        zt::ClickOk(dlg);
    });
    EXPECT_EQ(LastReply(), Strings({"VAZARID_STATUS_SAVE", "1", "1", "A", "1", "END_QUERY"}));
}

TEST_F(HotKey, ColumnsHaveTheirTitlesAndWidths) {
    Request req{"1", "3", "Alarm", "0", "Zoom", "1", "Schwenk links", "1"};
    Open(req.args(), [](HWND dlg) {
        HWND list = zt::ListOf(dlg);
        RECT client;
        ::GetClientRect(list, &client);
        const int w = client.right - client.left;
        ASSERT_GT(w, 100);
        EXPECT_EQ(zt::HeaderCount(list), 3);
        EXPECT_EQ(zt::ColumnTitle(list, 0), "Sperren");
        EXPECT_EQ(zt::ColumnTitle(list, 1), "Hot-Key");
        EXPECT_EQ(zt::ColumnTitle(list, 2), "");
        EXPECT_EQ(zt::ColumnWidth(list, 0), static_cast<int>(static_cast<float>(w) * 0.4f));
        EXPECT_EQ(zt::ColumnWidth(list, 1), static_cast<int>(static_cast<float>(w) * 0.55f));
        EXPECT_EQ(zt::ColumnWidth(list, 2), 0);
        DWORD ex = static_cast<DWORD>(::SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
        EXPECT_TRUE(ex & LVS_EX_FULLROWSELECT);
        EXPECT_FALSE(ex & LVS_EX_CHECKBOXES);
        HIMAGELIST state =
            reinterpret_cast<HIMAGELIST>(::SendMessageA(list, LVM_GETIMAGELIST, LVSIL_STATE, 0));
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(::ImageList_GetImageCount(state), 2);
        EXPECT_EQ(zt::TextOf(dlg), "Hot-Key Einstellungen");
        zt::SaveScreenshot(dlg, "hotkey_dialog.bmp");
        zt::ClickOk(dlg);
    });
}

// A host that switched the runtime to its German locale, where the decimal mark is a comma:
// the width factors still read as 0.4 and 0.55.
TEST_F(HotKey, ColumnWidthsDoNotDependOnTheHostsLocale) {
    struct RestoreLocale {
        ~RestoreLocale() { std::setlocale(LC_ALL, "C"); }
    } restore;
    const char* german = std::setlocale(LC_ALL, "German_Germany.1252");
    ASSERT_NE(german, nullptr);
    ASSERT_EQ(std::atof("0,5"), 0.5) << "the locale has no decimal comma";
    Request req{"1", "1", "Alarm", "0"};
    int w = 0, widths[2] = {-1, -1};
    Open(req.args(), [&](HWND dlg) {
        HWND list = zt::ListOf(dlg);
        RECT client;
        ::GetClientRect(list, &client);
        w = client.right - client.left;
        widths[0] = zt::ColumnWidth(list, 0);
        widths[1] = zt::ColumnWidth(list, 1);
        zt::ClickOk(dlg);
    });
    ASSERT_GT(w, 100);
    EXPECT_EQ(widths[0], static_cast<int>(static_cast<float>(w) * 0.4f));
    EXPECT_EQ(widths[1], static_cast<int>(static_cast<float>(w) * 0.55f));
}

// The list's state images drawn over green: the check-box bitmap's two boxes, with its red left out.
TEST_F(HotKey, StateImagesAreTheCheckBoxesWithRedTransparent) {
    Request req{"1", "1", "A", "1"};
    Open(req.args(), [](HWND dlg) {
        HIMAGELIST images =
            reinterpret_cast<HIMAGELIST>(::SendMessageA(zt::ListOf(dlg), LVM_GETIMAGELIST, LVSIL_STATE, 0));
        ASSERT_NE(images, nullptr);
        int cx = 0, cy = 0;
        ::ImageList_GetIconSize(images, &cx, &cy);
        EXPECT_EQ(cx, 16);
        EXPECT_EQ(cy, 16);
        ASSERT_EQ(::ImageList_GetImageCount(images), 2);
        const COLORREF green = RGB(0, 255, 0);
        for (int image = 0; image < 2; ++image) {
            SCOPED_TRACE("image " + std::to_string(image));
            zt::Pixels drawn = zt::DrawnPixels(
                16, 16, green, [&](HDC dc) { ::ImageList_Draw(images, image, dc, 0, 0, ILD_TRANSPARENT); });
            zt::ExpectPixels(drawn, [&](int x, int y) {
                COLORREF want = zt::ExpectedCheckBoxPixel(image, x, y);
                return want == RGB(255, 0, 0) ? green : want;
            });
        }
        zt::ClickOk(dlg);
    });
}

// The list is destroyed after the dialog's own clean-up; by then it must hold no state images,
// or it would destroy the ones that the dialog's owner destroys.
WNDPROC g_list_proc = nullptr;
bool g_list_destroyed = false;
HIMAGELIST g_held_at_destroy = nullptr;

LRESULT CALLBACK WatchListDestroy(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCDESTROY) {
        g_list_destroyed = true;
        g_held_at_destroy = reinterpret_cast<HIMAGELIST>(
            ::CallWindowProcA(g_list_proc, hwnd, LVM_GETIMAGELIST, LVSIL_STATE, 0));
    }
    return ::CallWindowProcA(g_list_proc, hwnd, msg, wp, lp);
}

TEST_F(HotKey, TheListGivesItsStateImagesBackBeforeItIsDestroyed) {
    Request req{"1", "1", "A", "1"};
    HIMAGELIST held = nullptr;
    g_list_destroyed = false;
    g_held_at_destroy = nullptr;
    Open(req.args(), [&](HWND dlg) {
        HWND list = zt::ListOf(dlg);
        held = reinterpret_cast<HIMAGELIST>(::SendMessageA(list, LVM_GETIMAGELIST, LVSIL_STATE, 0));
        g_list_proc = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchListDestroy)));
        zt::ClickOk(dlg);
    });
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(g_list_destroyed);
    EXPECT_EQ(g_held_at_destroy, nullptr);
}

// --- the list as another program reads it ----------------------------------------------------

std::wstring Wide(const std::string& bytes) {
    if (bytes.empty()) return L"";
    std::wstring w(bytes.size(), L'\0');
    const int n = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), &w[0],
                                        static_cast<int>(w.size()));
    w.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return w;
}

// A request of `entries` hot keys, every seventh name empty; `rows` are the shown ones.
struct LongRequest {
    std::vector<std::string> texts;
    std::vector<char*> args;
    std::vector<Row> rows;

    explicit LongRequest(int entries) {
        texts = {"1", std::to_string(entries)};
        for (int k = 0; k < entries; ++k) {
            std::string name =
                k % 7 == 3 ? ""
                           : "Taste " + std::to_string(k) + std::string(static_cast<size_t>(k % 23), '-');
            const int mark = k % 5 == 0 ? 0 : k % 5 == 1 ? 7 : k % 2;
            texts.push_back(name);
            texts.push_back(std::to_string(mark));
            if (!name.empty()) rows.push_back({name, mark ? 2 : 1});
        }
        for (std::string& t : texts) args.push_back(&t[0]);
    }
};

TEST_F(HotKey, TenThousandRowsReadBackThroughTheListsOwnMessages) {
    LongRequest req(10000);
    std::vector<Row> clicked = req.rows;
    Open(req.args.data(), [&](HWND dlg) {
        HWND list = zt::ListOf(dlg);
        ASSERT_EQ(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), static_cast<LRESULT>(req.rows.size()));
        // A click on a row far down, once scrolled there, toggles that row's mark only.
        const int low = static_cast<int>(req.rows.size()) - 2;
        ::SendMessageA(list, LVM_ENSUREVISIBLE, low, FALSE);
        zt::Pump(20);
        zt::PostedClick(list, zt::CellPoint(list, low, 0));
        clicked[static_cast<size_t>(low)].state_image ^= 3;
        int wrong = 0;
        for (int r = 0; r < static_cast<int>(clicked.size()) && wrong < 5; ++r) {
            const Row& want = clicked[static_cast<size_t>(r)];
            SCOPED_TRACE("row " + std::to_string(r));
            const bool same = zt::ItemTextA(list, r, 1) == want.name &&
                              zt::ItemTextW(list, r, 1) == Wide(want.name) &&
                              zt::ItemTextA(list, r, 0).empty() && zt::ItemTextW(list, r, 2).empty() &&
                              zt::StateImage(list, r) == want.state_image;
            if (!same) {
                ++wrong;
                ADD_FAILURE() << "\"" << zt::ItemTextA(list, r, 1) << "\" with image "
                              << zt::StateImage(list, r) << ", expected \"" << want.name << "\" with image "
                              << want.state_image;
            }
        }
        zt::ClickOk(dlg);
    });
    std::vector<std::string> expected = Strings({"VAZARID_STATUS_SAVE", "1", std::to_string(clicked.size())});
    for (const Row& r : clicked) {
        expected.push_back(r.name);
        expected.push_back(r.state_image == 2 ? "1" : "0");
    }
    expected.push_back("END_QUERY");
    EXPECT_EQ(LastReply(), expected);
}

// The module keeps the last request; its room serves the next request only when that is not
// much smaller, so that what stays follows the last request.
TEST_F(HotKey, WhatTheModuleKeepsFollowsTheLastRequest) {
    LongRequest big(20000), small(10);
    auto open = [&](LongRequest& r) { Open(r.args.data(), [](HWND dlg) { zt::ClickCancel(dlg); }); };
    open(small);
    open(small);
    const size_t before = zt::HeapBytesInUse();
    open(big);
    const size_t with_big = zt::HeapBytesInUse();
    open(small);
    const size_t after = zt::HeapBytesInUse();
    EXPECT_GT(with_big, before + 300000) << "20,000 names are kept";
    EXPECT_LE(after, before + 2048) << "the big request's room was kept for a small one";
}

// The list is made as the platform makes it from the template: styles, place, font and tab
// order; that it keeps no rows of its own (LVS_OWNERDATA) is the module's choice on top.
INT_PTR CALLBACK PlainDialog(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

struct ListShape {
    DWORD style = 0, ex_style = 0;
    RECT at = {};
    std::vector<int> order;
    bool operator==(const ListShape& o) const {
        return style == o.style && ex_style == o.ex_style && ::EqualRect(&at, &o.at) && order == o.order;
    }
};

ListShape ShapeOf(HWND dlg) {
    ListShape s;
    HWND list = zt::ListOf(dlg);
    s.style = static_cast<DWORD>(::GetWindowLongA(list, GWL_STYLE)) & ~(WS_VISIBLE | WS_DISABLED);
    s.ex_style = static_cast<DWORD>(::GetWindowLongA(list, GWL_EXSTYLE));
    s.at = zt::WindowRect(list);
    ::MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&s.at), 2);
    for (HWND c = ::GetWindow(dlg, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
        s.order.push_back(::GetDlgCtrlID(c));
    return s;
}

TEST_F(HotKey, TheListIsMadeAsItsTemplateSaysWithoutRowsOfItsOwn) {
    HWND plain = ::CreateDialogParamW(zt::Module(), MAKEINTRESOURCEW(IDD_HOTKEY), nullptr, &PlainDialog, 0);
    ASSERT_NE(plain, nullptr);
    ListShape expected = ShapeOf(plain);
    const LRESULT plain_font = ::SendMessageA(zt::ListOf(plain), WM_GETFONT, 0, 0);
    ::DestroyWindow(plain);
    ASSERT_EQ(expected.style & LVS_OWNERDATA, 0u);
    expected.style |= LVS_OWNERDATA;
    Request req{"1", "1", "A", "0"};
    Open(req.args(), [&](HWND dlg) {
        EXPECT_TRUE(ShapeOf(dlg) == expected);
        EXPECT_EQ(::SendMessageA(zt::ListOf(dlg), WM_GETFONT, 0, 0) != 0, plain_font != 0);
        EXPECT_TRUE(::IsWindowUnicode(dlg));
        zt::ClickOk(dlg);
    });
}

// Names in the host's code page, in another one, and bytes that no character of the code page
// stands for: shown as the code page reads them, and returned as they came.
TEST_F(HotKey, NamesComeBackByteForByteWhateverTheCodePageShows) {
    const std::vector<std::string> names = {
        "Schlie\xDF"
        "en \xC4nderung \x80 \x84",  // code page 1252
        "\xCA\xE0\xEC\xE5\xF0\xE0 \xB9"
        "5",  // code page 1251: Kamera No 5
        "undefined \x81\x8D\x8F\x90\x9D in 1252",
        "undefined \x98 in 1251, \xFF\xFE",
    };
    std::vector<std::string> texts = {"1", std::to_string(names.size())};
    for (const std::string& n : names) {
        texts.push_back(n);
        texts.push_back("1");
    }
    std::vector<char*> args;
    for (std::string& t : texts) args.push_back(&t[0]);
    // What the code pages of the tests' two prefixes show of the first two names.
    const UINT acp = ::GetACP();
    ASSERT_TRUE(acp == 1252 || acp == 1251) << acp;
    const std::wstring shown = acp == 1252 ? L"Schlie\u00DFen \u00C4nderung \u20AC \u201E"
                                           : L"\u041A\u0430\u043C\u0435\u0440\u0430 \u2116"
                                             L"5";
    Open(args.data(), [&](HWND dlg) {
        HWND list = zt::ListOf(dlg);
        EXPECT_EQ(zt::ItemTextW(list, acp == 1252 ? 0 : 1, 1), shown);
        for (size_t r = 0; r < names.size(); ++r) {
            SCOPED_TRACE("name " + std::to_string(r));
            EXPECT_EQ(zt::ItemTextW(list, static_cast<int>(r), 1), Wide(names[r]));
        }
        zt::ClickOk(dlg);
    });
    std::vector<std::string> expected = Strings({"VAZARID_STATUS_SAVE", "1", std::to_string(names.size())});
    for (const std::string& n : names) {
        expected.push_back(n);
        expected.push_back("1");
    }
    expected.push_back("END_QUERY");
    EXPECT_EQ(LastReply(), expected);
}

// Names that end at the last byte of a page the next of which faults, of every length up to two
// words and a byte (the module reads them a word at a time), and a null one: rows and reply as
// the host sent them, and no read beyond a name.
TEST_F(HotKey, NamesThatEndAtAPageEndAreReadToTheirLastByte) {
    const std::string kNames = "Kamera-Eingang-Nord-Sued";
    const size_t longest = 2 * sizeof(void*) + 1;
    ASSERT_LE(longest, kNames.size());
    std::string lock = "1", count = std::to_string(longest + 2), ticked = "1";
    std::vector<char*> args = {&lock[0], &count[0]};
    std::vector<zt::GuardedPage> pages(longest + 1);
    std::vector<Row> rows;
    std::vector<std::string> expected = Strings({"VAZARID_STATUS_SAVE", "1", std::to_string(longest)});
    for (size_t n = 0; n <= longest; ++n) {
        ASSERT_TRUE(pages[n].ok());
        const std::string name = kNames.substr(0, n);
        args.push_back(pages[n].Place(name.c_str(), n + 1));
        args.push_back(&ticked[0]);
        if (n == 0) continue;  // an empty name gets no row
        rows.push_back({name, 2});
        expected.push_back(name);
        expected.push_back("1");
    }
    args.push_back(nullptr);
    args.push_back(&ticked[0]);
    expected.push_back("END_QUERY");
    std::vector<Row> shown;
    Open(args.data(), [&](HWND dlg) {
        shown = zt::RowsOf(zt::ListOf(dlg));
        zt::ClickOk(dlg);
    });
    EXPECT_EQ(shown, rows);
    EXPECT_EQ(LastReply(), expected);
}

// A dialog whose notifications the list sends in ANSI (its parent answers so) gets the same
// rows: the module answers the list in either character set.
WNDPROC g_dialog_proc = nullptr;
LRESULT CALLBACK AnsiNotifications(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NOTIFYFORMAT && lp == NF_QUERY) return NFR_ANSI;
    return ::CallWindowProcW(g_dialog_proc, hwnd, msg, wp, lp);
}

TEST_F(HotKey, RowsAreTheSameWhicheverCharacterSetTheListAsksIn) {
    const std::string german =
        "Schlie\xDF"
        "en \xC4nderung";
    Request req{"1", "3", "A", "0", german, "1", kLong, "1"};
    for (bool ansi : {false, true}) {
        SCOPED_TRACE(ansi ? "ANSI notifications" : "Unicode notifications");
        zt::ClearReplies();
        Open(ansi ? nullptr : req.args(), [&](HWND dlg) {
            HWND list = zt::ListOf(dlg);
            if (ansi) {
                g_dialog_proc = reinterpret_cast<WNDPROC>(
                    ::SetWindowLongPtrW(dlg, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AnsiNotifications)));
                ASSERT_EQ(::SendMessageW(list, WM_NOTIFYFORMAT, reinterpret_cast<WPARAM>(dlg), NF_REQUERY),
                          NFR_ANSI);
            }
            EXPECT_EQ(zt::ItemTextA(list, 1, 1), german);
            EXPECT_EQ(zt::ItemTextW(list, 1, 1), Wide(german));
            EXPECT_EQ(zt::ItemTextA(list, 2, 1), kLong);
            EXPECT_EQ(zt::ItemTextW(list, 2, 1), Wide(kLong));
            EXPECT_EQ(zt::ItemTextA(list, 0, 0), "");
            // The second opening shows the first one's click.
            EXPECT_EQ(zt::StateImage(list, 0), ansi ? 2 : 1);
            EXPECT_EQ(zt::StateImage(list, 1), 2);
            // A buffer too small for the name gets its beginning, terminated.
            char small[6];
            LVITEMA it = {};
            it.iSubItem = 1;
            it.pszText = small;
            it.cchTextMax = sizeof small;
            ::SendMessageA(list, LVM_GETITEMTEXTA, 2, reinterpret_cast<LPARAM>(&it));
            EXPECT_EQ(std::string(it.pszText, ::strnlen(it.pszText, sizeof small)), kLong.substr(0, 5));
            zt::PostedClick(list, zt::CellPoint(list, 0, 0));
            EXPECT_EQ(zt::StateImage(list, 0), ansi ? 1 : 2);
            zt::ClickOk(dlg);
        });
        EXPECT_EQ(LastReply(), Strings({"VAZARID_STATUS_SAVE", "1", "3", "A", ansi ? "0" : "1", german, "1",
                                        Cut259(), "1", "END_QUERY"}));
    }
}

// A list that cannot take its rows ends the dialog without a reply, as running out of memory
// does: the host gets the whole list or nothing, and the request is kept as it was.
using SendMessageFn = LRESULT(WINAPI*)(HWND, UINT, WPARAM, LPARAM);
SendMessageFn g_send_a = nullptr, g_send_w = nullptr;
int g_refusal = 0;  // 1: the list refuses the count; 2: it takes one row fewer

LRESULT Refusing(SendMessageFn send, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == LVM_SETITEMCOUNT && g_refusal == 1) return FALSE;
    if (msg == LVM_SETITEMCOUNT && g_refusal == 2 && wp > 0) return send(hwnd, msg, wp - 1, lp);
    return send(hwnd, msg, wp, lp);
}
LRESULT WINAPI RefusingRowsA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return Refusing(g_send_a, hwnd, msg, wp, lp);
}
LRESULT WINAPI RefusingRowsW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return Refusing(g_send_w, hwnd, msg, wp, lp);
}

TEST_F(HotKey, AListThatCannotTakeItsRowsEndsWithoutAReply) {
    Request req{"1", "3", "A", "0", "B", "1", "C", "0"};
    Open(req.args(), [](HWND dlg) {
        zt::PostedClick(zt::ListOf(dlg), zt::CellPoint(zt::ListOf(dlg), 0, 0));
        zt::ClickCancel(dlg);
    });
    for (int refusal : {1, 2}) {
        SCOPED_TRACE(refusal == 1 ? "the count refused" : "one row fewer taken");
        // Whichever of the two the module sends its list messages with.
        zt::ImportPatch patch(zt::Module(), {{"user32.dll", "SendMessageA", &RefusingRowsA},
                                             {"user32.dll", "SendMessageW", &RefusingRowsW}});
        ASSERT_TRUE(patch.patched("SendMessageA") || patch.patched("SendMessageW"));
        g_send_a = patch.Original<SendMessageFn>("SendMessageA");
        g_send_w = patch.Original<SendMessageFn>("SendMessageW");
        g_refusal = refusal;
        bool shown = false;
        zt::DialogDriver d(
            [&](HWND dlg) {
                shown = true;
                zt::ClickOk(dlg);
            },
            2000);
        EXPECT_EQ(ui.ZoUI_Dialog(kName, nullptr, 0, nullptr), 1);
        zt::Pump(50);
        g_refusal = 0;
        EXPECT_FALSE(shown);
        EXPECT_EQ(zt::FindThreadDialog(), nullptr);
        EXPECT_TRUE(zt::Replies().empty());
    }
    std::vector<Row> rows;
    Open(nullptr, [&](HWND dlg) {
        rows = zt::RowsOf(zt::ListOf(dlg));
        zt::ClickOk(dlg);
    });
    EXPECT_EQ(rows, (std::vector<Row>{{"A", 2}, {"B", 2}, {"C", 1}}));
    EXPECT_EQ(LastReply(),
              Strings({"VAZARID_STATUS_SAVE", "1", "3", "A", "1", "B", "1", "C", "0", "END_QUERY"}));
}

// --- the viewer ----------------------------------------------------------------------------

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::vector<zt::ViewerStart> WaitForViewerStarts(size_t n) {
    std::vector<zt::ViewerStart> starts;
    for (int i = 0; i < 200 && (starts = zt::ReadViewerStarts()).size() < n; ++i) zt::Pump(50);
    zt::Pump(300);  // and no more than that
    return zt::ReadViewerStarts();
}

// Counts the module's own calls of GetModuleFileNameW while it lives.
class ModuleFileNameCounter {
public:
    ModuleFileNameCounter() : patch_(zt::Module(), "kernel32.dll", "GetModuleFileNameW", &Counting) {
        original_ = patch_.Original<Fn>("GetModuleFileNameW");
        calls_ = 0;
    }
    bool patched() const { return patch_.patched(); }
    int calls() const { return calls_; }

private:
    using Fn = DWORD(WINAPI*)(HMODULE, LPWSTR, DWORD);
    static DWORD WINAPI Counting(HMODULE module, LPWSTR buffer, DWORD size) {
        ++calls_;
        return original_(module, buffer, size);
    }

    zt::ImportPatch patch_;
    static Fn original_;
    static int calls_;
};
ModuleFileNameCounter::Fn ModuleFileNameCounter::original_ = nullptr;
int ModuleFileNameCounter::calls_ = 0;

TEST_F(HotKey, ViewerStartsBesideTheHostWithItsParametersEachTime) {
    zt::ClearViewerStarts();
    // The only test here that presses "Anzeigen": the module looks its host up once, now.
    ModuleFileNameCounter lookups;
    ASSERT_TRUE(lookups.patched());
    char exe[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string host = exe;
    const std::string expected = host.substr(0, host.rfind('\\')) + "\\Ostra.exe";
    // Started with no folder of its own, the viewer works in the host's current one: make that
    // a folder other than the viewer's.
    char previous[MAX_PATH] = {}, temp[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, previous);
    ::GetTempPathA(MAX_PATH, temp);
    ASSERT_TRUE(::SetCurrentDirectoryA(temp));
    char current[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, current);

    Request req{"1", "1", "A", "0"};
    std::vector<Row> rows;
    Open(req.args(), [&](HWND dlg) {
        zt::ClickItem(dlg, IDC_HOTKEY_VIEWER);
        zt::ClickItem(dlg, IDC_HOTKEY_VIEWER);
        // The dialog stays open and unchanged.
        EXPECT_TRUE(::IsWindowVisible(dlg));
        rows = zt::RowsOf(zt::ListOf(dlg));
        zt::ClickOk(dlg);
    });
    EXPECT_EQ(rows, (std::vector<Row>{{"A", 1}}));
    Open(nullptr, [](HWND dlg) {
        zt::ClickItem(dlg, IDC_HOTKEY_VIEWER);
        zt::ClickCancel(dlg);
    });
    std::vector<zt::ViewerStart> starts = WaitForViewerStarts(3);
    ::SetCurrentDirectoryA(previous);
    EXPECT_EQ(lookups.calls(), 1) << "the host's path is looked up at the first press only";
    ASSERT_EQ(starts.size(), 3u);
    ASSERT_NE(Lower(current), Lower(host.substr(0, host.rfind('\\'))));
    for (const zt::ViewerStart& s : starts) {
        EXPECT_EQ(Lower(s.path), Lower(expected));
        EXPECT_EQ(s.parameters, "0,1,");
        EXPECT_EQ(s.show, SW_SHOW);
        EXPECT_EQ(Lower(s.directory), Lower(current));
    }
    zt::ClearViewerStarts();
}

// Each opening with a long list and an OK, reply and all, gives back the memory it took.
TEST_F(HotKey, RepeatedOpeningsLeakNoMemory) {
    std::vector<std::optional<std::string>> texts = {"1", "200"};
    for (int k = 0; k < 200; ++k) {
        texts.push_back("Hot-Key " + std::to_string(k) + std::string(static_cast<size_t>(k % 40), 'x'));
        texts.push_back(std::to_string(k % 2));
    }
    std::vector<char*> args;
    for (auto& t : texts) args.push_back(&(*t)[0]);
    auto once = [&] {
        Open(args.data(), [](HWND dlg) {
            HWND list = zt::ListOf(dlg);
            zt::PostedClick(list, zt::CellPoint(list, 0, 0));
            zt::ClickOk(dlg);
        });
        zt::ClearReplies();
    };
    for (int i = 0; i < 3; ++i) once();
    const size_t before = zt::HeapBytesInUse();
    for (int i = 0; i < 20; ++i) once();
    const size_t after = zt::HeapBytesInUse();
    EXPECT_LE(after, before + 2048) << "heap bytes in use grew from " << before << " over 20 openings";
}

TEST_F(HotKey, RepeatedOpeningsLeakNoWindowObjects) {
    Request req{"1", "3", "A", "0", "B", "1", "C", "0"};
    zt::ExpectNoGuiObjectsLeak([&] { Open(req.args(), [](HWND dlg) { zt::ClickOk(dlg); }); }, 20);
}

}  // namespace
