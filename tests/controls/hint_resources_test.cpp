// The hint link's images as the module carries them: icon 325 and cursor 153, with their sizes,
// colour depth and the hand's hot spot.
#include <windows.h>

#include <cstring>

#include <gtest/gtest.h>

#include "resource.h"
#include "support/resources.h"

namespace {

SIZE BitmapSize(HBITMAP bmp) {
    BITMAP b = {};
    ::GetObjectA(bmp, sizeof b, &b);
    return SIZE{b.bmWidth, b.bmHeight};
}

// The one image entry of a group icon or group cursor resource (GRPICONDIRENTRY).
#pragma pack(push, 2)
struct GroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bits;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

bool GroupEntryOf(int id, LPCSTR type, GroupEntry& out) {
    HRSRC res = ::FindResourceA(zt::Module(), MAKEINTRESOURCEA(id), type);
    if (res == nullptr) return false;
    const BYTE* p = static_cast<const BYTE*>(::LockResource(::LoadResource(zt::Module(), res)));
    if (p == nullptr || ::SizeofResource(zt::Module(), res) < 6 + sizeof(GroupEntry)) return false;
    WORD count = 0;
    std::memcpy(&count, p + 4, 2);
    if (count != 1) return false;
    std::memcpy(&out, p + 6, sizeof out);
    return true;
}

TEST(HintImages, IconIsA32By32SixteenColourImage) {
    GroupEntry e = {};
    ASSERT_TRUE(GroupEntryOf(IDI_HINT, reinterpret_cast<LPCSTR>(RT_GROUP_ICON), e));
    EXPECT_EQ(e.width, 32);
    EXPECT_EQ(e.height, 32);
    EXPECT_EQ(e.bits, 4);
    HICON icon = ::LoadIconA(zt::Module(), MAKEINTRESOURCEA(IDI_HINT));
    ASSERT_NE(icon, nullptr);
    ICONINFO info = {};
    ASSERT_TRUE(::GetIconInfo(icon, &info));
    EXPECT_TRUE(info.fIcon);
    SIZE s = BitmapSize(info.hbmColor);
    EXPECT_EQ(s.cx, 32);
    EXPECT_EQ(s.cy, 32);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
}

TEST(HintImages, HandCursorIs32By32WithItsHotSpotAtTheFingertip) {
    ASSERT_NE(::FindResourceA(zt::Module(), MAKEINTRESOURCEA(IDC_HAND_CURSOR),
                              reinterpret_cast<LPCSTR>(RT_GROUP_CURSOR)),
              nullptr);
    HCURSOR hand = ::LoadCursorA(zt::Module(), MAKEINTRESOURCEA(IDC_HAND_CURSOR));
    ASSERT_NE(hand, nullptr);
    ICONINFO info = {};
    ASSERT_TRUE(::GetIconInfo(hand, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 12u);
    EXPECT_EQ(info.yHotspot, 5u);
    // A monochrome cursor: mask and image stacked in one bitmap of double height.
    SIZE s = BitmapSize(info.hbmColor ? info.hbmColor : info.hbmMask);
    EXPECT_EQ(s.cx, 32);
    EXPECT_EQ(s.cy, info.hbmColor ? 32 : 64);
    if (info.hbmColor) ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
}

}  // namespace
