// Shared by the store tests: INI text from lines, and records compared field by field.
#pragma once
#include <initializer_list>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ZOVazaRid_UI.h"

namespace zt {

// The lines joined with CRLF, as the profile functions write them.
inline std::string IniText(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* l : lines) out += std::string(l) + "\r\n";
    return out;
}

}  // namespace zt

inline bool operator==(const _JoystickSetting& a, const _JoystickSetting& b) {
    return a.bMonopoly == b.bMonopoly && a.Select == b.Select && a.VideoOut == b.VideoOut &&
           a.WithZOKB == b.WithZOKB && a.IdleTime == b.IdleTime;
}

inline std::ostream& operator<<(std::ostream& os, const _JoystickSetting& r) {
    return os << "{bMonopoly " << r.bMonopoly << ", Select " << r.Select << ", VideoOut " << r.VideoOut
              << ", WithZOKB " << r.WithZOKB << ", IdleTime " << r.IdleTime << "}";
}
