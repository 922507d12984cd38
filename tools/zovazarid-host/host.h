// What the files of the host program share: its exit codes and options, its output, and the
// module's members as a Microsoft-ABI host calls them.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "ZOVazaRid_UI.h"

namespace host {

enum Exit {
    kDone = 0,
    kCancelled = 1,
    kBadCommandLine = 2,
    kNoModule = 3,
    kRefused = 4,
    kNotSaved = 5,
    kFileFault = 6
};

inline const char kIni[] = "RukFKey.ini";
inline const char kPortKey[] =
    "HKEY_CURRENT_USER\\Software\\Devovivo & Ravuroro\\Devovivo & Ravuroro\\Settings";

// The usage text, printed by --help and after a bad command line.
extern const char kUsage[];

struct Options {
    std::string dll = "ZOVazaRid_UI.dll";
    std::string screenshots;  // empty: none
    int autoButton = 0;       // 0: the user ends each window; else IDOK or IDCANCEL
    bool version = false;
    std::string command;
    std::vector<std::string> args;
};

// Prints why the command line is bad, then the usage; returns kBadCommandLine.
int BadCommandLine(const char* what, const std::string& detail = "");

// --- output (output.cpp) -------------------------------------------------------------------------

// The module's texts and the user's hot-key names are in the ANSI code page. A console gets them
// as UTF-16; a terminal or file whose locale is UTF-8 (Wine passes the Unix locale on) as UTF-8;
// anything else as they are.
void Out(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Err(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Text that is wide already (the module's message), in the same charsets.
void OutWide(const std::wstring& text);

// --- the module's members, called through __thiscall pointers as such a host does ----------

// x64 has one calling convention for members and everything else, and its decorated names say
// so (QEAA: a public member with a 64-bit this; P6A: a plain function pointer).
#if defined(_WIN64)
#define ZO_THISCALL
#define ZO_DECORATED(x86, x64) x64
#else
#define ZO_THISCALL            __attribute__((thiscall))
#define ZO_DECORATED(x86, x64) x86
#endif
typedef void*(ZO_THISCALL* CtorFn)(void* self);
typedef void(ZO_THISCALL* DtorFn)(void* self);
typedef void(ZO_THISCALL* SetCallBackFn)(void* self, VazaRidCallback* callback);
typedef int(ZO_THISCALL* DialogFn)(void* self, const char* name, HWND hwnd, int count, char** args);
typedef int(ZO_THISCALL* ReadDataFn)(void* self, int index, _JoystickSetting* out, int* present);
typedef int(ZO_THISCALL* DoModalFn)(void* self, HWND parent);

// --- the commands --------------------------------------------------------------------------------

int RunHotKeys(const Options& o);  // hotkeys.cpp
int RunDevices(const Options& o);  // devices.cpp
int RunKeys(const Options& o);     // keys.cpp

}  // namespace host
