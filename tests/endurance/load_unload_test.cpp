// A host that loads the module when it opens its settings and frees it afterwards, thousands of
// times over its life: every cycle must give back what the load took. This program does not link
// the module; it loads it by name and reaches the store through its exports.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <vector>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "support/files.h"
#include "support/gui_objects.h"
#include "support/process_resources.h"

namespace {

// The store's members as a mingw host calls them: thiscall, the object first.
using Constructor = void(__thiscall*)(void*);
using Destructor = void(__thiscall*)(void*);
using ReadData = int(__thiscall*)(void*, int, void*, int*);
using DoModal = int(__thiscall*)(void*, HWND);

const char kConstructor[] = "_ZN17ZoJoystickSettingC1Ev";
const char kDestructor[] = "_ZN17ZoJoystickSettingD1Ev";

template <class F>
F Export(HMODULE dll, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(dll, name)));
}

struct Resources {
    DWORD tls;
    DWORD handles;
    size_t heap;
};

Resources Measure() { return {zt::FirstFreeTlsSlot(), zt::KernelHandlesInUse(), zt::HeapBytesInUse()}; }

// One load and unload; with `useStore`, a store is built, read and destroyed in between.
void Cycle(bool useStore) {
    HMODULE dll = ::LoadLibraryA("ZOVazaRid_UI.dll");
    ASSERT_NE(dll, nullptr);
    if (useStore) {
        auto construct = Export<Constructor>(dll, kConstructor);
        auto destroy = Export<Destructor>(dll, kDestructor);
        auto read =
            Export<ReadData>(dll, "_ZN17ZoJoystickSetting22ZoUI_Joystick_ReadDataEiP16_JoystickSettingPi");
        ASSERT_TRUE(construct && destroy && read);
        alignas(8) unsigned char store[sizeof(ZoJoystickSetting)];
        construct(store);
        int record[5] = {};
        int present = -1;
        EXPECT_EQ(read(store, 1, record, &present), 1);
        EXPECT_EQ(present, 1);
        EXPECT_EQ(record[4], 120u);
        destroy(store);
    }
    ASSERT_TRUE(::FreeLibrary(dll));
    ASSERT_EQ(::GetModuleHandleA("ZOVazaRid_UI.dll"), nullptr) << "the module stayed loaded";
}

// Cancels the sheet at the first tick of a timer, which comes only once its windows have painted.
void CALLBACK CancelSheet(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND sheet = ::GetActiveWindow();
    if (!sheet || !PropSheet_GetTabControl(sheet)) return;
    ::KillTimer(nullptr, timer);
    PropSheet_PressButton(sheet, PSBTN_CANCEL);
}

// The device sheet shown `sheets` times between one load and its unload. Returns the icons in
// use after each sheet.
std::vector<DWORD> SheetsInOneLoad(int sheets) {
    std::vector<DWORD> icons;
    HMODULE dll = ::LoadLibraryA("ZOVazaRid_UI.dll");
    EXPECT_NE(dll, nullptr);
    if (!dll) return icons;
    auto construct = Export<Constructor>(dll, kConstructor);
    auto destroy = Export<Destructor>(dll, kDestructor);
    auto doModal = Export<DoModal>(dll, "_ZN17ZoJoystickSetting21ZoUI_Joystick_DoModalEP6HWND__");
    EXPECT_TRUE(construct && destroy && doModal);
    if (construct && destroy && doModal) {
        alignas(8) unsigned char store[sizeof(ZoJoystickSetting)];
        construct(store);
        for (int i = 0; i < sheets; ++i) {
            const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &CancelSheet);
            EXPECT_EQ(doModal(store, nullptr), IDCANCEL);
            ::KillTimer(nullptr, timer);
            icons.push_back(zt::IconsInUse());
        }
        destroy(store);
    }
    EXPECT_TRUE(::FreeLibrary(dll));
    EXPECT_EQ(::GetModuleHandleA("ZOVazaRid_UI.dll"), nullptr) << "the module stayed loaded";
    return icons;
}

class LoadUnload : public ::testing::Test {
protected:
    void SetUp() override {
        // A host with windows has the common controls loaded already; without them every cycle
        // would load and free those too.
        ::InitCommonControls();
        zt::WriteIni(
            "[ZoJoystick2]\r\nbMonopoly=1\r\nSelect=2\r\nWithZOKB=0\r\nVideoOut=1\r\nIdleTime=120\r\n");
        zt::SetPresentDevices({2});
    }
    zt::CleanStore clean_;
};

TEST_F(LoadUnload, TwoThousandCyclesGiveBackTheTlsSlotHandlesAndHeap) {
    // The first cycles fill the platform's own caches (loader, profile and registry).
    for (int i = 0; i < 20; ++i) Cycle(i % 2 == 0);
    const Resources before = Measure();
    for (int i = 0; i < 2000; ++i) {
        Cycle(i % 10 == 0);
        if (HasFatalFailure()) return;
    }
    const Resources after = Measure();
    EXPECT_EQ(after.tls, before.tls) << "TLS slots were taken and not given back";
    EXPECT_EQ(after.handles, before.handles) << "handles were left open";
    // One byte per cycle would show as 2000.
    EXPECT_LT(after.heap, before.heap + 1000) << "heap bytes in use grew from " << before.heap;
}

// The hints' icon image, made at the first sheet, serves every later one and goes with the unload:
// a host that shows the sheet in each of many loads keeps no icon of the module's.
TEST_F(LoadUnload, TheSheetsIconImageIsMadeOnceAndGoesWithTheUnload) {
    SheetsInOneLoad(1);  // the platform's own first-use icons
    const DWORD before = zt::IconsInUse();
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        const std::vector<DWORD> icons = SheetsInOneLoad(3);
        ASSERT_EQ(icons.size(), 3u);
        EXPECT_GT(icons[0], before) << "the image is kept after the sheet";
        EXPECT_EQ(icons[1], icons[0]) << "a second sheet made another image";
        EXPECT_EQ(icons[2], icons[0]);
        EXPECT_EQ(zt::IconsInUse(), before) << "the unload left an icon";
    }
}

}  // namespace
