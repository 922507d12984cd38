// The rules that keep a device record consistent, as plain functions. The store applies them
// when it reads and saves. The device pages use the output counts to fill their lists.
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

// The number of outputs of target 1..4: digital matrix 8, spot monitor 2, TV quad 5, matrix 8.
// 0 for any other target.
int OutputCount(int select);

// A target outside 1..4 becomes 1.
int CorrectedSelect(int select);
// An output at or above the target's count becomes 0. Only the upper bound is checked, so a
// negative output stays as it is.
int CorrectedVideoOut(int videoOut, int select);
// Clamps to 30..600. The value is unsigned, so a negative number in the file becomes 600.
unsigned CorrectedIdleTime(unsigned idleTime);

// Sets the fixed values of a device that drives no dedicated monitor. bMonopoly stays as it is.
void SetFixedValues(_JoystickSetting& r);

// What a save does to a record before writing it. Without a dedicated monitor it gets the fixed
// values; with the RO-ZO keyboard it gets the default idle time. Nothing else is corrected.
void NormaliseForSave(_JoystickSetting& r);

}  // namespace store
