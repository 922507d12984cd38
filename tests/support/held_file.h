// RukFKey.ini held open from this process, as a program that opened it would hold it: the module
// sees the same sharing violation, and a test can let go at the moment it chooses.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include "support/files.h"

namespace zt {

class HeldIni {
public:
    HeldIni() = default;
    ~HeldIni() { Release(); }
    HeldIni(const HeldIni&) = delete;
    HeldIni& operator=(const HeldIni&) = delete;

    // By default as a program that shares the file with nobody.
    void Hold(DWORD access = GENERIC_READ | GENERIC_WRITE, DWORD share = 0) {
        FlushIni();
        handle_ = ::CreateFileA(IniPath().c_str(), access, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(handle_, INVALID_HANDLE_VALUE);
    }
    void Release() {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

}  // namespace zt
