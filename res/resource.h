// Resource and control ids of ZOVazaRid_UI.dll. Hosts and tests address the module's resources
// by these numbers, so they never change.
#ifndef ZOVAZARID_RESOURCE_H
#define ZOVAZARID_RESOURCE_H

// Hot-key dialog
#define IDD_HOTKEY          140
#define IDC_HOTKEY_VIEWER   1000
#define IDC_HOTKEY_LOCK     1001
#define IDC_HOTKEY_LIST     1007
#define IDB_CHECKBOX        1000
#define IDS_COLUMN_FACTOR_0 10
#define IDS_COLUMN_FACTOR_1 11
#define IDS_COLUMN_TITLE_0  100
#define IDS_COLUMN_TITLE_1  101

// Device pages (one template per device, 151..158) and the device sheet
#define IDD_DEVICE_PAGE_1      151
#define IDD_DEVICE_PAGE_2      152
#define IDD_DEVICE_PAGE_3      153
#define IDD_DEVICE_PAGE_4      154
#define IDD_DEVICE_PAGE_5      155
#define IDD_DEVICE_PAGE_6      156
#define IDD_DEVICE_PAGE_7      157
#define IDD_DEVICE_PAGE_8      158
#define IDS_SHEET_TITLE        202
#define IDS_OUTPUT_LABEL_1     210
#define IDS_HINT_JOYSTICK      214
#define IDS_HINT_KEYBOARD      215
#define IDC_MODE_KEYBOARD      1101
#define IDC_MODE_JOYSTICK      1102
#define IDC_IDLE_LABEL         1107
#define IDC_DEDICATED          1106
#define IDC_TARGET_1           1243
#define IDC_TARGET_2           1244
#define IDC_TARGET_3           1245
#define IDC_TARGET_4           1247
#define IDC_IDLE_EDIT          1246
#define IDC_IDLE_SPIN          1003
#define IDC_OUTPUTS_1          1270
#define IDC_OUTPUTS_2          1271
#define IDC_OUTPUTS_3          1272
#define IDC_OUTPUTS_4          1273
#define IDC_HINT_ICON_JOYSTICK 1324
#define IDC_HINT_ICON_KEYBOARD 1325
#define IDC_HINT_JOYSTICK      1344
#define IDC_HINT_KEYBOARD      1345

// The message about the settings file (Retry/Cancel)
#define IDS_FILE_CAPTION        230
#define IDS_FILE_NOT_READ       231
#define IDS_FILE_NOT_SAVED      232
#define IDS_FILE_NOT_UNDONE     233
#define IDS_FILE_NOT_AS_WRITTEN 234
#define IDS_FILE_ERROR_NUMBER   235
#define IDD_FILE_MESSAGE        160
#define IDC_FILE_MESSAGE_ICON   1400
#define IDC_FILE_MESSAGE_TEXT   1401

// Hint link
#define IDC_HAND_CURSOR 153
#define IDI_HINT        325

#endif
