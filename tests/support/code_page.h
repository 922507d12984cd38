// The ANSI code page a test runs under, and texts compared independently of it.
#pragma once
#include <windows.h>

#include <string>

namespace zt {

// The code page the test's Wine prefix is meant to have (ZO_EXPECTED_ACP, set by the build's
// wine-run wrappers): 1252 in the main prefix, 1251 in the Cyrillic one, 932 in the Japanese one;
// 0 outside them.
UINT ExpectedCodePage();

// Text written in code page 1252 (as the tests spell German: "Ger\xE4t"), as the wide text it
// stands for, whatever the system's code page.
std::wstring From1252(const std::string& text);
// Wide text as UTF-8, for messages and for records that must keep every character.
std::string Utf8(const std::wstring& text);

}  // namespace zt
