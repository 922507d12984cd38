// The device settings store as the host uses it: records and present flags read from the real
// RukFKey.ini and port values, corrected on reading, normalised and written on saving.
#include <windows.h>

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "support/files.h"
#include "support/records.h"

namespace {

// Record order: bMonopoly 0, Select 1, VideoOut 0, WithZOKB 1, IdleTime 60. A device without a
// dedicated monitor reads as this, whatever its other keys say.
const _JoystickSetting kFixed = {0, 1, 0, 1, 60};

// Gives tests the protected members that the device sheet calls.
class Store : public ZoJoystickSetting {
public:
    using ZoJoystickSetting::ZoUI_Joystick_ReadData_All;
    using ZoJoystickSetting::ZoUI_Joystick_SaveData_All;
};

class JoystickStore : public ::testing::Test {
protected:
    // As a fixture member it is built before each test body and destroyed after it, so it outlives
    // the stores that the bodies create.
    zt::CleanStore clean_;
};

TEST_F(JoystickStore, WithoutFileEveryDeviceReadsTheFixedValuesAndIsAbsent) {
    ZoJoystickSetting s;
    for (int i = 0; i < 8; ++i) {
        // Fatal, since the next line dereferences the pointer.
        ASSERT_NE(s.m_pSetting[i], nullptr);
        EXPECT_EQ(*s.m_pSetting[i], kFixed) << "index " << i;
        EXPECT_EQ(s.m_bPresent[i], 0) << "index " << i;
    }
    EXPECT_FALSE(zt::IniExists()) << "reading must not create the file";
}

struct ReadCase {
    const char* what;
    // Written to the file unchanged, so blanks and tabs after the equals sign are part of the
    // case.
    std::vector<const char*> keys;  // lines of section ZoJoystick3
    _JoystickSetting expected;      // record order: bMonopoly, Select, VideoOut, WithZOKB, IdleTime
};

// GoogleTest finds this overload by argument lookup and prints the description with a failing
// case; the table's cases are otherwise named only by their index.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ReadCorrection : public JoystickStore, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadCorrection, Device3ReadsCorrected) {
    const ReadCase& c = GetParam();
    std::string ini = "[ZoJoystick3]\r\n";
    for (const char* k : c.keys) ini += std::string(k) + "\r\n";
    zt::WriteIni(ini);

    ZoJoystickSetting s;
    EXPECT_EQ(*s.m_pSetting[2], c.expected);
    // Only section 3 exists, so a value that turns up in another record would mean that sections
    // or indexes were mixed up.
    for (int i : {0, 1, 3, 4, 5, 6, 7}) EXPECT_EQ(*s.m_pSetting[i], kFixed) << "index " << i;
    EXPECT_EQ(zt::ReadIni(), ini) << "reading must never rewrite the file";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadCorrection,
    ::testing::Values(
        ReadCase{"no dedicated monitor ignores the other keys",
                 {"bMonopoly=0", "Select=3", "VideoOut=4", "WithZOKB=0", "IdleTime=300"},
                 kFixed},
        ReadCase{"dedicated monitor with no other keys", {"bMonopoly=1"}, {1, 1, 0, 1, 60}},
        ReadCase{"all keys in range",
                 {"bMonopoly=1", "Select=3", "VideoOut=4", "WithZOKB=0", "IdleTime=120"},
                 {1, 3, 4, 0, 120}},
        ReadCase{"bMonopoly 2 stays", {"bMonopoly=2", "Select=2", "VideoOut=1"}, {2, 2, 1, 1, 60}},
        ReadCase{"Select 7 becomes 1, output bounded by 8",
                 {"bMonopoly=1", "Select=7", "VideoOut=7"},
                 {1, 1, 7, 1, 60}},
        ReadCase{"Select 7, output 8 is out of range",
                 {"bMonopoly=1", "Select=7", "VideoOut=8"},
                 {1, 1, 0, 1, 60}},
        ReadCase{"Select 0 becomes 1", {"bMonopoly=1", "Select=0", "VideoOut=5"}, {1, 1, 5, 1, 60}},
        ReadCase{"negative Select becomes 1", {"bMonopoly=1", "Select=-3"}, {1, 1, 0, 1, 60}},
        ReadCase{"spot monitor output 2 is out of range",
                 {"bMonopoly=1", "Select=2", "VideoOut=2"},
                 {1, 2, 0, 1, 60}},
        ReadCase{"spot monitor output 1 stays", {"bMonopoly=1", "Select=2", "VideoOut=1"}, {1, 2, 1, 1, 60}},
        ReadCase{"TV quad output 4 stays", {"bMonopoly=1", "Select=3", "VideoOut=4"}, {1, 3, 4, 1, 60}},
        ReadCase{
            "TV quad output 5 is out of range", {"bMonopoly=1", "Select=3", "VideoOut=5"}, {1, 3, 0, 1, 60}},
        ReadCase{
            "matrix output 8 is out of range", {"bMonopoly=1", "Select=4", "VideoOut=8"}, {1, 4, 0, 1, 60}},
        ReadCase{"negative output stays", {"bMonopoly=1", "Select=1", "VideoOut=-1"}, {1, 1, -1, 1, 60}},
        ReadCase{"with the keyboard the idle time is 60",
                 {"bMonopoly=1", "WithZOKB=1", "IdleTime=300"},
                 {1, 1, 0, 1, 60}},
        ReadCase{"any non-zero mode counts as keyboard",
                 {"bMonopoly=1", "WithZOKB=5", "IdleTime=300"},
                 {1, 1, 0, 5, 60}},
        ReadCase{"idle time below 30", {"bMonopoly=1", "WithZOKB=0", "IdleTime=10"}, {1, 1, 0, 0, 30}},
        ReadCase{"idle time 30 stays", {"bMonopoly=1", "WithZOKB=0", "IdleTime=30"}, {1, 1, 0, 0, 30}},
        ReadCase{"idle time 600 stays", {"bMonopoly=1", "WithZOKB=0", "IdleTime=600"}, {1, 1, 0, 0, 600}},
        ReadCase{"idle time above 600", {"bMonopoly=1", "WithZOKB=0", "IdleTime=601"}, {1, 1, 0, 0, 600}},
        ReadCase{"missing idle time", {"bMonopoly=1", "WithZOKB=0"}, {1, 1, 0, 0, 60}},
        ReadCase{"negative idle time counts as huge",
                 {"bMonopoly=1", "WithZOKB=0", "IdleTime=-5"},
                 {1, 1, 0, 0, 600}},
        // An empty value, or one of blanks only, reads as the key's default, as the platform's
        // integer read gives it; anything else is read as a number.
        ReadCase{"empty bMonopoly",
                 {"bMonopoly=", "Select=3", "VideoOut=4", "WithZOKB=0", "IdleTime=300"},
                 kFixed},
        ReadCase{"blank bMonopoly", {"bMonopoly= \t ", "Select=3", "WithZOKB=0"}, kFixed},
        ReadCase{"empty Select", {"bMonopoly=1", "Select=", "VideoOut=7"}, {1, 1, 7, 1, 60}},
        ReadCase{"blank Select", {"bMonopoly=1", "Select=   ", "VideoOut=7"}, {1, 1, 7, 1, 60}},
        ReadCase{"empty VideoOut", {"bMonopoly=1", "Select=3", "VideoOut="}, {1, 3, 0, 1, 60}},
        ReadCase{"blank VideoOut", {"bMonopoly=1", "Select=3", "VideoOut=\t"}, {1, 3, 0, 1, 60}},
        ReadCase{"empty WithZOKB keeps the keyboard",
                 {"bMonopoly=1", "WithZOKB=", "IdleTime=300"},
                 {1, 1, 0, 1, 60}},
        ReadCase{"blank WithZOKB keeps the keyboard",
                 {"bMonopoly=1", "WithZOKB=   ", "IdleTime=300"},
                 {1, 1, 0, 1, 60}},
        ReadCase{"empty idle time", {"bMonopoly=1", "WithZOKB=0", "IdleTime="}, {1, 1, 0, 0, 60}},
        ReadCase{"blank idle time", {"bMonopoly=1", "WithZOKB=0", "IdleTime=  \t"}, {1, 1, 0, 0, 60}},
        ReadCase{"digits after blanks are read",
                 {"bMonopoly=1", "WithZOKB=0", "IdleTime=  120"},
                 {1, 1, 0, 0, 120}},
        ReadCase{"text without digits is a number 0",
                 {"bMonopoly=1", "WithZOKB=x", "IdleTime=abc"},
                 {1, 1, 0, 0, 30}},
        // Beyond the int range every field saturates instead of wrapping.
        ReadCase{"bMonopoly 2^32 saturates, not 0",
                 {"bMonopoly=4294967296", "Select=2", "WithZOKB=1", "VideoOut=1"},
                 {INT_MAX, 2, 1, 1, 60}},
        ReadCase{"bMonopoly -2^32 saturates", {"bMonopoly=-4294967296"}, {INT_MIN, 1, 0, 1, 60}},
        ReadCase{"Select 2^32 + 2 saturates, not target 2",
                 {"bMonopoly=1", "Select=4294967298", "VideoOut=7"},
                 {1, 1, 7, 1, 60}},
        ReadCase{"VideoOut 2^32 + 1 saturates, not output 1",
                 {"bMonopoly=1", "Select=2", "VideoOut=4294967297"},
                 {1, 2, 0, 1, 60}},
        ReadCase{"VideoOut -2^32 - 1 saturates",
                 {"bMonopoly=1", "Select=2", "VideoOut=-4294967297"},
                 {1, 2, INT_MIN, 1, 60}},
        ReadCase{"WithZOKB 2^32 saturates, not the keyboard alone",
                 {"bMonopoly=1", "WithZOKB=4294967296", "IdleTime=45"},
                 {1, 1, 0, INT_MAX, 60}},
        ReadCase{"IdleTime 2^32 + 45 saturates, not 45 seconds",
                 {"bMonopoly=1", "WithZOKB=0", "IdleTime=4294967341"},
                 {1, 1, 0, 0, 600}},
        ReadCase{"IdleTime -2^32 saturates",
                 {"bMonopoly=1", "WithZOKB=0", "IdleTime=-4294967296"},
                 {1, 1, 0, 0, 600}}));

TEST_F(JoystickStore, EveryReadGoesToTheFileAndRefreshesTheObjectsOwnRecord) {
    zt::SetPresentDevices({5});
    ZoJoystickSetting s;
    EXPECT_EQ(*s.m_pSetting[4], kFixed);

    // Another program changes the file and the ports after construction.
    zt::WriteIni(
        zt::IniText({"[ZoJoystick5]", "bMonopoly=1", "Select=4", "VideoOut=6", "WithZOKB=0", "IdleTime=90"}));
    zt::ClearPorts();
    _JoystickSetting mine = {};
    int present = 7;
    ASSERT_EQ(s.ZoUI_Joystick_ReadData(4, &mine, &present), 1);
    const _JoystickSetting expected = {1, 4, 6, 0, 90};
    EXPECT_EQ(mine, expected);
    EXPECT_EQ(present, 0);
    EXPECT_EQ(*s.m_pSetting[4], expected);
    EXPECT_EQ(s.m_bPresent[4], 0);
    EXPECT_NE(s.m_pSetting[4], &mine);
}

// --- presence ---------------------------------------------------------------------------------

struct PortCase {
    const char* what;
    // A registry value type. The table expects it to have no influence: strings, numbers and
    // binary data are judged by length alone.
    DWORD type;
    // Raw bytes of the value; for a string the terminator is listed and counts too.
    std::vector<BYTE> data;
    int present;
};

void PrintTo(const PortCase& c, std::ostream* os) { *os << c.what; }

// Runs each port case on the clean store of JoystickStore.
class Presence : public JoystickStore, public ::testing::WithParamInterface<PortCase> {};

TEST_P(Presence, Device2CountsByTheLengthOfItsPortData) {
    const PortCase& c = GetParam();
    zt::SetPortString(1, "COM1");  // the key exists in every case
    zt::SetPort(2, c.type, c.data.data(), static_cast<DWORD>(c.data.size()));
    // An absent device's settings are read all the same.
    zt::WriteIni(zt::IniText({"[ZoJoystick2]", "bMonopoly=1", "Select=2", "VideoOut=1"}));

    ZoJoystickSetting s;
    EXPECT_EQ(s.m_bPresent[1], c.present);
    // "COM1" with its terminator is 5 bytes, so device 1 counts as present beside whichever case
    // device 2 is given.
    EXPECT_EQ(s.m_bPresent[0], 1);
    for (int i = 2; i < 8; ++i) EXPECT_EQ(s.m_bPresent[i], 0) << "index " << i;
    // The section has no WithZOKB or IdleTime, so these take their defaults 1 and 60. The record
    // is the same for every case, present or not.
    const _JoystickSetting expected = {1, 2, 1, 1, 60};
    EXPECT_EQ(*s.m_pSetting[1], expected);

    _JoystickSetting r;
    // Starts outside 0 and 1 so that a flag left unwritten cannot match the expected value.
    int flag = -1;
    ASSERT_EQ(s.ZoUI_Joystick_ReadData(1, &r, &flag), 1);
    EXPECT_EQ(flag, c.present);
}

// The cases sit on the edges of the accepted range: 3 to 6 bytes mean present, while 0, 2 and 7
// bytes mean absent. "COM2" takes 5 bytes with its terminator, and "COM123" takes 7 and is
// therefore absent.
INSTANTIATE_TEST_SUITE_P(
    Table, Presence,
    ::testing::Values(PortCase{"a four-character string", REG_SZ, {'C', 'O', 'M', '2', 0}, 1},
                      PortCase{"a 4-byte number", REG_DWORD, {3, 0, 0, 0}, 1},
                      PortCase{"3 bytes", REG_BINARY, {1, 2, 3}, 1},
                      PortCase{"6 bytes", REG_BINARY, {1, 2, 3, 4, 5, 6}, 1},
                      PortCase{"a 2-byte string", REG_SZ, {'C', 0}, 0},
                      PortCase{"a 7-byte string", REG_SZ, {'C', 'O', 'M', '1', '2', '3', 0}, 0},
                      PortCase{"no data", REG_BINARY, {}, 0}));

TEST_F(JoystickStore, MissingPortValueOrKeyMeansAbsent) {
    zt::SetPresentDevices({1, 3});
    {
        // The inner scope ends this store before the ports are cleared; the second store then
        // reads the flags afresh in its constructor.
        ZoJoystickSetting s;
        const int expected[8] = {1, 0, 1, 0, 0, 0, 0, 0};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(s.m_bPresent[i], expected[i]) << "index " << i;
    }
    zt::ClearPorts();
    ZoJoystickSetting s;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.m_bPresent[i], 0) << "index " << i;
}

// --- saving -----------------------------------------------------------------------------------

TEST_F(JoystickStore, SaveWritesTheFiveKeysInFileOrder) {
    // Saving passes over absent devices, so device 2 must be present for anything to be written.
    // The flag is read when the store is constructed, hence the call comes first.
    zt::SetPresentDevices({2});
    Store s;
    *s.m_pSetting[1] = {1, 3, 4, 0, 120};
    s.ZoUI_Joystick_SaveData_All();
    EXPECT_EQ(zt::ReadIni(), zt::IniText({"[ZoJoystick2]", "bMonopoly=1", "Select=3", "WithZOKB=0",
                                          "VideoOut=4", "IdleTime=120"}));
    // What was written reads back as it was saved.
    s.ZoUI_Joystick_ReadData_All();
    // All five values are already within the limits applied on reading, otherwise the round trip
    // would not return them unchanged.
    const _JoystickSetting expected = {1, 3, 4, 0, 120};
    EXPECT_EQ(*s.m_pSetting[1], expected);
}

struct SaveCase {
    const char* what;
    // Put into the store's memory before saving, bypassing the corrections made on reading.
    _JoystickSetting record;
    _JoystickSetting inMemory;  // record order
    // Kept as text, because the exact spelling in the file is compared.
    const char* values[5];      // file order: bMonopoly, Select, WithZOKB, VideoOut, IdleTime
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.what; }

class SaveNormalisation : public JoystickStore, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveNormalisation, Device4IsNormalisedInMemoryAndInTheFile) {
    const SaveCase& c = GetParam();
    zt::SetPresentDevices({4});
    Store s;
    *s.m_pSetting[3] = c.record;
    s.ZoUI_Joystick_SaveData_All();
    EXPECT_EQ(*s.m_pSetting[3], c.inMemory);
    const std::string v[5] = {c.values[0], c.values[1], c.values[2], c.values[3], c.values[4]};
    EXPECT_EQ(zt::ReadIni(), zt::IniText({"[ZoJoystick4]", ("bMonopoly=" + v[0]).c_str(),
                                          ("Select=" + v[1]).c_str(), ("WithZOKB=" + v[2]).c_str(),
                                          ("VideoOut=" + v[3]).c_str(), ("IdleTime=" + v[4]).c_str()}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveNormalisation,
    ::testing::Values(
        SaveCase{"no dedicated monitor", {0, 3, 4, 0, 300}, {0, 1, 0, 1, 60}, {"0", "1", "1", "0", "60"}},
        SaveCase{"keyboard mode resets the idle time",
                 {1, 2, 1, 1, 300},
                 {1, 2, 1, 1, 60},
                 {"1", "2", "1", "1", "60"}},
        SaveCase{"nothing else is corrected", {1, 7, 9, 0, 5}, {1, 7, 9, 0, 5}, {"1", "7", "0", "9", "5"}},
        SaveCase{
            "bMonopoly 2 is written as 2", {2, 4, -1, 3, 45}, {2, 4, -1, 3, 60}, {"2", "4", "3", "-1", "60"}},
        SaveCase{"values are written as signed decimals",
                 {1, 1, 0, 0, 4294967295u},
                 {1, 1, 0, 0, 4294967295u},
                 {"1", "1", "0", "0", "-1"}}));

TEST_F(JoystickStore, SaveLeavesAbsentDevicesAsTheyAreInTheFile) {
    // Unusual key order, an unknown key and an out-of-range Select make any rewriting of the
    // absent devices' sections visible.
    const std::string before = zt::IniText({"[ZoJoystick1]", "IdleTime=45", "bMonopoly=0", "Note=kept",
                                            "[ZoJoystick3]", "bMonopoly=1", "Select=9"});
    zt::WriteIni(before);
    // Only device 2 is present, so of the three records changed below just the one at index 1 may
    // reach the file.
    zt::SetPresentDevices({2});
    Store s;
    *s.m_pSetting[0] = {0, 2, 1, 0, 200};
    *s.m_pSetting[2] = {1, 4, 7, 0, 500};
    *s.m_pSetting[1] = {1, 1, 5, 1, 60};
    s.ZoUI_Joystick_SaveData_All();
    // The old text must remain byte for byte at the front, with the new section appended after it.
    EXPECT_EQ(zt::ReadIni(), before + zt::IniText({"[ZoJoystick2]", "bMonopoly=1", "Select=1", "WithZOKB=1",
                                                   "VideoOut=5", "IdleTime=60"}));
    // The absent devices' records in memory are not normalised either.
    const _JoystickSetting first = {0, 2, 1, 0, 200};
    // With bMonopoly 0 this record would have become the fixed values had its device been present,
    // so finding it unchanged shows that normalising is skipped too.
    EXPECT_EQ(*s.m_pSetting[0], first);
}

TEST_F(JoystickStore, SaveReplacesTheValuesOfAnExistingSection) {
    zt::WriteIni(zt::IniText(
        {"[ZoJoystick1]", "bMonopoly=1", "Select=4", "WithZOKB=0", "VideoOut=7", "IdleTime=500"}));
    zt::SetPresentDevices({1});
    Store s;
    s.m_pSetting[0]->bMonopoly = 0;
    s.ZoUI_Joystick_SaveData_All();
    EXPECT_EQ(zt::ReadIni(), zt::IniText({"[ZoJoystick1]", "bMonopoly=0", "Select=1", "WithZOKB=1",
                                          "VideoOut=0", "IdleTime=60"}));
}

// --- assignment -------------------------------------------------------------------------------

TEST_F(JoystickStore, AssignmentCopiesValuesButKeepsEachObjectsRecords) {
    zt::WriteIni(
        zt::IniText({"[ZoJoystick6]", "bMonopoly=1", "Select=3", "VideoOut=2", "WithZOKB=0", "IdleTime=77"}));
    zt::SetPresentDevices({6, 8});
    ZoJoystickSetting b;
    zt::RemoveIni();
    zt::ClearPorts();
    ZoJoystickSetting a;
    _JoystickSetting* own[8];
    for (int i = 0; i < 8; ++i) own[i] = a.m_pSetting[i];

    ZoJoystickSetting& result = (a = b);
    EXPECT_EQ(&result, &a);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(a.m_pSetting[i], own[i]) << "index " << i;
        EXPECT_NE(a.m_pSetting[i], b.m_pSetting[i]) << "index " << i;
        EXPECT_EQ(*a.m_pSetting[i], *b.m_pSetting[i]) << "index " << i;
        EXPECT_EQ(a.m_bPresent[i], b.m_bPresent[i]) << "index " << i;
    }
    const _JoystickSetting sixth = {1, 3, 2, 0, 77};
    EXPECT_EQ(*a.m_pSetting[5], sixth);
    EXPECT_EQ(a.m_bPresent[7], 1);

    a.m_pSetting[5]->VideoOut = 4;
    EXPECT_EQ(*b.m_pSetting[5], sixth);

    a = a;
    EXPECT_EQ(a.m_pSetting[5]->VideoOut, 4);
    EXPECT_EQ(a.m_pSetting[5], own[5]);
}

// --- calls outside the contract ---------------------------------------------------------------

TEST_F(JoystickStore, ReadDataRefusesBadIndexOrNullPointersAndChangesNothing) {
    zt::WriteIni(zt::IniText({"[ZoJoystick1]", "bMonopoly=1", "Select=2", "VideoOut=1"}));
    zt::SetPresentDevices({1});
    ZoJoystickSetting s;
    // Change the file so that any read would show.
    zt::WriteIni(zt::IniText({"[ZoJoystick1]", "bMonopoly=1", "Select=4", "VideoOut=3"}));
    zt::ClearPorts();

    _JoystickSetting before[8];
    int presentBefore[8];
    for (int i = 0; i < 8; ++i) {
        before[i] = *s.m_pSetting[i];
        presentBefore[i] = s.m_bPresent[i];
    }
    const _JoystickSetting sentinel = {11, 12, 13, 14, 15};
    struct Call {
        int index;
        bool out;
        bool present;
    };
    for (const Call c :
         {Call{-1, true, true}, Call{8, true, true}, Call{1000, true, true}, Call{INT_MIN, true, true},
          Call{INT_MAX, true, true}, Call{0, false, true}, Call{0, true, false}, Call{0, false, false}}) {
        SCOPED_TRACE("index " + std::to_string(c.index) + (c.out ? "" : ", null record") +
                     (c.present ? "" : ", null flag"));
        _JoystickSetting r = sentinel;
        int flag = 42;
        EXPECT_EQ(s.ZoUI_Joystick_ReadData(c.index, c.out ? &r : nullptr, c.present ? &flag : nullptr), 0);
        EXPECT_EQ(r, sentinel);
        EXPECT_EQ(flag, 42);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(*s.m_pSetting[i], before[i]);
            EXPECT_EQ(s.m_bPresent[i], presentBefore[i]);
        }
    }
}

}  // namespace
