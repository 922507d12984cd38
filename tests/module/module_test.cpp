// The module as a host first meets it: it loads and unloads, and the platform under the tests
// is the one the module is built for.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>

#include "ZOVazaRid_UI.h"
#include "support/code_page.h"

TEST(Module, LoadsAndUnloadsByName) {
    HMODULE dll = ::LoadLibraryA("ZOVazaRid_UI.dll");
    ASSERT_NE(dll, nullptr) << ::GetLastError();
    EXPECT_TRUE(::FreeLibrary(dll));
}

// The main prefix has the Western code page of the German systems the module was written on; the
// second one a Cyrillic code page in which the module's umlauts have no character.
TEST(Module, RunsWithTheAnsiCodePageOfItsPrefix) {
    const UINT expected = zt::ExpectedCodePage();
    ASSERT_TRUE(expected == 1252u || expected == 1251u) << "not run by a wine-run wrapper: " << expected;
    EXPECT_EQ(::GetACP(), expected);
}

TEST(Module, PointerArrayHasTheLayoutHostsRead) {
    ZoPtrArray a;
    const char* base = reinterpret_cast<const char*>(&a);
    EXPECT_EQ(reinterpret_cast<const char*>(&a.m_pData) - base, 4);
    EXPECT_EQ(reinterpret_cast<const char*>(&a.m_nSize) - base, 8);
    EXPECT_EQ(reinterpret_cast<const char*>(&a.m_nMaxSize) - base, 12);
    EXPECT_EQ(reinterpret_cast<const char*>(&a.m_nGrowBy) - base, 16);
}
