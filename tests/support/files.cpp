#include "support/files.h"

#include <cstdio>
#include <string>

namespace zt {

const char kPortKey[] = "Software\\Devovivo & Ravuroro\\Devovivo & Ravuroro\\Settings";

std::string BesideThisProgram(const std::string& name) {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string p(path);
    return p.substr(0, p.find_last_of("\\/") + 1) + name;
}

std::string IniPath() {
    char dir[MAX_PATH] = {};
    ::GetWindowsDirectoryA(dir, MAX_PATH);
    return std::string(dir) + "\\RukFKey.ini";
}

void FlushIni() { ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, "RukFKey.ini"); }

void WriteIni(const std::string& bytes) {
    FlushIni();
    FILE* f = std::fopen(IniPath().c_str(), "wb");
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    FlushIni();
}

std::string ReadIni() {
    FlushIni();
    std::string out;
    FILE* f = std::fopen(IniPath().c_str(), "rb");
    if (!f) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
    return out;
}

bool IniExists() { return ::GetFileAttributesA(IniPath().c_str()) != INVALID_FILE_ATTRIBUTES; }

void RemoveIni() {
    FlushIni();
    ::DeleteFileA(IniPath().c_str());
    FlushIni();
}

void ClearPorts() { ::RegDeleteKeyA(HKEY_CURRENT_USER, kPortKey); }

void SetPort(int device, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kPortKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                          nullptr) != ERROR_SUCCESS)
        return;
    std::string name = "Port" + std::to_string(device);
    ::RegSetValueExA(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
    ::RegCloseKey(key);
}

void SetPortString(int device, const std::string& text) {
    SetPort(device, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

void SetPresentDevices(std::initializer_list<int> devices) {
    ClearPorts();
    for (int d : devices) SetPortString(d, "COM1");
}

}  // namespace zt
