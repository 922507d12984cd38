// Every allocation of every entry point made to fail in turn, k = 1, 2, ... until a run makes
// fewer than k: each run must end with a result the contract allows, hand the host a complete
// reply or none, leave RukFKey.ini untouched (and then not report IDOK) or saved completely, and
// give back every block once the host has destroyed its objects.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "support/driver.h"
#include "support/failing_heap.h"
#include "support/files.h"
#include "support/hotkey_host.h"
#include "support/sheet.h"

namespace {

// Runs `run` with the k-th allocation failing for k = 1, 2, ... and once with none failing
// first. `run` checks its own outcome; the sweep checks the count and that nothing is left.
void Sweep(const std::function<void(zt::FailingHeap&)>& run) {
    {
        zt::FailingHeap heap(0);
        ASSERT_TRUE(heap.hooked()) << "the module's heap imports could not be redirected";
        run(heap);
        ASSERT_GT(heap.allocations(), 0) << "the entry point allocates nothing: the sweep tests nothing";
        EXPECT_EQ(heap.live(), 0u) << "blocks left without any failure";
    }
    for (int k = 1;; ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k) + " fails");
        zt::FailingHeap heap(k);
        run(heap);
        EXPECT_EQ(heap.live(), 0u) << "blocks left after the failure";
        if (!heap.failed() || ::testing::Test::HasFailure()) {
            std::printf("swept %d allocations\n", k - 1);
            break;
        }
    }
}

const char kFile[] =
    "[ZoJoystick2]\r\nbMonopoly=1\r\nSelect=2\r\nWithZOKB=0\r\nVideoOut=1\r\nIdleTime=120\r\n"
    "[ZoJoystick5]\r\nbMonopoly=1\r\nSelect=3\r\nWithZOKB=0\r\nVideoOut=4\r\nIdleTime=45\r\n"
    "[ZoFunctionKey]\r\nZO_F1=3,4,5\r\nZO_F2=10\r\n[ZoFunctionKey2]\r\nZO_F1=7,8,9\r\n";

class AllocationFailure : public ::testing::Test {
protected:
    void SetUp() override {
        zt::WriteIni(kFile);
        zt::SetPresentDevices({2, 5});
    }
    zt::CleanStore clean_;
};

TEST_F(AllocationFailure, StoreReadsEveryDeviceOrHoldsNoRecords) {
    Sweep([](zt::FailingHeap& heap) {
        ZoJoystickSetting store;
        heap.StopFailing();
        const bool haveRecords = store.m_pSetting[0] != nullptr;
        for (int i = 0; i < 8; ++i) {
            // All eight records or none: a host never meets a null among real ones.
            EXPECT_EQ(store.m_pSetting[i] != nullptr, haveRecords) << "device " << i + 1;
            _JoystickSetting r = {};
            int present = -1;
            ASSERT_EQ(store.ZoUI_Joystick_ReadData(i, &r, &present), 1);
            EXPECT_EQ(present, i == 1 || i == 4 ? 1 : 0);
            if (i == 1) {
                EXPECT_EQ(r.IdleTime, 120u) << "device 2 is read as the file holds it";
            }
            if (i == 4) {
                EXPECT_EQ(r.IdleTime, 45u);
            }
        }
        if (haveRecords) {
            EXPECT_EQ(store.m_pSetting[4]->IdleTime, 45u);
        }
    });
}

TEST_F(AllocationFailure, FunctionKeyTableIsCompleteOrEmpty) {
    Sweep([](zt::FailingHeap&) {
        ZoKeyboardData table;
        const int n = table.m_FunctionKeySets.GetSize();
        ASSERT_TRUE(n == 8 || n == 0) << n << " sets";
        if (n == 0) {
            EXPECT_EQ(table.m_FunctionKeySets.m_pData, nullptr);
            return;
        }
        auto* set1 = static_cast<_FunctionKeySet*>(table.m_FunctionKeySets[0]);
        auto* set2 = static_cast<_FunctionKeySet*>(table.m_FunctionKeySets[1]);
        auto* set8 = static_cast<_FunctionKeySet*>(table.m_FunctionKeySets[7]);
        EXPECT_EQ(set1->Value1[0] * 100 + set1->Value2[0] * 10 + set1->Value3[0], 345);
        EXPECT_EQ(set1->Value1[1], 10);
        EXPECT_EQ(set2->Value1[0] * 100 + set2->Value2[0] * 10 + set2->Value3[0], 789);
        EXPECT_EQ(set8->Value1[0] * 100 + set8->Value2[0] * 10 + set8->Value3[0], 345);
    });
}

TEST_F(AllocationFailure, HotKeyDialogHandsTheWholeReplyOrNone) {
    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(&zt::RecordingCallback);
    const std::vector<std::string> expected = {
        "VAZARID_STATUS_SAVE", "1", "2", "Alarm", "1", "Zoom", "1", "END_QUERY"};
    Sweep([&](zt::FailingHeap& heap) {
        zt::ClearReplies();
        zt::Request request({"1", "3", "Alarm", "0", "", "1", "Zoom", "1"});
        zt::DialogDriver driver([](HWND dlg) {
            HWND list = zt::ListOf(dlg);
            zt::PostedClick(list, zt::CellPoint(list, 0, 0));
            zt::ClickOk(dlg);
        });
        const int result = ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, request.size(), request.args());
        EXPECT_TRUE(result == 0 || result == 1) << result;
        ASSERT_LE(zt::Replies().size(), 1u);
        if (!zt::Replies().empty()) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(zt::Replies()[0].count, 8);
            EXPECT_EQ(zt::Replies()[0].entries, expected);
        }
        // The module keeps the last request until the next one: an empty one gives it all back.
        heap.StopFailing();
        zt::Request empty({"0", "0"});
        zt::DialogDriver cancel([](HWND dlg) { zt::ClickCancel(dlg); });
        EXPECT_EQ(ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, empty.size(), empty.args()), 1);
    });
}

TEST_F(AllocationFailure, DeviceSheetSavesCompletelyOrLeavesTheFileAlone) {
    const std::string before = kFile;
    // Device 5 changes to the ZU-Dozozuva with the RO-ZO keyboard: its idle time goes back to 60.
    auto script = [](HWND sheet) {
        HWND page = zt::ShowTab(sheet, 1);
        zt::ClickItem(page, IDC_MODE_KEYBOARD);
        zt::PressOk(sheet);
    };
    std::string saved;
    {
        ZoJoystickSetting store;
        zt::DialogDriver driver(script);
        ASSERT_EQ(store.ZoUI_Joystick_DoModal(nullptr), IDOK);
        zt::FlushIni();
        saved = zt::ReadIni();
        ASSERT_NE(saved.find("WithZOKB=1\r\nVideoOut=4\r\nIdleTime=60"), std::string::npos) << saved;
    }
    Sweep([&](zt::FailingHeap&) {
        zt::WriteIni(before);
        int result;
        {
            ZoJoystickSetting store;
            zt::DialogDriver driver(script);
            result = store.ZoUI_Joystick_DoModal(nullptr);
        }
        EXPECT_TRUE(result == IDOK || result == IDCANCEL || result == -1) << result;
        zt::FlushIni();
        EXPECT_EQ(zt::ReadIni(), result == IDOK ? saved : before) << "result " << result;
    });
}

}  // namespace
