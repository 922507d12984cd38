// The device sections "ZoJoystick1".."ZoJoystick8" of RukFKey.ini: reading and saving one
// device's record, and whether the file that is there could be read at all.
#pragma once
#include "ZOVazaRid_UI.h"

namespace store {

// The record of device `index` (0..7) as the file gives it, corrected by the record rules. Keys
// that the record's state makes irrelevant are not read.
_JoystickSetting ReadDevice(int index);

// Normalises `r` in place for saving and writes its five keys in file order.
void SaveDevice(int index, _JoystickSetting& r);

// False when the settings file exists but cannot be opened for reading (another program holds
// it without sharing, or access is denied): the profile functions then give defaults, which
// must never be saved over what the file holds. A missing file is readable: it reads as
// defaults and is made by the next save.
bool SettingsFileReadable();

}  // namespace store
