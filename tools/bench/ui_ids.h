// The module's dialog templates, controls and resources that the benchmarks and the soak drive,
// as the host-facing dialog layout documents them: numbers, not the module's own headers, so that
// these programs keep working whatever the module's sources look like inside.
#pragma once

namespace ui_ids {

constexpr int kHotKeyDialog = 140;
constexpr int kCheckBitmap = 1000;
constexpr int kHotKeyList = 1007;
constexpr int kLockBox = 1001;
constexpr int kColumnTitleFirst = 100;  // 100, 101; 102 has no text

constexpr int kFirstPage = 151;  // 151..158, device 1..8
constexpr int kSheetCaption = 202;
constexpr int kTargetLabelFirst = 210;  // 210..213, target 1..4
constexpr int kHintText[2] = {214, 215};
constexpr int kHintIcon = 325;
constexpr int kHandCursor = 153;
constexpr int kDedicated = 1106;
constexpr int kModeKeyboard = 1101;
constexpr int kModeJoystick = 1102;
constexpr int kIdleEdit = 1246;
constexpr int kIdleSpin = 1003;
constexpr int kTargetRadio[5] = {0, 1243, 1244, 1245, 1247};
constexpr int kTargetList[5] = {0, 1270, 1271, 1272, 1273};
constexpr int kTargetOutputs[5] = {0, 8, 2, 5, 8};
constexpr int kHintPlaceholder[2] = {1324, 1325};
constexpr int kHintLink[2] = {1344, 1345};  // joystick-mode hint, keyboard-mode hint

}  // namespace ui_ids
