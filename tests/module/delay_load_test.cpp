// A load of the module binds KERNEL32 and the C run time only; the window system's libraries and
// the registry's are bound by the first member that needs them, and given back at the unload.
// A member that cannot bind them fails as it fails for any other want of resources, and the next
// call binds them after all. This program links neither the module nor the common controls: it
// loads the module by name and calls its members through their exports, as a mingw host does.
#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <cstring>

#include "ZOVazaRid_UI.h"
#include "support/files.h"
#include "support/import_patch.h"

namespace {

template <class Fn>
Fn Export(HMODULE dll, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(dll, name)));
}

using Member = void(__thiscall*)(void*);
using ReadData = int(__thiscall*)(void*, int, _JoystickSetting*, int*);
using DoModal = int(__thiscall*)(void*, HWND);
using SetCallBack = void(__thiscall*)(void*, VazaRidCallback*);
using Dialog = int(__thiscall*)(void*, const char*, HWND, int, char**);

bool Loaded(const char* dll) { return ::GetModuleHandleA(dll) != nullptr; }

// The module's own LoadLibraryA, refusing the common controls.
int g_refused = 0;
HMODULE WINAPI RefusingCommonControls(const char* name) {
    if (name && ::lstrcmpiA(name, "COMCTL32.dll") == 0) {
        ++g_refused;
        ::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return ::LoadLibraryA(name);
}

int g_replies = 0;
void WINAPI CountReply(const char*, int, char**) { ++g_replies; }

class DelayLoad : public ::testing::Test {
protected:
    void SetUp() override {
        zt::WriteIni("[ZoJoystick2]\r\nbMonopoly=1\r\nSelect=2\r\nWithZOKB=0\r\nVideoOut=1\r\nIdleTime=120\r\n");
        zt::SetPresentDevices({2});
        ASSERT_FALSE(Loaded("ZOVazaRid_UI.dll"));
        ASSERT_FALSE(Loaded("comctl32.dll")) << "this program must not load the common controls itself";
    }
    zt::CleanStore clean_;
};

TEST_F(DelayLoad, ALoadBindsNothingUntilAMemberNeedsItAndTheUnloadGivesItBack) {
    HMODULE dll = ::LoadLibraryA("ZOVazaRid_UI.dll");
    ASSERT_NE(dll, nullptr);
    EXPECT_FALSE(Loaded("comctl32.dll")) << "the load bound the common controls";
    auto construct = Export<Member>(dll, "_ZN14ZoKeyboardDataC1Ev");
    auto destroy = Export<Member>(dll, "_ZN14ZoKeyboardDataD1Ev");
    ASSERT_TRUE(construct && destroy);
    alignas(8) unsigned char keyboard[sizeof(ZoKeyboardData)];
    construct(keyboard);
    EXPECT_TRUE(Loaded("comctl32.dll")) << "the first member did not bind the module's imports";
    EXPECT_EQ(reinterpret_cast<ZoPtrArray*>(keyboard)->GetSize(), 8);
    destroy(keyboard);
    ASSERT_TRUE(::FreeLibrary(dll));
    EXPECT_FALSE(Loaded("ZOVazaRid_UI.dll"));
    EXPECT_FALSE(Loaded("comctl32.dll")) << "the unload kept the reference the binding took";
}

TEST_F(DelayLoad, AMemberThatCannotBindFailsCleanlyAndTheNextCallBinds) {
    HMODULE dll = ::LoadLibraryA("ZOVazaRid_UI.dll");
    ASSERT_NE(dll, nullptr);
    auto construct = Export<Member>(dll, "_ZN17ZoJoystickSettingC1Ev");
    auto destroy = Export<Member>(dll, "_ZN17ZoJoystickSettingD1Ev");
    auto read = Export<ReadData>(dll, "_ZN17ZoJoystickSetting22ZoUI_Joystick_ReadDataEiP16_JoystickSettingPi");
    auto modal = Export<DoModal>(dll, "_ZN17ZoJoystickSetting21ZoUI_Joystick_DoModalEP6HWND__");
    auto ui_construct = Export<Member>(dll, "_ZN11ZoVazaRidUIC1Ev");
    auto ui_destroy = Export<Member>(dll, "_ZN11ZoVazaRidUID1Ev");
    auto set_callback = Export<SetCallBack>(dll, "_ZN11ZoVazaRidUI16ZoUI_SetCallBackEPU7stdcallFvPKciPPcE");
    auto dialog = Export<Dialog>(dll, "_ZN11ZoVazaRidUI11ZoUI_DialogEPKcP6HWND__iPPc");
    auto kb_construct = Export<Member>(dll, "_ZN14ZoKeyboardDataC1Ev");
    auto kb_destroy = Export<Member>(dll, "_ZN14ZoKeyboardDataD1Ev");
    ASSERT_TRUE(construct && destroy && read && modal && ui_construct && ui_destroy && set_callback && dialog &&
                kb_construct && kb_destroy);

    alignas(8) unsigned char store[sizeof(ZoJoystickSetting)];
    alignas(8) unsigned char ui[sizeof(ZoVazaRidUI) + 1];
    alignas(8) unsigned char keyboard[sizeof(ZoKeyboardData)];
    {
        zt::ImportPatch patch(dll, "kernel32.dll", "LoadLibraryA", &RefusingCommonControls);
        ASSERT_TRUE(patch.patched());
        construct(store);
        _JoystickSetting r{7, 7, 7, 7, 7};
        int present = -1;
        EXPECT_EQ(read(store, 1, &r, &present), 0);
        EXPECT_EQ(present, -1);
        EXPECT_EQ(r.IdleTime, 7u) << "a refused read wrote the record";
        EXPECT_EQ(modal(store, nullptr), -1);

        kb_construct(keyboard);
        EXPECT_EQ(reinterpret_cast<ZoPtrArray*>(keyboard)->GetSize(), 0) << "an unread table must be empty";
        kb_destroy(keyboard);

        ui_construct(ui);
        set_callback(ui, &CountReply);
        char a[] = "1", b[] = "0", n[] = "A";
        char* args[] = {a, b, n, b, n, b, n, b};
        EXPECT_EQ(dialog(ui, "UI_DLG_VAZARID", nullptr, 8, args), 0);
        EXPECT_EQ(g_replies, 0);
        EXPECT_GE(g_refused, 4) << "each member should have tried to bind";
    }
    // The libraries are there again: the next call binds them and reads.
    _JoystickSetting r{};
    int present = -1;
    EXPECT_EQ(read(store, 1, &r, &present), 1);
    EXPECT_EQ(present, 1);
    EXPECT_EQ(r.IdleTime, 120u);
    EXPECT_TRUE(Loaded("comctl32.dll"));
    destroy(store);
    ui_destroy(ui);
    ASSERT_TRUE(::FreeLibrary(dll));
    EXPECT_FALSE(Loaded("comctl32.dll"));
}

}  // namespace
