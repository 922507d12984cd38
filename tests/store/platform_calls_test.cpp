// What the store asks of the platform, call by call: the module's own imports of the profile and
// registry functions are redirected to recorders that pass every call on to the real function.
// This shows what the file's contents cannot: which keys are read at all, in which order, with
// which defaults, and how the registry is opened and queried.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"
#include "support/files.h"
#include "support/import_patch.h"
#include "support/records.h"
#include "support/resources.h"

namespace {

std::vector<std::string> g_calls;
HKEY g_openedKey = nullptr;

decltype(&::GetPrivateProfileStringA) g_getString;
decltype(&::WritePrivateProfileStringA) g_writeString;
decltype(&::RegOpenKeyExA) g_regOpen;
decltype(&::RegQueryValueExA) g_regQuery;
decltype(&::RegCloseKey) g_regClose;

std::string Text(const char* s) { return s ? std::string("\"") + s + "\"" : "null"; }

DWORD WINAPI RecordGetString(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR out, DWORD size,
                             LPCSTR file) {
    g_calls.push_back("string " + Text(section) + " " + Text(key) + " default " + Text(fallback) + " size " +
                      std::to_string(size) + " " + Text(file));
    return g_getString(section, key, fallback, out, size, file);
}

BOOL WINAPI RecordWriteString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    g_calls.push_back("write " + Text(section) + " " + Text(key) + " " + Text(value) + " " + Text(file));
    return g_writeString(section, key, value, file);
}

LSTATUS WINAPI RecordRegOpen(HKEY parent, LPCSTR path, DWORD options, REGSAM access, PHKEY out) {
    const LSTATUS rc = g_regOpen(parent, path, options, access, out);
    g_calls.push_back(std::string("open ") + (parent == HKEY_CURRENT_USER ? "HKCU " : "other ") + Text(path) +
                      " options " + std::to_string(options) + " access " + std::to_string(access) +
                      (rc == ERROR_SUCCESS ? "" : " failed"));
    g_openedKey = rc == ERROR_SUCCESS ? *out : nullptr;
    return rc;
}

LSTATUS WINAPI RecordRegQuery(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                              LPDWORD size) {
    bool zeroed = data != nullptr;
    for (int i = 0; zeroed && i < 6; ++i) zeroed = data[i] == 0;
    std::string call = std::string("query ") + (key && key == g_openedKey ? "opened key " : "other key ") +
                       Text(name) + (reserved ? " reserved" : "") + (type ? " type asked" : "") +
                       (zeroed ? " zeroed buffer" : " no zeroed buffer") + " size " +
                       (size ? std::to_string(*size) : "null");
    const LSTATUS rc = g_regQuery(key, name, reserved, type, data, size);
    g_calls.push_back(call + " -> " + (size ? std::to_string(*size) : "null"));
    return rc;
}

LSTATUS WINAPI RecordRegClose(HKEY key) {
    g_calls.push_back(key && key == g_openedKey ? "close opened key" : "close other key");
    return g_regClose(key);
}

// Records the store's profile and registry calls for as long as it exists.
class Recording {
public:
    Recording()
        : patch_(zt::Module(), {{"KERNEL32.dll", "GetPrivateProfileStringA", &RecordGetString},
                                {"KERNEL32.dll", "WritePrivateProfileStringA", &RecordWriteString},
                                {"ADVAPI32.dll", "RegOpenKeyExA", &RecordRegOpen},
                                {"ADVAPI32.dll", "RegQueryValueExA", &RecordRegQuery},
                                {"ADVAPI32.dll", "RegCloseKey", &RecordRegClose}}) {
        g_getString = patch_.Original<decltype(g_getString)>("GetPrivateProfileStringA");
        g_writeString = patch_.Original<decltype(g_writeString)>("WritePrivateProfileStringA");
        g_regOpen = patch_.Original<decltype(g_regOpen)>("RegOpenKeyExA");
        g_regQuery = patch_.Original<decltype(g_regQuery)>("RegQueryValueExA");
        g_regClose = patch_.Original<decltype(g_regClose)>("RegCloseKey");
        g_calls.clear();
    }
    bool Complete() const { return patch_.patched(); }

private:
    zt::ImportPatch patch_;
};

const char kPorts[] = "\"Software\\Devovivo & Ravuroro\\Devovivo & Ravuroro\\Settings\"";

std::vector<std::string> Probe(int device, int size) {
    const std::string s = std::to_string(size);
    return {std::string("open HKCU ") + kPorts + " options 0 access 1",
            "query opened key \"Port" + std::to_string(device) + "\" zeroed buffer size 0 -> " + s,
            "close opened key"};
}

std::vector<std::string> Reads(int device, std::initializer_list<const char*> keysWithDefaults) {
    std::vector<std::string> out;
    for (const char* k : keysWithDefaults)
        out.push_back("string \"ZoJoystick" + std::to_string(device) + "\" " + k +
                      " size 64 \"RukFKey.ini\"");
    return out;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class StoreCalls : public ::testing::Test {
protected:
    zt::CleanStore clean_;
};

TEST_F(StoreCalls, ReadDataProbesThePortThenReadsOnlyTheKeysThatCountInFileOrder) {
    zt::WriteIni(zt::IniText({"[ZoJoystick1]", "IdleTime=90", "VideoOut=2", "WithZOKB=0", "Select=3",
                              "bMonopoly=1", "[ZoJoystick2]", "bMonopoly=1", "WithZOKB=4", "[ZoJoystick3]",
                              "bMonopoly=0", "Select=2"}));
    zt::SetPortString(1, "COM1");
    zt::SetPortString(3, "COM33");
    ZoJoystickSetting s;

    std::vector<std::string> calls;
    {
        Recording rec;
        ASSERT_TRUE(rec.Complete()) << "the module's imports could not be redirected";
        _JoystickSetting r;
        int present;
        for (int i = 0; i < 4; ++i) ASSERT_EQ(s.ZoUI_Joystick_ReadData(i, &r, &present), 1);
        calls = g_calls;
    }
    const char* const all[] = {"\"bMonopoly\" default \"0\"", "\"Select\" default \"1\"",
                               "\"WithZOKB\" default \"1\"", "\"VideoOut\" default \"0\"",
                               "\"IdleTime\" default \"60\""};
    const std::vector<std::string> expected = Join({
        Probe(1, 5), Reads(1, {all[0], all[1], all[2], all[3], all[4]}), Probe(2, 0),
        Reads(2, {all[0], all[1], all[2], all[3]}),  // with the keyboard: no idle time
        Probe(3, 6), Reads(3, {all[0]}),             // no dedicated monitor: nothing else
        Probe(4, 0), Reads(4, {all[0]}),             // no section at all
    });
    EXPECT_EQ(calls, expected);
}

TEST_F(StoreCalls, WithoutThePortKeyNothingIsQueried) {
    ZoJoystickSetting s;
    std::vector<std::string> calls;
    {
        Recording rec;
        ASSERT_TRUE(rec.Complete());
        _JoystickSetting r;
        int present = -1;
        ASSERT_EQ(s.ZoUI_Joystick_ReadData(6, &r, &present), 1);
        EXPECT_EQ(present, 0);
        calls = g_calls;
    }
    const std::vector<std::string> expected =
        Join({{std::string("open HKCU ") + kPorts + " options 0 access 1 failed"},
              Reads(7, {"\"bMonopoly\" default \"0\""})});
    EXPECT_EQ(calls, expected);
}

class SavingStore : public ZoJoystickSetting {
public:
    using ZoJoystickSetting::ZoUI_Joystick_SaveData_All;
};

TEST_F(StoreCalls, SaveWritesFiveKeysPerPresentDeviceInFileOrderAndNothingElse) {
    zt::SetPresentDevices({2, 4});
    SavingStore s;
    *s.m_pSetting[1] = {1, 3, 4, 0, 120};
    *s.m_pSetting[3] = {0, 2, 1, 0, 300};
    *s.m_pSetting[0] = {1, 4, 7, 0, 500};  // absent
    std::vector<std::string> calls;
    {
        Recording rec;
        ASSERT_TRUE(rec.Complete());
        s.ZoUI_Joystick_SaveData_All();
        calls = g_calls;
    }
    auto write = [](int device, const char* key, const char* value) {
        return "write \"ZoJoystick" + std::to_string(device) + "\" \"" + key + "\" \"" + value +
               "\" \"RukFKey.ini\"";
    };
    const std::vector<std::string> expected = {
        write(2, "bMonopoly", "1"), write(2, "Select", "3"),     write(2, "WithZOKB", "0"),
        write(2, "VideoOut", "4"),  write(2, "IdleTime", "120"), write(4, "bMonopoly", "0"),
        write(4, "Select", "1"),    write(4, "WithZOKB", "1"),   write(4, "VideoOut", "0"),
        write(4, "IdleTime", "60"),
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(StoreCalls, FunctionKeyTableReadsSixtyFourTimesKeyByKeyWithSetOnesTextAsDefault) {
    zt::WriteIni(zt::IniText({"[ZoFunctionKey2]", "ZO_F1=1,1,1", "[ZoFunctionKey]", "ZO_F3=7,8,9",
                              "ZO_F1=3,4,5", "ZO_F8=  -1 , 2"}));
    std::vector<std::string> calls;
    {
        Recording rec;
        ASSERT_TRUE(rec.Complete());
        ZoKeyboardData d;
        calls = g_calls;
    }
    std::vector<std::string> expected;
    for (int k = 1; k <= 8; ++k) {
        const std::string key = "\"ZO_F" + std::to_string(k) + "\"";
        const char* setOne = k == 1 ? "\"3,4,5\"" : k == 3 ? "\"7,8,9\"" : k == 8 ? "\"-1 , 2\"" : "\"0\"";
        expected.push_back("string \"ZoFunctionKey\" " + key + " default \"0\" size 260 \"RukFKey.ini\"");
        for (int s = 2; s <= 8; ++s)
            expected.push_back("string \"ZoFunctionKey" + std::to_string(s) + "\" " + key + " default " +
                               setOne + " size 260 \"RukFKey.ini\"");
    }
    EXPECT_EQ(calls, expected);
}

}  // namespace
