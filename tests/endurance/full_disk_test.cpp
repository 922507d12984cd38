// RukFKey.ini on a full disk, as a video recorder's system disk often is: a save that makes the
// file grow past a page must not leave it cut (the host's sections after the device's gone) and
// report IDOK. full_disk.sh links the prefix's file onto a small tmpfs and names it here; run
// without it, the cases skip.
#include <windows.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "resource.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/host_window.h"
#include "support/message_box.h"
#include "support/other_program.h"
#include "support/records.h"
#include "support/sheet.h"

namespace {

// Device 2's section first, with one key, then the host's own sections: just under a page, so
// that the five keys of the save need a second one.
std::string FileBefore() {
    const std::string tail = "[ZoFunctionKey]\r\nZO_F1=3,4,5\r\n";
    std::string s = "[ZoJoystick2]\r\nbMonopoly=0\r\n[Host]\r\n";
    for (int i = 0; s.size() + tail.size() < 3950; ++i)
        s += "Camera" + std::to_string(i) + "=Eingang " + std::to_string(i) + "\r\n";
    // 4070 bytes in all: the third of the four new keys no longer fits the page.
    s += "Note=" + std::string(4070 - 7 - s.size() - tail.size(), 'x') + "\r\n";
    return s + tail;
}

std::string Saved(const std::string& before) {
    const std::string head = "[ZoJoystick2]\r\nbMonopoly=0\r\n";
    return "[ZoJoystick2]\r\nbMonopoly=1\r\nSelect=1\r\nWithZOKB=1\r\nVideoOut=0\r\nIdleTime=60\r\n" +
           before.substr(head.size());
}

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("ZO_FULL_DISK");
        if (dir == nullptr) GTEST_SKIP() << "run by full_disk.sh, which puts RukFKey.ini on a small tmpfs";
        filler_ = std::string(dir) + "\\filler";
        zt::SetPresentDevices({2});
        zt::WriteIni(before_);
        zt::FlushIni();
        ASSERT_EQ(zt::ReadIni(), before_);
        // Everything else the disk holds goes to a filler, until not one byte more fits.
        HANDLE f = ::CreateFileA(filler_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(f, INVALID_HANDLE_VALUE);
        static char chunk[4096];
        for (DWORD size : {4096u, 512u, 1u}) {
            DWORD written = size;
            while (written == size && ::WriteFile(f, chunk, size, &written, nullptr)) {}
        }
        ::CloseHandle(f);
        ULARGE_INTEGER free = {};
        ASSERT_TRUE(::GetDiskFreeSpaceExA((std::string(dir) + "\\").c_str(), &free, nullptr, nullptr));
        ASSERT_EQ(free.QuadPart, 0u) << "the disk is not full";
    }
    void TearDown() override {
        if (!filler_.empty()) ::DeleteFileA(filler_.c_str());
        zt::ClearPorts();
    }

    // The operator makes device 2 a dedicated monitor and presses OK; `answers` go to the
    // messages, and before answer `freeSpace` the filler is deleted.
    int Save(ZoJoystickSetting& store, std::vector<int> answers, size_t freeSpace) {
        return zt::RunDeviceSheet(
            store,
            [](HWND sheet) {
                zt::ClickItem(zt::CurrentPage(sheet), IDC_DEDICATED);
                zt::PressOk(sheet);
            },
            std::move(answers),
            [&](size_t i) {
                if (i == freeSpace) ::DeleteFileA(filler_.c_str());
            },
            seen_);
    }

    const std::string before_ = FileBefore();
    std::string filler_;
    std::vector<zt::MessageAnswerer::Seen> seen_;
    zt::HostWindow host_;
};

TEST_F(FullDisk, CancelLeavesTheFileByteForByte) {
    ZoJoystickSetting store;
    EXPECT_EQ(Save(store, {IDCANCEL}, 99), IDCANCEL);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_NE(seen_[0].text.find(u8"nicht gespeichert werden. Die Datei ist unver\u00e4ndert"),
              std::string::npos)
        << seen_[0].text;
    EXPECT_NE(seen_[0].text.find("(Fehler 112)"), std::string::npos) << "a full disk: " << seen_[0].text;
    EXPECT_EQ(seen_[0].owner, host_.hwnd);
    EXPECT_EQ(*store.m_pSetting[1], (_JoystickSetting{0, 1, 0, 1, 60}));
    zt::FlushIni();
    EXPECT_EQ(zt::ReadIni(), before_);
}

// A scanner reads the file with full sharing meanwhile, as the platform's writer allows: the undo
// gets in all the same.
TEST_F(FullDisk, CancelWithAReaderHoldingTheFileLeavesItByteForByte) {
    ZoJoystickSetting store;
    zt::FileHolder scanner;
    ASSERT_TRUE(scanner.Hold(GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE));
    EXPECT_EQ(Save(store, {IDCANCEL}, 99), IDCANCEL);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_NE(seen_[0].text.find(u8"nicht gespeichert werden. Die Datei ist unver\u00e4ndert"),
              std::string::npos)
        << seen_[0].text;
    EXPECT_EQ(zt::ReadIni(), before_) << "with the scanner still reading";
}

TEST_F(FullDisk, RetryAfterFreeingSpaceSavesAndKeepsEveryOtherSection) {
    ZoJoystickSetting store;
    EXPECT_EQ(Save(store, {IDRETRY}, 0), IDOK);
    EXPECT_EQ(seen_.size(), 1u);
    EXPECT_EQ(*store.m_pSetting[1], (_JoystickSetting{1, 1, 0, 1, 60}));
    zt::FlushIni();
    EXPECT_EQ(zt::ReadIni(), Saved(before_));
}

}  // namespace
