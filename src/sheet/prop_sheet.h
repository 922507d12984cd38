// The device sheet: one page per present device, each editing its own working copy, which is
// copied over the store's record only when the user confirms.
#pragma once
#include <vector>

#include "ZOVazaRid_UI.h"
#include "sheet/device_page.h"
#include "ui/property_sheet.h"

class CPropSheet : public ui::PropertySheet {
public:
    CPropSheet(UINT caption_id, HWND parent, UINT start_page);
    ~CPropSheet() override;

    // Adds the page of device `device` (0..7; anything else is ignored) over a fresh copy of
    // `live`.
    void AddDevicePage(int device, _JoystickSetting* live);
    // IDOK after the working copies were copied back; anything else changed nothing.
    INT_PTR DoModal() override;

private:
    DevicePage& Page(int device);

    std::string m_strTitle;
    int m_bPageAdded[8];
    CDlgJoystickSetting_1 m_page1;
    CDlgJoystickSetting_2 m_page2;
    CDlgJoystickSetting_3 m_page3;
    CDlgJoystickSetting_4 m_page4;
    CDlgJoystickSetting_5 m_page5;
    CDlgJoystickSetting_6 m_page6;
    CDlgJoystickSetting_7 m_page7;
    CDlgJoystickSetting_8 m_page8;
    std::vector<_JoystickSetting*> m_arrWork;  // owned, in the order the pages were added
};
