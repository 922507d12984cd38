// The rules that keep a device record consistent, as plain functions: the store applies them
// when it reads and saves, the device pages use the output counts to fill their lists.
#pragma once
#include "ZOVazaRid_UI.h"

namespace store {

constexpr int kDeviceCount = 8;
constexpr int kTargetCount = 4;
constexpr int kDefaultSelect = 1;
constexpr int kDefaultWithZOKB = 1;
constexpr unsigned kDefaultIdleTime = 60;
constexpr unsigned kMinIdleTime = 30;
constexpr unsigned kMaxIdleTime = 600;

// Number of outputs of target 1..4 (digital matrix 8, spot monitor 2, TV quad 5, matrix 8);
// 0 for anything else.
int OutputCount(int select);

// A target outside 1..4 becomes 1.
int CorrectedSelect(int select);
// An output at or above the target's count becomes 0; only the upper bound is checked.
int CorrectedVideoOut(int videoOut, int select);
// Clamped to 30..600 as an unsigned number, so a negative text reads as 600.
unsigned CorrectedIdleTime(unsigned idleTime);

// The fixed values of a device that drives no dedicated monitor (bMonopoly stays as it is).
void SetFixedValues(_JoystickSetting& r);

// What a save makes of a record before writing it: the fixed values without a dedicated
// monitor, the default idle time with the RO-ZO keyboard; nothing else is corrected.
void NormaliseForSave(_JoystickSetting& r);

}  // namespace store
