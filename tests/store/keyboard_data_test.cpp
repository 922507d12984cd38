// The function-key table as the host reads it: eight blocks from the real RukFKey.ini, set 1's
// texts inherited by sets 2 to 8, values split at commas.
#include <windows.h>

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "support/files.h"
#include "support/records.h"

namespace {

struct Triple {
    int v1, v2, v3;
    bool operator==(const Triple& o) const { return v1 == o.v1 && v2 == o.v2 && v3 == o.v3; }
};

std::ostream& operator<<(std::ostream& os, const Triple& t) {
    return os << t.v1 << "," << t.v2 << "," << t.v3;
}

// Key k (1..8) of set s (1..8).
Triple KeyOf(const ZoKeyboardData& d, int s, int k) {
    const auto* b = static_cast<const _FunctionKeySet*>(d.m_FunctionKeySets[s - 1]);
    return {b->Value1[k - 1], b->Value2[k - 1], b->Value3[k - 1]};
}

class KeyboardTable : public ::testing::Test {
protected:
    zt::CleanStore clean_;
};

TEST_F(KeyboardTable, WithoutFileEightBlocksOfZeros) {
    ZoKeyboardData d;
    ASSERT_EQ(d.m_FunctionKeySets.GetSize(), 8);
    ASSERT_NE(d.m_FunctionKeySets.m_pData, nullptr);
    EXPECT_GE(d.m_FunctionKeySets.m_nMaxSize, 8);
    for (int s = 1; s <= 8; ++s) {
        ASSERT_NE(d.m_FunctionKeySets[s - 1], nullptr);
        const int* all = static_cast<const int*>(d.m_FunctionKeySets[s - 1]);
        for (int i = 0; i < 24; ++i) EXPECT_EQ(all[i], 0) << "set " << s << " position " << i;
    }
    for (int s = 1; s < 8; ++s)
        EXPECT_NE(d.m_FunctionKeySets[s - 1], d.m_FunctionKeySets[s]) << "each set has its own block";
}

TEST_F(KeyboardTable, WorkedExampleInheritsSetOneKeyByKey) {
    zt::WriteIni(zt::IniText({"[ZoFunctionKey]", "ZO_F1=3,4,5", "ZO_F2=10", "[ZoFunctionKey2]", "ZO_F1=7,8,9",
                              "[ZoFunctionKey3]", "ZO_F2=1,2,3"}));
    ZoKeyboardData d;
    ASSERT_EQ(d.m_FunctionKeySets.GetSize(), 8);
    for (int s = 1; s <= 8; ++s) {
        SCOPED_TRACE("set " + std::to_string(s));
        EXPECT_EQ(KeyOf(d, s, 1), (s == 2 ? Triple{7, 8, 9} : Triple{3, 4, 5}));
        EXPECT_EQ(KeyOf(d, s, 2), (s == 3 ? Triple{1, 2, 3} : Triple{10, 0, 0}));
        for (int k = 3; k <= 8; ++k) EXPECT_EQ(KeyOf(d, s, k), (Triple{0, 0, 0})) << "key " << k;
    }
    // The rows as the host sees them in the first block.
    const auto* first = static_cast<const _FunctionKeySet*>(d.m_FunctionKeySets[0]);
    const int value1[8] = {3, 10, 0, 0, 0, 0, 0, 0};
    const int value2[8] = {4, 0, 0, 0, 0, 0, 0, 0};
    const int value3[8] = {5, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(first->Value1[i], value1[i]);
        EXPECT_EQ(first->Value2[i], value2[i]);
        EXPECT_EQ(first->Value3[i], value3[i]);
    }
}

struct FieldCase {
    std::string text;
    Triple expected;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << '"'
        << (c.text.size() > 40
                ? c.text.substr(0, 12) + "... (" + std::to_string(c.text.size()) + " characters)"
                : c.text)
        << '"';
}

class FieldSplitting : public KeyboardTable, public ::testing::WithParamInterface<FieldCase> {};

// The value is given to key ZO_F5 of set 1 and to key ZO_F3 of set 6, so both the direct read
// and the inherited default are split.
TEST_P(FieldSplitting, ValueTextGivesThreeNumbers) {
    const FieldCase& c = GetParam();
    zt::WriteIni("[ZoFunctionKey]\r\nZO_F5=" + c.text + "\r\n[ZoFunctionKey6]\r\nZO_F3=" + c.text + "\r\n");
    ZoKeyboardData d;
    for (int s = 1; s <= 8; ++s) {
        SCOPED_TRACE("set " + std::to_string(s));
        EXPECT_EQ(KeyOf(d, s, 5), c.expected);
        EXPECT_EQ(KeyOf(d, s, 3), (s == 6 ? c.expected : Triple{0, 0, 0}));
    }
}

std::string Padded(const char* head, size_t zeros, const char* tail) {
    return head + std::string(zeros, '0') + tail;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FieldSplitting,
    ::testing::Values(FieldCase{"3,4,5", {3, 4, 5}}, FieldCase{"3,4", {3, 4, 0}},
                      FieldCase{"3,,5", {3, 0, 5}}, FieldCase{"3,4,5,6", {3, 4, 5}},
                      FieldCase{"-2,x,7", {-2, 0, 7}}, FieldCase{"3 , 4 ,  5", {3, 4, 5}},
                      FieldCase{"  3,\t4,5  ", {3, 4, 5}}, FieldCase{"+8,12abc,-0", {8, 12, 0}},
                      FieldCase{"abc", {0, 0, 0}}, FieldCase{",,", {0, 0, 0}}, FieldCase{"", {0, 0, 0}},
                      FieldCase{"2147483647,-2147483648,1", {INT_MAX, INT_MIN, 1}},
                      FieldCase{"99999999999,-99999999999,1", {INT_MAX, INT_MIN, 1}},
                      // 259 characters are used: the 7 at position 258 counts, at 259 it is cut.
                      FieldCase{Padded("1,2,", 254, "7"), {1, 2, 7}},
                      FieldCase{Padded("1,2,", 255, "7"), {1, 2, 0}},
                      FieldCase{Padded("1,2,", 400, "7,8"), {1, 2, 0}}));

TEST_F(KeyboardTable, PresentEmptyKeyIsNotInherited) {
    zt::WriteIni(zt::IniText({"[ZoFunctionKey]", "ZO_F1=3,4,5", "[ZoFunctionKey2]", "ZO_F1="}));
    ZoKeyboardData d;
    EXPECT_EQ(KeyOf(d, 2, 1), (Triple{0, 0, 0}));
    for (int s : {1, 3, 4, 5, 6, 7, 8}) EXPECT_EQ(KeyOf(d, s, 1), (Triple{3, 4, 5})) << "set " << s;
}

TEST_F(KeyboardTable, OnlyTheEightSectionsAndEightKeysAreRead) {
    zt::WriteIni(zt::IniText({"[ZoFunctionKey1]", "ZO_F1=9,9,9", "[ZoFunctionKey9]", "ZO_F1=9,9,9",
                              "[ZoFunctionKey0]", "ZO_F1=9,9,9", "[ZoFunctionKey]", "ZO_F9=9,9,9",
                              "ZO_F0=9,9,9", "[ZoFunctionKey8]", "ZO_F8=1,2,3"}));
    ZoKeyboardData d;
    ASSERT_EQ(d.m_FunctionKeySets.GetSize(), 8);
    for (int s = 1; s <= 8; ++s)
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(KeyOf(d, s, k), (s == 8 && k == 8 ? Triple{1, 2, 3} : Triple{0, 0, 0}))
                << "set " << s << " key " << k;
}

TEST_F(KeyboardTable, TableIsReadOnceAtConstruction) {
    zt::WriteIni(zt::IniText({"[ZoFunctionKey]", "ZO_F4=1,2,3"}));
    ZoKeyboardData d;
    zt::WriteIni(zt::IniText({"[ZoFunctionKey]", "ZO_F4=4,5,6"}));
    EXPECT_EQ(KeyOf(d, 7, 4), (Triple{1, 2, 3}));
    ZoKeyboardData later;
    EXPECT_EQ(KeyOf(later, 7, 4), (Triple{4, 5, 6}));
}

// A repeated read, possible from a derived class only, refreshes the blocks the table already has
// instead of appending eight more.
class Rereading : public ZoKeyboardData {
public:
    using ZoKeyboardData::ZoUI_Keyboard_ReadData;
};

TEST_F(KeyboardTable, RepeatedReadRefillsTheSameBlocks) {
    zt::WriteIni(zt::IniText({"[ZoFunctionKey]", "ZO_F2=1,2,3"}));
    Rereading d;
    void* blocks[8];
    for (int s = 0; s < 8; ++s) blocks[s] = d.m_FunctionKeySets[s];
    zt::WriteIni(zt::IniText({"[ZoFunctionKey]", "ZO_F2=4,5,6", "[ZoFunctionKey3]", "ZO_F8=7"}));
    d.ZoUI_Keyboard_ReadData();
    ASSERT_EQ(d.m_FunctionKeySets.GetSize(), 8);
    for (int s = 0; s < 8; ++s) EXPECT_EQ(d.m_FunctionKeySets[s], blocks[s]);
    EXPECT_EQ(KeyOf(d, 5, 2), (Triple{4, 5, 6}));
    EXPECT_EQ(KeyOf(d, 3, 8), (Triple{7, 0, 0}));
}

}  // namespace
