// A module fresh in its process: nothing set, nothing requested yet.
#include <windows.h>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "support/driver.h"
#include "support/hotkey_host.h"

TEST(FreshModule, NoDialogBeforeACallbackAndNoEntriesBeforeARequest) {
    ZoVazaRidUI ui;
    zt::Request req{"1", "1", "A", "1"};
    {
        bool shown = false;
        zt::DialogDriver d([&](HWND dlg) {
            shown = true;
            zt::ClickCancel(dlg);
        });
        EXPECT_EQ(ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, req.size(), req.args()), 0);
        zt::Pump(50);
        EXPECT_FALSE(shown);
    }
    // Another instance shares the module's callback.
    ZoVazaRidUI other;
    other.ZoUI_SetCallBack(&zt::RecordingCallback);
    int rows = -1, lock = -1;
    bool enabled = true;
    zt::DialogDriver d([&](HWND dlg) {
        rows = static_cast<int>(zt::RowsOf(zt::ListOf(dlg)).size());
        lock = static_cast<int>(::IsDlgButtonChecked(dlg, IDC_HOTKEY_LOCK));
        enabled = ::IsWindowEnabled(zt::ListOf(dlg)) != FALSE;
        zt::ClickOk(dlg);
    });
    EXPECT_EQ(ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, 0, nullptr), 1);
    EXPECT_TRUE(d.ran());
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(lock, 0);
    EXPECT_FALSE(enabled);
    ASSERT_EQ(zt::Replies().size(), 1u);
    EXPECT_EQ(zt::Replies()[0].entries,
              (std::vector<std::string>{"VAZARID_STATUS_SAVE", "0", "0", "END_QUERY"}));
}
