// Host names in a double-byte code page (932): the reply cuts a long name on a character, never
// between the two bytes of one, and the list shows the name whole. The same program runs in the
// main prefix (1252), where every byte is a character and the cut stays at 259 bytes.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "support/code_page.h"
#include "support/driver.h"
#include "support/hotkey_host.h"

namespace {

// Hiragana "a" in 932: lead byte 0x82, trail byte 0xA0.
const std::string kChar = "\x82\xA0";

TEST(DoubleByteNames, TheReplyCutsALongNameOnACharacterAndTheListShowsItWhole) {
    if (zt::ExpectedCodePage() != 0) ASSERT_EQ(::GetACP(), zt::ExpectedCodePage());
    const bool doubleByte = ::IsDBCSLeadByte(0x82) != FALSE;
    std::string name;
    for (int i = 0; i < 150; ++i) name += kChar;  // 300 bytes
    const std::string shortName = "A" + kChar;    // three bytes, fits
    // A name whose 259th byte is a lead byte, and one whose 259th byte ends a character.
    const std::string odd = "B" + name;
    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(&zt::RecordingCallback);
    zt::ClearReplies();
    zt::Request request({"1", "3", name, "1", odd, "0", shortName, "1"});
    std::wstring shown;
    zt::DialogDriver d([&](HWND dlg) {
        shown = zt::ItemTextW(zt::ListOf(dlg), 0, 1);
        zt::ClickOk(dlg);
    });
    ui.ZoUI_Dialog("UI_DLG_VAZARID", nullptr, request.size(), request.args());
    ASSERT_TRUE(d.ran());
    ASSERT_EQ(zt::Replies().size(), 1u);
    const auto& reply = zt::Replies()[0].entries;
    ASSERT_GE(reply.size(), 9u);
    // name, mark pairs after the status, the lock and the row count
    const std::string& first = reply[3];
    const std::string& second = reply[5];
    if (doubleByte) {
        EXPECT_EQ(first, name.substr(0, 258)) << "129 whole characters, no lone lead byte";
        EXPECT_EQ(second, odd.substr(0, 259)) << "'B' and 129 whole characters";
        EXPECT_GE(shown.size(), 129u);
        EXPECT_EQ(shown, std::wstring(shown.size(), L'\u3042')) << "whole characters only, none half";
    } else {
        EXPECT_EQ(first, name.substr(0, 259));
        EXPECT_EQ(second, odd.substr(0, 259));
    }
    EXPECT_EQ(reply[7], shortName);
    EXPECT_EQ(reply[4], "1");
    EXPECT_EQ(reply[6], "0");
    EXPECT_EQ(reply[8], "1");
}

}  // namespace
