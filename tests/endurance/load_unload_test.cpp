// A host that loads the module when it opens its settings and frees it afterwards, thousands of
// times over its life: every cycle must give back what the load took. This program does not link
// the module; it loads it by name and reaches the store through its exports.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "support/files.h"
#include "support/process_resources.h"

namespace {

// The store's members as a mingw host calls them: thiscall, the object first.
using Constructor = void(__thiscall*)(void*);
using Destructor = void(__thiscall*)(void*);
using ReadData = int(__thiscall*)(void*, int, void*, int*);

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
        auto construct = reinterpret_cast<Constructor>(
            reinterpret_cast<void*>(::GetProcAddress(dll, "_ZN17ZoJoystickSettingC1Ev")));
        auto destroy = reinterpret_cast<Destructor>(
            reinterpret_cast<void*>(::GetProcAddress(dll, "_ZN17ZoJoystickSettingD1Ev")));
        auto read = reinterpret_cast<ReadData>(reinterpret_cast<void*>(
            ::GetProcAddress(dll, "_ZN17ZoJoystickSetting22ZoUI_Joystick_ReadDataEiP16_JoystickSettingPi")));
        ASSERT_TRUE(construct && destroy && read);
        alignas(8) unsigned char store[64];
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

}  // namespace
