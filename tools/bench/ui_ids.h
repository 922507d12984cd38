// The module's dialog templates, controls and resources that the benchmarks and the soak drive,
// by the names the tests use (res/resource.h), gathered in the shapes these programs index.
#pragma once
#include "resource.h"

namespace ui_ids {

constexpr int kHotKeyDialog = IDD_HOTKEY;
constexpr int kCheckBitmap = IDB_CHECKBOX;
constexpr int kHotKeyList = IDC_HOTKEY_LIST;
constexpr int kLockBox = IDC_HOTKEY_LOCK;
constexpr int kColumnTitleFirst = IDS_COLUMN_TITLE_0;  // and the next; the third has no text

constexpr int kFirstPage = IDD_DEVICE_PAGE_1;  // device 1..8 in order
constexpr int kSheetCaption = IDS_SHEET_TITLE;
constexpr int kTargetLabelFirst = IDS_OUTPUT_LABEL_1;  // target 1..4 in order
constexpr int kHintText[2] = {IDS_HINT_JOYSTICK, IDS_HINT_KEYBOARD};
constexpr int kHintIcon = IDI_HINT;
constexpr int kHandCursor = IDC_HAND_CURSOR;
constexpr int kDedicated = IDC_DEDICATED;
constexpr int kModeKeyboard = IDC_MODE_KEYBOARD;
constexpr int kModeJoystick = IDC_MODE_JOYSTICK;
constexpr int kIdleEdit = IDC_IDLE_EDIT;
constexpr int kIdleSpin = IDC_IDLE_SPIN;
constexpr int kTargetRadio[5] = {0, IDC_TARGET_1, IDC_TARGET_2, IDC_TARGET_3, IDC_TARGET_4};
constexpr int kTargetList[5] = {0, IDC_OUTPUTS_1, IDC_OUTPUTS_2, IDC_OUTPUTS_3, IDC_OUTPUTS_4};
// Outputs of target 1..4 (digital matrix, spot monitor, TV quad, matrix): what the pages list.
constexpr int kTargetOutputs[5] = {0, 8, 2, 5, 8};
constexpr int kHintPlaceholder[2] = {IDC_HINT_ICON_JOYSTICK, IDC_HINT_ICON_KEYBOARD};
constexpr int kHintLink[2] = {IDC_HINT_JOYSTICK,
                              IDC_HINT_KEYBOARD};  // joystick-mode hint, keyboard-mode hint

}  // namespace ui_ids
