// The module's own texts as the operator reads them, in one table for every test that checks
// them: the page templates, the pages shown in either code page, the sheet's tabs and the hint
// pop-ups. A changed text is changed here once; its tests are those that include this file.
// Written as wide text with \u escapes, one way for every character the code page cannot show.
#pragma once
#include <string>

#include "resource.h"

namespace zt {

struct PageText {
    int id;               // -1 for the unnamed group boxes and labels
    const wchar_t* text;  // as the template carries it; "#325" names the icon resource
};

// The device page's controls in template order. The lists, the idle-time edit and the icons
// show other texts at run time (their items, the record's number, their icon's name).
inline const PageText kDevicePageTexts[] = {
    {IDC_DEDICATED, L"Wird f\u00FCr einen speziellen Monitor benutzt"},
    {-1, L"Ziel w\u00E4hlen"},
    {IDC_TARGET_1, L"Digitale Matrix"},
    {IDC_TARGET_2, L"Spot Monitor"},
    {IDC_TARGET_3, L"TV Quad"},
    {IDC_TARGET_4, L"Matrix"},
    {IDC_OUTPUTS_1, L""},
    {IDC_OUTPUTS_2, L""},
    {IDC_OUTPUTS_3, L""},
    {IDC_OUTPUTS_4, L""},
    {-1, L"Steuermodus"},
    {IDC_MODE_KEYBOARD, L"Steuern mit RO-ZO oder mit RO-ZO und ZU-Dozozuva"},
    {IDC_MODE_JOYSTICK, L"Steuern mit ZU-Dozozuva"},
    {IDC_IDLE_EDIT, L""},
    {IDC_IDLE_SPIN, L""},
    {IDC_IDLE_LABEL, L"Idle time:"},
    {-1, L"Sec."},
    {IDC_HINT_ICON_JOYSTICK, L"#325"},
    {IDC_HINT_JOYSTICK, L"Static"},
    {IDC_HINT_ICON_KEYBOARD, L"#325"},
    {IDC_HINT_KEYBOARD, L"Static"},
};

// The caption of device n's page and tab.
inline std::wstring PageCaption(int device) { return L"Ger\u00E4t " + std::to_wstring(device); }

inline const wchar_t kSheetTitle[] = L"RO-ZO and ZU-Dozozuva Configuration";

// The hint pop-ups' help texts.
inline const wchar_t kJoystickHint[] =
    L"Dr\u00FCcken Sie \"vorherige Kamera\" oder \"n\u00E4chste Kamera\" um den zugewiesen Monitor zu "
    L"steuern. Halten Sie \"vorherige Kamera\" gedr\u00FCckt bis Sie die erste der gemappten PTZ "
    L"Kameras erreichen. Halten Sie \"n\u00E4chste Kamera\" gedr\u00FCckt um zur letzten gemappten PTZ "
    L"Kamera zu gelangen, um zum normalen \u00DCberwachungsverhalten zur\u00FCck zu kehren.";
inline const wchar_t kKeyboardHint[] =
    L"Dr\u00FCcken Sie die Taste \"Kanalaufteilung umschalten\", \"vorheriger Bildschirm\", "
    L"\"n\u00E4chster Bildschirm\" oder w\u00E4hlen Sie die gew\u00FCnschte Kamera Nummer, um den "
    L"zugewiesenen Monitor zu steuern. (dr\u00FCcken Sie \"vorherige Kamera\" oder \"n\u00E4chste "
    L"Kamera\" am ZU-Dozozuva un den selben Effekt zu erzielen). Dr\u00FCcken Sie abbrechen, um zum "
    L"normalen \u00DCberwachungsverhalten zur\u00FCck zu kehren.";

}  // namespace zt
