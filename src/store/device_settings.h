// The device sections "ZoJoystick1".."ZoJoystick8" of RukFKey.ini: reading and saving one
// device's record.
#pragma once
#include "ZOVazaRid_UI.h"
#include "store/device_keys.h"

namespace store {

// The record of device `index` (0..7) as the file gives it, corrected by the record rules. Keys
// that the record's state makes irrelevant are not read.
_JoystickSetting ReadDevice(int index);

// Normalises `r` in place for saving and writes its five keys in file order, one profile write
// each. False at the first write the platform refuses (GetLastError tells why); the keys after
// it are not written then.
bool SaveDevice(int index, _JoystickSetting& r);

}  // namespace store
