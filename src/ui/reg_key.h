// Open registry key, closed when the owner goes out of scope.
#pragma once
#include <windows.h>

namespace ui {

class RegKey {
public:
    RegKey(HKEY parent, const char* path, REGSAM access) {
        if (::RegOpenKeyExA(parent, path, 0, access, &key_) != ERROR_SUCCESS) key_ = nullptr;
    }
    ~RegKey() {
        if (key_) ::RegCloseKey(key_);
    }
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;

    HKEY get() const { return key_; }
    explicit operator bool() const { return key_ != nullptr; }

private:
    HKEY key_ = nullptr;
};

}  // namespace ui
