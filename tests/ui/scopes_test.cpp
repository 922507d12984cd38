// The owners that give GDI objects back, on real device contexts and real fonts.
#include <windows.h>

#include <gtest/gtest.h>

#include "base/handle.h"
#include "ui/selected_object.h"

namespace {

HFONT MakeFont() {
    return ::CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
}

TEST(SelectedObject, SelectsBackWhatWasThere) {
    HDC dc = ::CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    const base::UniqueFont font(MakeFont());
    const HGDIOBJ before = ::GetCurrentObject(dc, OBJ_FONT);
    {
        ui::SelectedObject selected(dc, font.get());
        EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), font.get());
    }
    EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), before);
    ::DeleteDC(dc);
}

// A context that is gone cannot take the old object back: the owner says so, once.
TEST(SelectedObject, SaysWhenSelectingBackFailed) {
    HDC dc = ::CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    const base::UniqueFont font(MakeFont());
    ui::SelectedObject selected(dc, font.get());
    ::DeleteDC(dc);
    EXPECT_FALSE(selected.Restore());
    EXPECT_TRUE(selected.Restore());
}

TEST(SelectedObject, NothingToSelectBackWhenNothingWasSelected) {
    HDC dc = ::CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    const HGDIOBJ before = ::GetCurrentObject(dc, OBJ_FONT);
    ui::SelectedObject none(dc, nullptr);
    EXPECT_TRUE(none.Restore());
    EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), before);
    ::DeleteDC(dc);
}

// Taking the font already held again keeps it: it is neither deleted nor given up.
TEST(UniqueHandle, ResetWithTheFontHeldKeepsIt) {
    HFONT raw = MakeFont();
    base::UniqueFont font(raw);
    font.reset(raw);
    EXPECT_EQ(font.get(), raw);
    EXPECT_EQ(::GetObjectType(raw), static_cast<DWORD>(OBJ_FONT));
    font.reset();
    EXPECT_EQ(::GetObjectType(raw), 0u);
}

}  // namespace
