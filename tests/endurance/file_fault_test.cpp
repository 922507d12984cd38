// RukFKey.ini when it cannot be read or written: another program holds it without sharing, as
// the sheet opens or as its OK saves. The operator is told in the module's message and decides:
// Retry tries again, Cancel ends the call with IDCANCEL and leaves the file and the records as
// they were. IDOK means the confirmed records are on disk, and nothing else of the file is lost.
#include <windows.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "endurance/host_file.h"
#include "resource.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/held_file.h"
#include "support/host_window.h"
#include "support/message_box.h"
#include "support/records.h"
#include "support/sheet.h"

namespace {

const std::string kFile = zt::HostFile(0, 300);
const std::string kSaved = zt::HostFileWithKeyboard();
const _JoystickSetting kRead = {1, 3, 4, 0, 300};

std::string Utf8Path() { return zt::IniPath(); }  // the prefix's Windows folder is plain ASCII

// What every message must be: the module's own, German, Retry and Cancel, owned by the host's
// window, naming the file and the system's reason for a file held by another program.
void ExpectMessage(const zt::MessageAnswerer::Seen& m, HWND host, const char* says) {
    EXPECT_EQ(m.caption, u8"Ger\u00e4teeinstellungen");
    EXPECT_TRUE(m.retryAndCancel);
    EXPECT_EQ(m.owner, host);
    EXPECT_EQ(m.otherDialogs, 0) << "a sheet or page was shown with the message";
    EXPECT_NE(m.text.find(says), std::string::npos) << m.text;
    EXPECT_NE(m.text.find(u8"Datei: " + Utf8Path()), std::string::npos) << m.text;
    EXPECT_NE(m.text.find("(Fehler 32)"), std::string::npos) << "the sharing violation: " << m.text;
}

class FileFault : public ::testing::Test {
protected:
    void SetUp() override {
        zt::WriteIni(kFile);
        zt::SetPresentDevices({2});
    }
    zt::CleanStore clean_;
    zt::HostWindow host_;
    zt::HeldIni other_;
};

TEST_F(FileFault, HeldAtTheOpeningAsksBeforeAnyPageAndRetryReadsAgain) {
    ZoJoystickSetting store;
    other_.Hold();
    // The first Retry meets the file still held; the second comes after the other program let go.
    zt::MessageAnswerer answer({IDRETRY, IDRETRY}, [&](size_t i) {
        if (i == 1) other_.Release();
    });
    std::string idle;
    zt::DialogDriver driver([&](HWND sheet) {
        idle = zt::TextOf(::GetDlgItem(zt::CurrentPage(sheet), IDC_IDLE_EDIT));
        zt::PressOk(sheet);
    });
    const int result = store.ZoUI_Joystick_DoModal(nullptr);
    const auto& seen = answer.Finish();
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& m : seen) ExpectMessage(m, host_.hwnd, u8"k\u00f6nnen nicht gelesen werden");
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(idle, "300") << "the page shows the file's settings, read once it could be";
    EXPECT_EQ(*store.m_pSetting[1], kRead);
    zt::FlushIni();
    EXPECT_EQ(zt::ReadIni(), kFile);
}

TEST_F(FileFault, HeldAtTheOpeningAndCancelledLeavesRecordsAndFileAsTheyWere) {
    ZoJoystickSetting store;
    // The host's records before the call, whatever they hold.
    const _JoystickSetting mine = {2, 4, 7, 1, 45};
    *store.m_pSetting[1] = mine;
    store.m_bPresent[5] = 1;
    other_.Hold();
    zt::MessageAnswerer answer({IDCANCEL});
    zt::DialogDriver driver([](HWND sheet) { zt::PressOk(sheet); });
    const int result = store.ZoUI_Joystick_DoModal(nullptr);
    const auto& seen = answer.Finish();
    other_.Release();
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(seen.size(), 1u);
    ExpectMessage(seen[0], host_.hwnd, u8"k\u00f6nnen nicht gelesen werden");
    EXPECT_FALSE(driver.ran()) << "no sheet after Cancel";
    EXPECT_EQ(*store.m_pSetting[1], mine);
    EXPECT_EQ(store.m_bPresent[5], 1);
    EXPECT_EQ(store.m_bPresent[1], 1);
    zt::FlushIni();
    EXPECT_EQ(zt::ReadIni(), kFile);
}

// How another program holds the file when the save comes: with nobody, so that not even its
// bytes can be kept, or with readers only, so that every profile write is refused.
struct HoldCase {
    const char* name;
    DWORD access;
    DWORD share;
};

class FileHeldAtTheSave : public FileFault, public ::testing::WithParamInterface<HoldCase> {
protected:
    // The operator chooses the RO-ZO keyboard and presses OK; by then the other program holds the
    // file. `answers` go to the save's messages; the program lets go before answer `release`.
    int Save(ZoJoystickSetting& store, std::vector<int> answers, size_t release) {
        return zt::RunDeviceSheet(
            store,
            [&](HWND sheet) {
                zt::ClickItem(zt::CurrentPage(sheet), IDC_MODE_KEYBOARD);
                other_.Hold(GetParam().access, GetParam().share);
                zt::PressOk(sheet);
            },
            std::move(answers),
            [&](size_t i) {
                if (i == release) other_.Release();
            },
            seen_);
    }
    std::vector<zt::MessageAnswerer::Seen> seen_;
};

TEST_P(FileHeldAtTheSave, CancelLeavesTheFileAndTheRecordsAsBeforeTheSheet) {
    ZoJoystickSetting store;
    const int result = Save(store, {IDRETRY, IDCANCEL}, 99);
    other_.Release();
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(seen_.size(), 2u) << "Retry with the file still held asks again";
    for (const auto& m : seen_)
        ExpectMessage(m, host_.hwnd, u8"nicht gespeichert werden. Die Datei ist unver\u00e4ndert");
    EXPECT_EQ(*store.m_pSetting[1], kRead) << "the confirmed edit is neither on disk nor in effect";
    zt::FlushIni();
    EXPECT_EQ(zt::ReadIni(), kFile);
    // Nothing of the refused writes is left in the profile functions either.
    EXPECT_EQ(::GetPrivateProfileIntA("ZoJoystick2", "WithZOKB", -1, "RukFKey.ini"), 0);
}

TEST_P(FileHeldAtTheSave, RetryAfterReleaseSavesEverything) {
    ZoJoystickSetting store;
    EXPECT_EQ(Save(store, {IDRETRY}, 0), IDOK);
    ASSERT_EQ(seen_.size(), 1u);
    ExpectMessage(seen_[0], host_.hwnd, u8"nicht gespeichert werden");
    EXPECT_EQ(*store.m_pSetting[1], (_JoystickSetting{1, 3, 4, 1, 60}));
    zt::FlushIni();
    EXPECT_EQ(zt::ReadIni(), kSaved);
}

INSTANTIATE_TEST_SUITE_P(Holders, FileHeldAtTheSave,
                         ::testing::Values(HoldCase{"SharingNothing", GENERIC_READ | GENERIC_WRITE, 0},
                                           HoldCase{"SharingReadsOnly", GENERIC_READ, FILE_SHARE_READ}),
                         [](const ::testing::TestParamInfo<HoldCase>& i) {
                             return std::string(i.param.name);
                         });

// Files as editors and other programs leave them: the check after the save reads them as the
// profile functions do, so an OK saves over them without a message and keeps all they held.
struct OddFile {
    const char* name;
    std::string bytes;
    const char* tailKey = nullptr;  // a key of section "Tail" that must be kept too
};

std::string Utf16(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (char c : ascii) out += std::string(1, c) + '\0';
    return out;
}

class OddFileSave : public FileFault, public ::testing::WithParamInterface<OddFile> {};

TEST_P(OddFileSave, OkSavesWithoutAMessageAndKeepsEverything) {
    zt::WriteIni(GetParam().bytes);
    zt::MessageAnswerer answer({});
    zt::DialogDriver driver([](HWND sheet) {
        zt::ClickItem(zt::CurrentPage(sheet), IDC_MODE_KEYBOARD);
        zt::PressOk(sheet);
    });
    ZoJoystickSetting store;
    EXPECT_EQ(store.ZoUI_Joystick_DoModal(nullptr), IDOK);
    EXPECT_TRUE(answer.Finish().empty()) << answer.Finish()[0].text;
    zt::FlushIni();
    auto read = [](const char* section, const char* key) {
        char value[64] = {};
        ::GetPrivateProfileStringA(section, key, "(none)", value, sizeof value, "RukFKey.ini");
        return std::string(value);
    };
    EXPECT_EQ(read("ZoJoystick2", "WithZOKB"), "1");
    EXPECT_EQ(read("ZoJoystick2", "IdleTime"), "60");
    EXPECT_EQ(read("ZoJoystick2", "Select"), "3");
    EXPECT_EQ(read("Host", "Name"), "Zentrale");
    EXPECT_EQ(read("ZoFunctionKey", "ZO_F1"), "3,4,5");
    if (GetParam().tailKey) EXPECT_EQ(read("Tail", GetParam().tailKey), "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Files, OddFileSave,
    ::testing::Values(
        OddFile{
            "CommentsBlankLinesAndSpaces",
            "; written by hand\r\n\r\n[Host]\r\n  Name = Zentrale  \r\n\r\n[zojoystick2]\r\nbmonopoly=1\r\n"
            "Select = 3\r\nwithzokb=0\r\nVideoOut=4\r\nIdleTime=300\r\n; end of device 2\r\n\r\n"
            "[ZoFunctionKey]\r\nZO_F1=3,4,5"},
        OddFile{"LineFeedsOnlyAndNoLastLineEnd",
                "[Host]\nName=Zentrale\n[ZoJoystick2]\nbMonopoly=1\nSelect=3\nWithZOKB=0\nVideoOut=4\n"
                "IdleTime=300\n[ZoFunctionKey]\nZO_F1=3,4,5"},
        OddFile{"Utf16", Utf16(kFile)},
        OddFile{"CarriageReturnsOnly",
                "[Host]\rName=Zentrale\r[ZoJoystick2]\rbMonopoly=1\rSelect=3\rWithZOKB=0\rVideoOut=4\r"
                "IdleTime=300\r[ZoFunctionKey]\rZO_F1=3,4,5\r[Tail]\rNote=kept\r",
                "Note"},
        OddFile{"BlanksInsideTheDeviceHeader",
                "[Host]\r\nName=Zentrale\r\n[ ZoJoystick2 ]\r\nbMonopoly=1\r\nSelect=3\r\nWithZOKB=0\r\n"
                "VideoOut=4\r\nIdleTime=300\r\n[ZoFunctionKey]\r\nZO_F1=3,4,5\r\n"},
        OddFile{"BlankBeforeTheClosingBracket", std::string(kFile) + "[Tail ]\r\nNote=kept\r\n", "Note"},
        // Files that look tidy but hold what readings of the profile differ on.
        OddFile{"ASectionNameTwice", std::string(kFile) + "[host]\r\nName=Zweite\r\n[Tail]\r\nNote=kept\r\n",
                "Note"},
        OddFile{"QuotesALineWithoutValueAndAComment",
                std::string(kFile) + "[Tail]\r\nQuoted=\"a b\"\r\nFlag\r\n#note\r\nNote=kept\r\n", "Note"},
        OddFile{"LettersBeyondAsciiAndATab",
                std::string(kFile) + "[Tail]\r\nOrt=M\xFCnchen\r\nTab=\t1\r\nNote=kept\r\n", "Note"},
        OddFile{"ALongLine",
                std::string(kFile) + "[Tail]\r\nLong=" + std::string(3000, 'x') + "\r\nNote=kept\r\n",
                "Note"}),
    [](const ::testing::TestParamInfo<OddFile>& i) { return std::string(i.param.name); });

TEST_F(FileFault, AMissingFileReadsAsDefaultsAndIsMadeByOkWithoutAMessage) {
    zt::RemoveIni();
    zt::MessageAnswerer answer({});
    zt::DialogDriver driver([](HWND sheet) { zt::PressOk(sheet); });
    ZoJoystickSetting store;
    EXPECT_EQ(store.ZoUI_Joystick_DoModal(nullptr), IDOK);
    EXPECT_TRUE(answer.Finish().empty());
    zt::FlushIni();
    EXPECT_EQ(zt::ReadIni(),
              "[ZoJoystick2]\r\nbMonopoly=0\r\nSelect=1\r\nWithZOKB=1\r\nVideoOut=0\r\nIdleTime=60\r\n");
}

}  // namespace
