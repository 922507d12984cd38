// Where a device record is kept in RukFKey.ini: its section, and the five keys a save writes.
#pragma once
#include "ZOVazaRid_UI.h"

namespace store {

// The section of device `index` (0..7): "ZoJoystick1".."ZoJoystick8".
struct SectionName {
    explicit SectionName(int index);
    char text[24];
};

// The five keys a save writes, in file order, with the values of the record `r`.
constexpr int kSavedKeyCount = 5;
struct SavedKey {
    const char* name;
    int value;  // written as signed decimal, even the unsigned idle time
};
void SavedKeys(const _JoystickSetting& r, SavedKey (&keys)[kSavedKeyCount]);

}  // namespace store
