// The module as a host first meets it: it loads and unloads, and the platform under the tests
// is the one the module is built for.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>

#include "ZOVazaRid_UI.h"

TEST(Module, LoadsAndUnloadsByName) {
    HMODULE dll = ::LoadLibraryA("ZOVazaRid_UI.dll");
    ASSERT_NE(dll, nullptr) << ::GetLastError();
    EXPECT_TRUE(::FreeLibrary(dll));
}

TEST(Module, RunsWithTheWesternAnsiCodePage) {
    // The German texts of the module are stored for code page 1252.
    EXPECT_EQ(::GetACP(), 1252u);
}

TEST(Module, PointerArrayHasTheLayoutHostsRead) {
    ZoPtrArray a;
    const char* base = reinterpret_cast<const char*>(&a);
    EXPECT_EQ(reinterpret_cast<const char*>(&a.m_pData) - base, 4);
    EXPECT_EQ(reinterpret_cast<const char*>(&a.m_nSize) - base, 8);
    EXPECT_EQ(reinterpret_cast<const char*>(&a.m_nMaxSize) - base, 12);
    EXPECT_EQ(reinterpret_cast<const char*>(&a.m_nGrowBy) - base, 16);
}
