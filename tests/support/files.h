// Test access to RukFKey.ini in the prefix's Windows directory and to the device-port values in
// HKEY_CURRENT_USER, through the platform's own functions.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <string>

namespace zt {

extern const char kPortKey[];

// Full path of a file in this test program's own folder.
std::string BesideThisProgram(const std::string& name);

// Full path of RukFKey.ini as the profile functions resolve the bare name.
std::string IniPath();
// Flushes the profile cache so that the next profile call sees the file as it is on disk.
void FlushIni();
// Replaces the file with exactly `bytes`.
void WriteIni(const std::string& bytes);
// The file's bytes, or "" when it does not exist.
std::string ReadIni();
bool IniExists();
void RemoveIni();

// Deletes the port key with all its values.
void ClearPorts();
// Port value of device 1..8 with raw data of the given type.
void SetPort(int device, DWORD type, const void* data, DWORD size);
// Port value of device 1..8 as a string (its length plus the terminating null in bytes).
void SetPortString(int device, const std::string& text);
// Only the listed devices (1..8) present: each gets the port value "COM1".
void SetPresentDevices(std::initializer_list<int> devices);

// Runs the body with a clean file and registry, and cleans up again afterwards.
struct CleanStore {
    CleanStore() {
        RemoveIni();
        ClearPorts();
    }
    ~CleanStore() {
        RemoveIni();
        ClearPorts();
    }
};

}  // namespace zt
