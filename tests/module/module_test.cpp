// The module as a host first meets it: it loads and unloads, and the platform under the tests
// is the one the module is built for.
#include <windows.h>

#include <cstddef>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "support/arch.h"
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

// The class library's pointer array: a vtable pointer, the data, then size, capacity and growth
// step, all pointer-sized (INT_PTR) on x64.
TEST(Module, PointerArrayHasTheLayoutHostsRead) {
    ZoPtrArray a;
    const char* base = reinterpret_cast<const char*>(&a);
    EXPECT_EQ(reinterpret_cast<const char*>(&a.m_pData) - base, ZT_ARCH(4, 8));
    EXPECT_EQ(reinterpret_cast<const char*>(&a.m_nSize) - base, ZT_ARCH(8, 16));
    EXPECT_EQ(reinterpret_cast<const char*>(&a.m_nMaxSize) - base, ZT_ARCH(12, 24));
    EXPECT_EQ(reinterpret_cast<const char*>(&a.m_nGrowBy) - base, ZT_ARCH(16, 32));
    EXPECT_EQ(sizeof a.m_nSize, sizeof(INT_PTR));
    EXPECT_EQ(sizeof a, ZT_ARCH(20u, 40u));
}
