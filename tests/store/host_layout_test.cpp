// A host that knows the classes only from the public header: it allocates the objects' storage
// itself, lets the module construct them in place, and reads the data members by their offsets:
// on x64 the record pointers are 8 bytes and the pointer array's counts INT_PTR, as the class
// library's 64-bit array has them, while the records and the present flags stay 32-bit ints.
#include <windows.h>

#include <cstring>
#include <new>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "support/arch.h"
#include "support/files.h"
#include "support/records.h"

namespace {

// Reads a T at a byte offset. Copying the bytes avoids alignment and aliasing trouble that a cast
// pointer could bring; T must be trivially copyable, as the pointers and ints used here are.
template <typename T>
T At(const unsigned char* base, size_t offset) {
    T v;
    std::memcpy(&v, base + offset, sizeof v);
    return v;
}

TEST(HostLayout, DeviceRecordsAndFlagsAtTheirOffsets) {
    zt::CleanStore clean;
    zt::WriteIni(zt::IniText(
        {"[ZoJoystick2]", "bMonopoly=1", "Select=3", "WithZOKB=0", "VideoOut=4", "IdleTime=120"}));
    zt::SetPresentDevices({2, 7});

    alignas(8) unsigned char storage[ZT_ARCH(64, 96)];
    std::memset(storage, 0xCD, sizeof storage);
    auto* s = new (storage) ZoJoystickSetting;
    const int expectedPresent[8] = {0, 1, 0, 0, 0, 0, 1, 0};
    for (int i = 0; i < 8; ++i) {
        const auto* record = At<const int*>(storage, sizeof(void*) * i);
        ASSERT_NE(record, nullptr);
        const int fields[5] = {record[0], record[1], record[2], record[3], record[4]};
        const int expected[5] = {i == 1, i == 1 ? 3 : 1, i == 1 ? 4 : 0, i == 1 ? 0 : 1, i == 1 ? 120 : 60};
        for (int f = 0; f < 5; ++f) EXPECT_EQ(fields[f], expected[f]) << "index " << i << " field " << f;
        EXPECT_EQ(At<int>(storage, ZT_ARCH(32, 64) + 4 * i), expectedPresent[i]) << "index " << i;
    }

    // The host's own record and flag, through the exported call.
    int mine[5] = {-1, -1, -1, -1, -1};
    int present = -1;
    ASSERT_EQ(s->ZoUI_Joystick_ReadData(1, reinterpret_cast<_JoystickSetting*>(mine), &present), 1);
    EXPECT_EQ(mine[0], 1);
    EXPECT_EQ(mine[1], 3);
    EXPECT_EQ(mine[2], 4);
    EXPECT_EQ(mine[3], 0);
    EXPECT_EQ(mine[4], 120);
    EXPECT_EQ(present, 1);
    s->~ZoJoystickSetting();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(At<const void*>(storage, sizeof(void*) * i), nullptr)
            << "the destructor clears pointer " << i;
    // A second destruction by a careless host then frees nothing twice.
    s->~ZoJoystickSetting();
}

TEST(HostLayout, FunctionKeyBlocksThroughThePointerArray) {
    zt::CleanStore clean;
    zt::WriteIni(zt::IniText({"[ZoFunctionKey]", "ZO_F1=3,4,5", "ZO_F2=10", "[ZoFunctionKey2]", "ZO_F1=7,8,9",
                              "[ZoFunctionKey3]", "ZO_F2=1,2,3"}));

    alignas(8) unsigned char storage[ZT_ARCH(20, 40)];
    std::memset(storage, 0xCD, sizeof storage);
    auto* d = new (storage) ZoKeyboardData;
    EXPECT_NE(At<void*>(storage, 0), nullptr) << "vtable pointer";
    void** data = At<void**>(storage, ZT_ARCH(4, 8));
    const INT_PTR size = At<INT_PTR>(storage, ZT_ARCH(8, 16));
    const INT_PTR capacity = At<INT_PTR>(storage, ZT_ARCH(12, 24));
    ASSERT_EQ(size, 8);
    ASSERT_NE(data, nullptr);
    EXPECT_GE(capacity, size);
    // The counts the class library's pointer array holds after eight appends from SetSize(0, -1):
    // room for 1, then 4 more twice.
    EXPECT_EQ(capacity, 9);
    EXPECT_EQ(At<INT_PTR>(storage, ZT_ARCH(16, 32)), 0) << "growth step";
    for (int s = 0; s < 8; ++s) {
        const int* block = static_cast<const int*>(data[s]);
        ASSERT_NE(block, nullptr);
        // First number of key k at k-1, second at 8+k-1, third at 16+k-1.
        const int key1[3] = {block[0], block[8], block[16]};
        const int key2[3] = {block[1], block[9], block[17]};
        const int want1[3] = {s == 1 ? 7 : 3, s == 1 ? 8 : 4, s == 1 ? 9 : 5};
        const int want2[3] = {s == 2 ? 1 : 10, s == 2 ? 2 : 0, s == 2 ? 3 : 0};
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(key1[n], want1[n]) << "set " << s + 1 << " key 1 number " << n + 1;
            EXPECT_EQ(key2[n], want2[n]) << "set " << s + 1 << " key 2 number " << n + 1;
        }
        for (int k = 2; k < 8; ++k)
            for (int n = 0; n < 3; ++n) EXPECT_EQ(block[8 * n + k], 0) << "set " << s + 1 << " key " << k + 1;
    }
    d->~ZoKeyboardData();
    EXPECT_EQ(At<INT_PTR>(storage, ZT_ARCH(8, 16)), 0) << "the destructor empties the array";
    EXPECT_EQ(At<void**>(storage, ZT_ARCH(4, 8)), nullptr);
}

}  // namespace
