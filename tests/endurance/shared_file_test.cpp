// RukFKey.ini as it lives on a workstation: other programs hold it open for a moment or for longer,
// the platform's writer cuts it on a full disk while reporting success, and a second host saves it
// at the same moment. Every result the module reports must be true, and no byte may be lost.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "endurance/host_file.h"
#include "resource.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/host_window.h"
#include "support/import_patch.h"
#include "support/message_box.h"
#include "support/other_program.h"
#include "support/records.h"
#include "support/resources.h"
#include "support/sheet.h"

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;

const std::string kFile = zt::HostFile(0, 120);
const std::string kSaved = zt::HostFileWithKeyboard();
const _JoystickSetting kFromFile = {1, 3, 4, 0, 120};
const _JoystickSetting kDefaults = {0, 1, 0, 1, 60};

class Store : public ZoJoystickSetting {
public:
    using ZoJoystickSetting::ZoUI_Joystick_SaveData_All;
};

const char kNotSaved[] = u8"nicht gespeichert werden. Die Datei ist unver\u00e4ndert";
const char kNotUndone[] = u8"konnte nicht auf ihren vorherigen Stand zur\u00fcckgesetzt werden";

class SharedFile : public ::testing::Test {
protected:
    void SetUp() override {
        zt::WriteIni(kFile);
        zt::SetPresentDevices({2});
    }

    // The operator chooses the RO-ZO keyboard for device 2 and presses OK; `answers` go to the
    // module's messages, and `before(i)` runs before answer i.
    int SaveKeyboardMode(ZoJoystickSetting& store, std::vector<int> answers,
                         std::function<void(size_t)> before = nullptr) {
        return zt::RunDeviceSheet(
            store,
            [](HWND sheet) {
                zt::ClickItem(zt::CurrentPage(sheet), IDC_MODE_KEYBOARD);
                zt::PressOk(sheet);
            },
            std::move(answers), std::move(before), seen_);
    }

    zt::CleanStore clean_;
    zt::HostWindow host_;
    std::vector<zt::MessageAnswerer::Seen> seen_;
};

// --- a file held at start-up ----------------------------------------------------------------------

TEST_F(SharedFile, HeldForAMomentAtStartUpGivesTheFilesRecords) {
    zt::FileHolder scanner;
    ASSERT_TRUE(scanner.Hold(kReadWrite, 0, 300));
    Store store;
    EXPECT_EQ(*store.m_pSetting[1], kFromFile);
    EXPECT_EQ(store.m_bPresent[1], 1);

    ASSERT_TRUE(scanner.Hold(kReadWrite, 0, 300));
    _JoystickSetting r = {};
    int present = 0;
    EXPECT_EQ(store.ZoUI_Joystick_ReadData(1, &r, &present), 1);
    EXPECT_EQ(r, kFromFile);

    ASSERT_TRUE(scanner.Hold(kReadWrite, 0, 300));
    ZoKeyboardData keys;
    ASSERT_EQ(keys.m_FunctionKeySets.m_nSize, 8);
    const auto* set1 = static_cast<const _FunctionKeySet*>(keys.m_FunctionKeySets[0]);
    EXPECT_EQ(set1->Value1[0] * 100 + set1->Value2[0] * 10 + set1->Value3[0], 345);
}

TEST_F(SharedFile, HeldThroughoutTheHostCanTellAndDefaultsNeverOverwriteTheFile) {
    zt::FileHolder backup;
    ASSERT_TRUE(backup.Hold(kReadWrite, 0));
    DWORD start = ::GetTickCount();
    Store store;
    const DWORD construction = ::GetTickCount() - start;
    std::printf("construction gave up on the held file after %lu ms\n", construction);
    EXPECT_GE(construction, 1400u) << "it did not wait for the file";
    EXPECT_EQ(*store.m_pSetting[1], kDefaults);
    EXPECT_EQ(store.m_bPresent[1], 1) << "the registry was read all the same";

    _JoystickSetting mine = {7, 7, 7, 7, 7};
    int present = -5;
    start = ::GetTickCount();
    EXPECT_EQ(store.ZoUI_Joystick_ReadData(1, &mine, &present), 0);
    const DWORD again = ::GetTickCount() - start;
    std::printf("a read after that gave up after %lu ms\n", again);
    EXPECT_LT(again, 1000u) << "each read of a host waits for the file again";
    EXPECT_EQ(mine, (_JoystickSetting{7, 7, 7, 7, 7})) << "0 changes nothing";
    EXPECT_EQ(present, -5);

    ZoKeyboardData keys;
    EXPECT_EQ(keys.m_FunctionKeySets.m_nSize, 0)
        << "a table of zeros the host could not tell from the file's";
    EXPECT_EQ(keys.m_FunctionKeySets.m_pData, nullptr);
    backup.Release();

    // The host's save of what it holds writes nothing: the defaults are not the operator's.
    store.ZoUI_Joystick_SaveData_All();
    EXPECT_EQ(zt::ReadIni(), kFile);

    // Once the file can be read, device 2 reads and saves as always.
    ASSERT_EQ(store.ZoUI_Joystick_ReadData(1, &mine, &present), 1);
    EXPECT_EQ(mine, kFromFile);
    store.m_pSetting[1]->WithZOKB = 1;
    store.ZoUI_Joystick_SaveData_All();
    EXPECT_EQ(zt::ReadIni(), kSaved);
}

TEST_F(SharedFile, HeldForAMomentAsTheSheetOpensShowsNoMessage) {
    ZoJoystickSetting store;
    zt::FileHolder scanner;
    ASSERT_TRUE(scanner.Hold(kReadWrite, 0, 300));
    zt::MessageAnswerer answer({});
    std::string idle;
    zt::DialogDriver driver([&](HWND sheet) {
        idle = zt::TextOf(::GetDlgItem(zt::CurrentPage(sheet), IDC_IDLE_EDIT));
        zt::PressCancel(sheet);
    });
    EXPECT_EQ(store.ZoUI_Joystick_DoModal(nullptr), IDCANCEL);
    EXPECT_TRUE(answer.Finish().empty());
    EXPECT_EQ(idle, "120");
}

// --- the platform's writer cutting the file ---------------------------------------------------------

// What the platform's writer does on a full disk, without one: from the `from`-th key it writes,
// it reports success and leaves the file cut after `at` bytes. `onCut` runs after the first cut.
struct Cutter {
    int from = 1;
    size_t at = 0;
    bool cutting = true;
    std::function<void()> onCut;
    int writes = 0;
    decltype(&::WritePrivateProfileStringA) real = nullptr;
};
Cutter* g_cutter = nullptr;

void CutFile(size_t at) {
    HANDLE f = ::CreateFileA(zt::IniPath().c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return;
    ::SetFilePointer(f, static_cast<LONG>(at), nullptr, FILE_BEGIN);
    ::SetEndOfFile(f);
    ::CloseHandle(f);
}

BOOL WINAPI CuttingWrite(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    Cutter& c = *g_cutter;
    const BOOL ok = c.real(section, key, value, file);
    // A write the platform refuses stays refused.
    if (section == nullptr || !ok || !c.cutting || ++c.writes < c.from) return ok;
    CutFile(c.at);
    if (c.writes == c.from && c.onCut) c.onCut();
    return TRUE;
}

class CutWrites {
public:
    explicit CutWrites(Cutter& c)
        : patch_(zt::Module(), "KERNEL32.dll", "WritePrivateProfileStringA", &CuttingWrite) {
        c.real = patch_.Original<decltype(c.real)>("WritePrivateProfileStringA");
        g_cutter = &c;
    }
    ~CutWrites() { g_cutter = nullptr; }
    bool patched() const { return patch_.patched(); }

private:
    zt::ImportPatch patch_;
};

// Cut inside device 2's section, in the middle of a key: "[ZoJoystick2]\r\nbMono".
const size_t kCutAt = std::string(kFile).find("bMonopoly") + 5;

struct ReaderCase {
    const char* name;
    int answer;
    std::string file;  // after the call
    int result;
};

class CutWithAReader : public SharedFile, public ::testing::WithParamInterface<ReaderCase> {};

// A scanner reads the file with full sharing, as the platform's writer allows: the module's undo
// gets in where the writer got in.
TEST_P(CutWithAReader, TheFileGetsEveryByteBack) {
    ZoJoystickSetting store;
    zt::FileHolder scanner;
    ASSERT_TRUE(scanner.Hold(GENERIC_READ, kShareAll));
    Cutter cutter;
    cutter.from = 3;
    cutter.at = kCutAt;
    CutWrites writes(cutter);
    ASSERT_TRUE(writes.patched());
    const int result = SaveKeyboardMode(store, {GetParam().answer}, [&](size_t) { cutter.cutting = false; });
    EXPECT_EQ(result, GetParam().result);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_NE(seen_[0].text.find(kNotSaved), std::string::npos) << seen_[0].text;
    EXPECT_TRUE(seen_[0].retryAndCancel);
    EXPECT_EQ(*store.m_pSetting[1], result == IDOK ? (_JoystickSetting{1, 3, 4, 1, 60}) : kFromFile);
    EXPECT_EQ(zt::ReadIni(), GetParam().file) << "with the scanner still reading";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CutWithAReader,
    ::testing::Values(ReaderCase{"Cancel", IDCANCEL, kFile, IDCANCEL},
                      ReaderCase{"RetryOnceTheWriterWritesWhole", IDRETRY, kSaved, IDOK}),
    [](const ::testing::TestParamInfo<ReaderCase>& i) { return std::string(i.param.name); });

// The undo itself fails: after the cut, another program takes the file without sharing, so that
// neither the writes nor the undo get in. The operator is told the file is not as it was; what
// follows once the program let go puts it right.
class UndoFails : public SharedFile, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(UndoFails, TheMessageSaysSoAndTheAnswerPutsTheFileRight) {
    ZoJoystickSetting store;
    zt::FileHolder backup;
    Cutter cutter;
    cutter.from = 2;
    cutter.at = kCutAt;
    cutter.onCut = [&] { EXPECT_TRUE(backup.Hold(kReadWrite, 0)); };
    CutWrites writes(cutter);
    ASSERT_TRUE(writes.patched());
    const int result = SaveKeyboardMode(store, {GetParam().answer}, [&](size_t) {
        cutter.cutting = false;
        backup.Release();
        EXPECT_EQ(zt::ReadIni(), std::string(kFile).substr(0, kCutAt))
            << "the file is cut while the message shows";
    });
    EXPECT_EQ(result, GetParam().result);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_NE(seen_[0].text.find(kNotUndone), std::string::npos) << seen_[0].text;
    EXPECT_NE(seen_[0].text.find("(Fehler 32)"), std::string::npos) << seen_[0].text;
    EXPECT_EQ(zt::ReadIni(), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Answers, UndoFails,
                         ::testing::Values(ReaderCase{"CancelPutsItBack", IDCANCEL, kFile, IDCANCEL},
                                           ReaderCase{"RetryPutsItBackAndSaves", IDRETRY, kSaved, IDOK}),
                         [](const ::testing::TestParamInfo<ReaderCase>& i) {
                             return std::string(i.param.name);
                         });

// A refused write in the first save, when there was no file: the file the writes made goes again.
BOOL WINAPI RefusingThirdWrite(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    Cutter& c = *g_cutter;
    const BOOL ok = c.real(section, key, value, file);
    if (section == nullptr || !c.cutting || ++c.writes < c.from) return ok;
    ::SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

TEST_F(SharedFile, AFailedFirstSaveRemovesTheFileItMade) {
    zt::RemoveIni();
    ZoJoystickSetting store;
    Cutter cutter;
    cutter.from = 3;
    zt::ImportPatch patch(zt::Module(), "KERNEL32.dll", "WritePrivateProfileStringA", &RefusingThirdWrite);
    ASSERT_TRUE(patch.patched());
    cutter.real = patch.Original<decltype(cutter.real)>("WritePrivateProfileStringA");
    g_cutter = &cutter;
    zt::MessageAnswerer answer({IDCANCEL}, [&](size_t) {
        EXPECT_FALSE(zt::IniExists()) << "the file stays while the message shows";
    });
    zt::DialogDriver driver([](HWND sheet) { zt::PressOk(sheet); });
    EXPECT_EQ(store.ZoUI_Joystick_DoModal(nullptr), IDCANCEL);
    const auto& seen = answer.Finish();
    g_cutter = nullptr;
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].text.find(kNotSaved), std::string::npos) << seen[0].text;
    EXPECT_NE(seen[0].text.find("(Fehler 112)"), std::string::npos) << seen[0].text;
    EXPECT_FALSE(zt::IniExists());
}

// --- out of memory while the save reads the file ------------------------------------------------------

constexpr size_t kLarge = 256 * 1024;
decltype(&::malloc) g_malloc;
decltype(&::realloc) g_realloc;
void* __cdecl SmallMalloc(size_t n) { return n >= kLarge ? nullptr : g_malloc(n); }
void* __cdecl SmallRealloc(void* p, size_t n) { return n >= kLarge ? nullptr : g_realloc(p, n); }

TEST_F(SharedFile, AFileTooLargeForMemoryIsRefusedWithoutAMessageAndLeftAlone) {
    std::string big = "[Host]\r\n";
    for (int i = 0; big.size() < 400 * 1024; ++i) big += "Camera" + std::to_string(i) + "=Eingang\r\n";
    big += kFile;
    zt::WriteIni(big);
    ZoJoystickSetting store;
    zt::ImportPatch heap(zt::Module(),
                         {{"msvcrt.dll", "malloc", &SmallMalloc}, {"msvcrt.dll", "realloc", &SmallRealloc}});
    ASSERT_TRUE(heap.patched("realloc"));
    g_malloc = heap.Original<decltype(g_malloc)>("malloc");
    g_realloc = heap.Original<decltype(g_realloc)>("realloc");
    EXPECT_EQ(SaveKeyboardMode(store, {}), -1);
    EXPECT_TRUE(seen_.empty()) << seen_[0].text;
    EXPECT_EQ(*store.m_pSetting[1], kFromFile) << "as read at the start of the call";
    EXPECT_EQ(zt::ReadIni(), big);
}

// --- two hosts saving at the same moment --------------------------------------------------------------

struct SaverResult {
    int result = 0;
    unsigned messages = 0;
    int edited = 0;
    std::vector<_JoystickSetting> records;
};

SaverResult ReadResult(const std::string& path) {
    SaverResult r;
    std::ifstream in(path);
    in >> r.result >> r.messages >> r.edited;
    for (int i = 0; i < 8; ++i) {
        _JoystickSetting s = {};
        in >> s.bMonopoly >> s.Select >> s.VideoOut >> s.WithZOKB >> s.IdleTime;
        r.records.push_back(s);
    }
    return r;
}

std::vector<_JoystickSetting> RecordsInTheFile() {
    zt::FlushIni();
    std::vector<_JoystickSetting> out;
    for (int d = 1; d <= 8; ++d) {
        const std::string section = "ZoJoystick" + std::to_string(d);
        auto get = [&](const char* key) {
            return static_cast<int>(::GetPrivateProfileIntA(section.c_str(), key, -99, "RukFKey.ini"));
        };
        out.push_back({get("bMonopoly"), get("Select"), get("VideoOut"), get("WithZOKB"),
                       static_cast<unsigned>(get("IdleTime"))});
    }
    return out;
}

TEST_F(SharedFile, TwoHostsSavingAtOnceNeverMixTheirRecords) {
    std::string file = "[Host]\r\nName=Zentrale\r\n";
    for (int d = 1; d <= 8; ++d)
        file += "[ZoJoystick" + std::to_string(d) +
                "]\r\nbMonopoly=1\r\nSelect=3\r\nWithZOKB=0\r\nVideoOut=4\r\nIdleTime=300\r\n";
    zt::SetPresentDevices({1, 2, 3, 4, 5, 6, 7, 8});
    const int kRounds = 20;
    int laterWas[2] = {};
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        zt::WriteIni(file);
        const std::string go = zt::UniqueEventName("go");
        HANDLE goEvent = ::CreateEventA(nullptr, TRUE, FALSE, go.c_str());
        HANDLE ready[2], process[2];
        std::string results[2];
        const char* kinds[2] = {"keyboard", "spot"};
        for (int p = 0; p < 2; ++p) {
            const std::string name = zt::UniqueEventName("ready");
            ready[p] = ::CreateEventA(nullptr, TRUE, FALSE, name.c_str());
            results[p] = zt::BesideThisProgram("saver-" + std::to_string(p) + ".txt");
            ::DeleteFileA(results[p].c_str());
            process[p] = zt::StartBeside("zo_settings_saver.exe", std::string(kinds[p]) + " " + name + " " +
                                                                      go + " \"" + results[p] + "\"");
            ASSERT_NE(process[p], nullptr);
        }
        EXPECT_EQ(::WaitForMultipleObjects(2, ready, TRUE, 60000), WAIT_OBJECT_0)
            << "the sheets did not open";
        ::SetEvent(goEvent);
        EXPECT_EQ(::WaitForMultipleObjects(2, process, TRUE, 60000), WAIT_OBJECT_0);
        SaverResult r[2];
        for (int p = 0; p < 2; ++p) {
            ::CloseHandle(process[p]);
            ::CloseHandle(ready[p]);
            r[p] = ReadResult(results[p]);
            ::DeleteFileA(results[p].c_str());
            EXPECT_EQ(r[p].edited, 1) << kinds[p];
            EXPECT_EQ(r[p].result, IDOK) << kinds[p] << ": nothing stood in the way of its save";
            EXPECT_EQ(r[p].messages, 0u) << kinds[p];
        }
        ::CloseHandle(goEvent);
        ASSERT_NE(r[0].records, r[1].records) << "the two edits must differ";
        // Both confirmed and saved: the file holds the records of one of them, the later, whole.
        const std::vector<_JoystickSetting> now = RecordsInTheFile();
        const bool first = now == r[0].records, second = now == r[1].records;
        EXPECT_TRUE(first || second) << "a mix of both saves";
        laterWas[second ? 1 : 0] += first || second;
        char name[32] = {};
        ::GetPrivateProfileStringA("Host", "Name", "", name, sizeof name, "RukFKey.ini");
        EXPECT_STREQ(name, "Zentrale");
        if (::testing::Test::HasFailure()) break;
    }
    std::printf("the later save was the keyboard's %d times, the spot monitor's %d times\n", laterWas[0],
                laterWas[1]);
}

}  // namespace
