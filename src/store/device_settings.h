// Reads and saves one device's record in its section of RukFKey.ini, "ZoJoystick1" to
// "ZoJoystick8".
#pragma once
#include "ZOVazaRid_UI.h"
#include "store/device_keys.h"

namespace store {

// The record of device `index` (0..7) as the file gives it, corrected by the record rules. Keys
// that do not matter in the record's state are not read.
_JoystickSetting ReadDevice(int index);

// Normalises `r` in place for saving, then writes its five keys in file order, one profile write
// each. Returns false at the first write the platform refuses (GetLastError tells why), and the
// keys after it are not written.
bool SaveDevice(int index, _JoystickSetting& r);

}  // namespace store
