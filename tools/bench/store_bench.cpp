// The device settings store, the function-key table and loading the module, each against the
// bare platform doing the same work, in one run:
//   1. ZoJoystickSetting constructed and destroyed, against the same registry probes and profile
//      reads done by hand;
//   2. ZoKeyboardData constructed and destroyed, against the 64 profile reads with the same
//      defaults, each value split into its three numbers;
//   3. LoadLibraryA + FreeLibrary of ZOVazaRid_UI.dll, against the same of bench_empty.dll.
// Prints the median time per call over the runs, for the module and the bare side, and their ratio.
//
//   build/wine-run build/bin/store_bench.exe [runs] [--force]
//
// It writes a sample RukFKey.ini into the Windows directory and device-port values into
// HKEY_CURRENT_USER, and removes both afterwards. When the file or one of the port values exists
// already, it refuses to run unless given --force; then it saves them first and puts them back.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ZOVazaRid_UI.h"

namespace {

const char kModule[] = "ZOVazaRid_UI.dll";
const char kEmptyDll[] = "bench_empty.dll";
const char kIni[] = "RukFKey.ini";
const char kPortKey[] = "Software\\Devovivo & Ravuroro\\Devovivo & Ravuroro\\Settings";
// The port key and its parents, outermost first: those the benchmark creates it removes again.
const char* const kPortKeyLevels[] = {"Software\\Devovivo & Ravuroro",
                                      "Software\\Devovivo & Ravuroro\\Devovivo & Ravuroro", kPortKey};
constexpr int kDevices = 8;

// Calls per timed sample: each sample must be long against the counter's resolution.
constexpr int kStoreCalls = 20;
constexpr int kKeyboardCalls = 10;
constexpr int kLoadCalls = 10;

// Devices 1, 2, 4 and 7 present; device 5 has a value too long to count, 3, 6 and 8 none. The
// sections mix every path of the store's reading: all five keys, four, and bMonopoly alone.
const char kSampleIni[] =
    "[ZoJoystick1]\r\nbMonopoly=1\r\nSelect=2\r\nWithZOKB=0\r\nVideoOut=1\r\nIdleTime=120\r\n"
    "[ZoJoystick2]\r\nbMonopoly=1\r\nSelect=3\r\nWithZOKB=1\r\nVideoOut=4\r\nIdleTime=60\r\n"
    "[ZoJoystick3]\r\nbMonopoly=0\r\nSelect=1\r\nWithZOKB=1\r\nVideoOut=0\r\nIdleTime=60\r\n"
    "[ZoJoystick4]\r\nbMonopoly=1\r\nSelect=4\r\nWithZOKB=0\r\nVideoOut=7\r\nIdleTime=600\r\n"
    "[ZoJoystick6]\r\nbMonopoly=1\r\nSelect=1\r\nWithZOKB=0\r\nVideoOut=0\r\nIdleTime=30\r\n"
    "[ZoJoystick7]\r\nbMonopoly=1\r\nSelect=2\r\nWithZOKB=1\r\nVideoOut=0\r\nIdleTime=60\r\n"
    "[ZoFunctionKey]\r\nZO_F1=1,11,21\r\nZO_F2=2,12,22\r\nZO_F3=3,13,23\r\nZO_F4=4,14,24\r\n"
    "ZO_F5=5,15,25\r\nZO_F6=6,16,26\r\nZO_F7=7,17,27\r\nZO_F8=8,18,28\r\n"
    "[ZoFunctionKey2]\r\nZO_F1=101,111,121\r\nZO_F2=102,112,122\r\nZO_F3=103,113,123\r\n"
    "ZO_F4=104,114,124\r\nZO_F5=105,115,125\r\nZO_F6=106,116,126\r\nZO_F7=107,117,127\r\n"
    "ZO_F8=108,118,128\r\n"
    "[ZoFunctionKey3]\r\nZO_F2=302\r\nZO_F5=305,315\r\n"
    "[ZoFunctionKey5]\r\nZO_F1=501,511,521\r\nZO_F8=508,518,528\r\n";

struct SamplePort {
    int device;
    const char* text;
};
const SamplePort kSamplePorts[] = {{1, "COM1"}, {2, "COM2"}, {4, "COM4"}, {5, "COM123"}, {7, "COM7"}};

// --- timing ------------------------------------------------------------------------------------

LARGE_INTEGER g_freq;

LONGLONG Now() {
    LARGE_INTEGER t;
    ::QueryPerformanceCounter(&t);
    return t.QuadPart;
}

double Micros(LONGLONG ticks) {
    return 1e6 * static_cast<double>(ticks) / static_cast<double>(g_freq.QuadPart);
}

template <class F>
double MicrosPerCall(F&& f, int calls) {
    const LONGLONG start = Now();
    for (int i = 0; i < calls; ++i) f();
    return Micros(Now() - start) / calls;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Figure {
    const char* what;
    double module, bare;
};

// Module and bare samples alternate, and so does which of them goes first, so that drift of the
// machine falls on both alike.
template <class M, class B>
Figure Measure(const char* what, int runs, int calls, M&& module, B&& bare) {
    module();  // warm-up: first-use costs of both sides stay out of the figures
    bare();
    std::vector<double> m, b;
    for (int r = 0; r < runs; ++r) {
        if (r % 2 == 0) {
            m.push_back(MicrosPerCall(module, calls));
            b.push_back(MicrosPerCall(bare, calls));
        } else {
            b.push_back(MicrosPerCall(bare, calls));
            m.push_back(MicrosPerCall(module, calls));
        }
    }
    return {what, Median(m), Median(b)};
}

// --- the bare platform -------------------------------------------------------------------------

struct BareDevices {
    _JoystickSetting records[kDevices];
    int present[kDevices];
    int profileReads;
};

int ReadInt(const char* section, const char* key, int fallback, int& reads) {
    ++reads;
    return static_cast<int>(::GetPrivateProfileIntA(section, key, fallback, kIni));
}

// The store's reads, key by key in the same order: a key that the record's state makes irrelevant
// is not read. The values are taken as read: the sample holds none that need correcting.
void BareStore(BareDevices& d) {
    d.profileReads = 0;
    for (int i = 0; i < kDevices; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "Port%d", i + 1);
        BYTE data[6] = {};
        DWORD size = 0;
        HKEY key;
        if (::RegOpenKeyExA(HKEY_CURRENT_USER, kPortKey, 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
            ::RegQueryValueExA(key, name, nullptr, nullptr, data, &size);
            ::RegCloseKey(key);
        }
        d.present[i] = (size >= 3 && size <= 6) ? 1 : 0;

        char section[24];
        std::snprintf(section, sizeof section, "ZoJoystick%d", i + 1);
        _JoystickSetting& r = d.records[i];
        r = {0, 1, 0, 1, 60};
        r.bMonopoly = ReadInt(section, "bMonopoly", 0, d.profileReads);
        if (r.bMonopoly == 0) continue;
        r.Select = ReadInt(section, "Select", 1, d.profileReads);
        r.WithZOKB = ReadInt(section, "WithZOKB", 1, d.profileReads);
        r.VideoOut = ReadInt(section, "VideoOut", 0, d.profileReads);
        if (r.WithZOKB == 0) r.IdleTime = static_cast<unsigned>(ReadInt(section, "IdleTime", 60, d.profileReads));
    }
}

void SplitInto(const char* text, _FunctionKeySet& set, int k) {
    int* rows[3] = {set.Value1, set.Value2, set.Value3};
    const char* field = text;
    for (int n = 0; n < 3; ++n) {
        rows[n][k] = field ? std::atoi(field) : 0;
        if (field) field = std::strchr(field, ',');
        if (field) ++field;
    }
}

// Set 1's text of a key is the default of the same key in sets 2 to 8.
void BareKeyboard(_FunctionKeySet (&sets)[8]) {
    char first[260], text[260], key[16], section[24];
    for (int k = 1; k <= 8; ++k) {
        std::snprintf(key, sizeof key, "ZO_F%d", k);
        for (int s = 1; s <= 8; ++s) {
            if (s == 1) {
                ::GetPrivateProfileStringA("ZoFunctionKey", key, "0", first, sizeof first, kIni);
                std::memcpy(text, first, sizeof text);
            } else {
                std::snprintf(section, sizeof section, "ZoFunctionKey%d", s);
                ::GetPrivateProfileStringA(section, key, first, text, sizeof text, kIni);
            }
            SplitInto(text, sets[s - 1], k - 1);
        }
    }
}

// --- the module, called as a host built with the Microsoft ABI calls it ------------------------

typedef void*(__attribute__((thiscall)) * CtorFn)(void* self);
typedef void(__attribute__((thiscall)) * DtorFn)(void* self);

struct ModuleMembers {
    CtorFn newSetting, newKeyboard;
    DtorFn deleteSetting, deleteKeyboard;
};

bool FindMembers(HMODULE dll, ModuleMembers& m) {
    auto find = [dll](const char* name) {
        FARPROC p = ::GetProcAddress(dll, name);
        if (!p) std::fprintf(stderr, "store_bench: %s does not export %s\n", kModule, name);
        return reinterpret_cast<void*>(p);
    };
    m.newSetting = reinterpret_cast<CtorFn>(find("??0ZoJoystickSetting@@QAE@XZ"));
    m.deleteSetting = reinterpret_cast<DtorFn>(find("??1ZoJoystickSetting@@QAE@XZ"));
    m.newKeyboard = reinterpret_cast<CtorFn>(find("??0ZoKeyboardData@@QAE@XZ"));
    m.deleteKeyboard = reinterpret_cast<DtorFn>(find("??1ZoKeyboardData@@QAE@XZ"));
    return m.newSetting && m.deleteSetting && m.newKeyboard && m.deleteKeyboard;
}

// Both sides must have done the same work: the module's results are compared with the bare ones.
bool SameDevices(const ZoJoystickSetting& s, const BareDevices& d) {
    for (int i = 0; i < kDevices; ++i)
        if (std::memcmp(s.m_pSetting[i], &d.records[i], sizeof(_JoystickSetting)) != 0 ||
            s.m_bPresent[i] != d.present[i])
            return false;
    return true;
}

bool SameKeys(const ZoKeyboardData& k, const _FunctionKeySet (&sets)[8]) {
    if (k.m_FunctionKeySets.m_nSize != 8) return false;
    for (int s = 0; s < 8; ++s)
        if (std::memcmp(k.m_FunctionKeySets.m_pData[s], &sets[s], sizeof(_FunctionKeySet)) != 0) return false;
    return true;
}

// --- the sample file and port values, and what was there before ---------------------------------

std::string IniPath() {
    char dir[MAX_PATH] = "";
    ::GetWindowsDirectoryA(dir, sizeof dir);
    return std::string(dir) + "\\" + kIni;
}

// The profile functions cache the file; this makes them read it from disk again.
void FlushIni() { ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, kIni); }

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bytes.clear();
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
    std::fclose(f);
    return true;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

bool KeyExists(const char* path) {
    HKEY key;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
    ::RegCloseKey(key);
    return true;
}

struct SavedValue {
    bool exists = false;
    DWORD type = 0;
    std::vector<BYTE> data;
};

class SampleStore {
public:
    // Records what is there; `existing` tells whether the file or any port value was.
    SampleStore() : path_(IniPath()) {
        FlushIni();
        hadIni_ = ReadWholeFile(path_, ini_);
        for (int l = 0; l < 3; ++l) hadKey_[l] = KeyExists(kPortKeyLevels[l]);
        HKEY key;
        if (::RegOpenKeyExA(HKEY_CURRENT_USER, kPortKey, 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
            for (int d = 0; d < kDevices; ++d) {
                SavedValue& v = ports_[d];
                DWORD size = 0;
                if (::RegQueryValueExA(key, PortName(d).c_str(), nullptr, &v.type, nullptr, &size) != ERROR_SUCCESS)
                    continue;
                v.data.resize(size);
                v.exists = ::RegQueryValueExA(key, PortName(d).c_str(), nullptr, &v.type,
                                              size ? v.data.data() : nullptr, &size) == ERROR_SUCCESS;
                v.data.resize(size);
            }
            ::RegCloseKey(key);
        }
    }

    bool Existing() const {
        if (hadIni_) return true;
        for (const SavedValue& v : ports_)
            if (v.exists) return true;
        return false;
    }

    bool Install() {
        installed_ = true;
        if (!WriteWholeFile(path_, kSampleIni)) {
            std::fprintf(stderr, "store_bench: cannot write %s\n", path_.c_str());
            return false;
        }
        FlushIni();
        HKEY key;
        if (::RegCreateKeyExA(HKEY_CURRENT_USER, kPortKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                              nullptr) != ERROR_SUCCESS) {
            std::fprintf(stderr, "store_bench: cannot create the device-port key\n");
            return false;
        }
        for (int d = 0; d < kDevices; ++d) ::RegDeleteValueA(key, PortName(d).c_str());
        bool ok = true;
        for (const SamplePort& p : kSamplePorts)
            ok &= ::RegSetValueExA(key, PortName(p.device - 1).c_str(), 0, REG_SZ,
                                   reinterpret_cast<const BYTE*>(p.text),
                                   static_cast<DWORD>(std::strlen(p.text) + 1)) == ERROR_SUCCESS;
        ::RegCloseKey(key);
        if (!ok) std::fprintf(stderr, "store_bench: cannot set the device-port values\n");
        return ok;
    }

    ~SampleStore() {
        if (!installed_) return;
        HKEY key;
        if (::RegOpenKeyExA(HKEY_CURRENT_USER, kPortKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
            for (int d = 0; d < kDevices; ++d) {
                const SavedValue& v = ports_[d];
                if (v.exists)
                    ::RegSetValueExA(key, PortName(d).c_str(), 0, v.type, v.data.empty() ? nullptr : v.data.data(),
                                     static_cast<DWORD>(v.data.size()));
                else
                    ::RegDeleteValueA(key, PortName(d).c_str());
            }
            ::RegCloseKey(key);
        }
        // Innermost first; a key that has gained other contents meanwhile is not empty and stays.
        for (int l = 2; l >= 0; --l)
            if (!hadKey_[l]) ::RegDeleteKeyA(HKEY_CURRENT_USER, kPortKeyLevels[l]);
        FlushIni();
        if (hadIni_) {
            if (!WriteWholeFile(path_, ini_))
                std::fprintf(stderr, "store_bench: could not restore %s\n", path_.c_str());
        } else {
            ::DeleteFileA(path_.c_str());
        }
        FlushIni();
    }

    SampleStore(const SampleStore&) = delete;
    SampleStore& operator=(const SampleStore&) = delete;

private:
    static std::string PortName(int index) { return "Port" + std::to_string(index + 1); }

    std::string path_;
    bool hadIni_ = false;
    std::string ini_;
    bool hadKey_[3] = {};
    SavedValue ports_[kDevices];
    bool installed_ = false;
};

// A host has these loaded long before it loads the module: importing them here keeps the load
// figures to the module's own cost instead of the first load of the system libraries.
void ImportHostLibraries() {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&icc);
    ::GetStockObject(DEFAULT_GUI_FONT);
    ::IsWindow(nullptr);
    int n = 0;
    ::LocalFree(::CommandLineToArgvW(::GetCommandLineW(), &n));
}

void Print(const Figure& f) {
    std::printf("  %-36s %10.1f us %10.1f us %9.2f\n", f.what, f.module, f.bare,
                f.bare > 0 ? f.module / f.bare : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 15;
    bool force = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--force") == 0) {
            force = true;
        } else {
            char* end = nullptr;
            runs = static_cast<int>(std::strtol(argv[i], &end, 10));
            if (*end != '\0' || runs < 1) {
                std::fprintf(stderr, "usage: store_bench [runs] [--force]\n");
                return 2;
            }
        }
    }
    ::QueryPerformanceFrequency(&g_freq);
    ImportHostLibraries();

    SampleStore sample;
    if (sample.Existing() && !force) {
        std::fprintf(stderr,
                     "store_bench: %s or a device-port value exists already; --force saves them, runs,\n"
                     "and puts them back\n",
                     IniPath().c_str());
        return 3;
    }
    if (!sample.Install()) return 4;

    HMODULE dll = ::LoadLibraryA(kModule);
    ModuleMembers members;
    if (!dll || !FindMembers(dll, members)) {
        if (!dll) std::fprintf(stderr, "store_bench: cannot load %s\n", kModule);
        if (dll) ::FreeLibrary(dll);
        return 5;
    }

    // The host allocates the objects; the module constructs them in place.
    alignas(8) unsigned char settingBytes[sizeof(ZoJoystickSetting)];
    alignas(8) unsigned char keyboardBytes[sizeof(ZoKeyboardData)];
    auto* setting = reinterpret_cast<ZoJoystickSetting*>(settingBytes);
    auto* keyboard = reinterpret_cast<ZoKeyboardData*>(keyboardBytes);
    BareDevices devices;
    _FunctionKeySet sets[8];

    members.newSetting(setting);
    BareStore(devices);
    const bool sameDevices = SameDevices(*setting, devices);
    members.deleteSetting(setting);
    members.newKeyboard(keyboard);
    BareKeyboard(sets);
    const bool sameKeys = SameKeys(*keyboard, sets);
    members.deleteKeyboard(keyboard);
    if (!sameDevices || !sameKeys) {
        std::fprintf(stderr, "store_bench: the module and the bare side read different %s\n",
                     sameDevices ? "function keys" : "device records");
        ::FreeLibrary(dll);
        return 6;
    }
    int present = 0;
    for (int p : devices.present) present += p;

    std::vector<Figure> figures;
    figures.push_back(Measure(
        "ZoJoystickSetting construct+destroy", runs, kStoreCalls,
        [&] {
            members.newSetting(setting);
            members.deleteSetting(setting);
        },
        [&] { BareStore(devices); }));
    figures.push_back(Measure(
        "ZoKeyboardData construct+destroy", runs, kKeyboardCalls,
        [&] {
            members.newKeyboard(keyboard);
            members.deleteKeyboard(keyboard);
        },
        [&] { BareKeyboard(sets); }));
    ::FreeLibrary(dll);

    // Loading is only measured when freeing really unloads; otherwise it would time a reference count.
    HMODULE empty = ::LoadLibraryA(kEmptyDll);
    if (!empty) {
        std::fprintf(stderr, "store_bench: cannot load %s\n", kEmptyDll);
        return 5;
    }
    ::FreeLibrary(empty);
    const bool unloads = ::GetModuleHandleA(kModule) == nullptr && ::GetModuleHandleA(kEmptyDll) == nullptr;
    if (unloads) {
        figures.push_back(Measure(
            "LoadLibraryA+FreeLibrary", runs, kLoadCalls, [] { ::FreeLibrary(::LoadLibraryA(kModule)); },
            [] { ::FreeLibrary(::LoadLibraryA(kEmptyDll)); }));
    }

    std::printf("median of %d runs, time per call; sample: %d of 8 devices present, %d profile reads "
                "per store, 64 per table\n",
                runs, present, devices.profileReads);
    std::printf("  %-36s %13s %13s %9s\n", "", "module", "bare", "ratio");
    for (const Figure& f : figures) Print(f);
    if (!unloads) {
        std::printf("  LoadLibraryA+FreeLibrary: not measured, %s stays loaded after FreeLibrary\n",
                    ::GetModuleHandleA(kModule) ? kModule : kEmptyDll);
        return 7;
    }
    return 0;
}
