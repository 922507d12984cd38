// The device sheet: one page per present device. Each page edits its own working copy, which is
// copied over the store's record only when the user confirms.
#pragma once
#include "ZOVazaRid_UI.h"
#include "base/array.h"
#include "base/text.h"
#include "sheet/device_page.h"
#include "store/record_rules.h"
#include "ui/property_sheet.h"

namespace sheet {

class CPropSheet : public ui::PropertySheet {
public:
    CPropSheet(HWND parent, UINT startPage);
    ~CPropSheet() override;

    // Loads the title from string `captionId`. False when memory ran out.
    bool LoadTitle(UINT captionId);
    // Adds the page of device `device` (0..7; any other value is ignored), editing a fresh copy
    // of `live`. False when memory ran out; the sheet's pages are then as they were.
    bool AddDevicePage(int device, _JoystickSetting* live);
    // On IDOK the working copies have been copied back. Any other result changed nothing.
    INT_PTR DoModal() override;

private:
    base::WideText m_strTitle;
    int m_bPageAdded[store::kDeviceCount] = {};
    DevicePage m_pages[store::kDeviceCount];
    base::Array<_JoystickSetting*> m_arrWork;  // owned, in the order the pages were added
};

// Lets the user edit the records of the present devices on a modal sheet: records[i] of device
// i, where present[i] is non-zero. Returns IDOK with the confirmed values in the records;
// IDCANCEL when the user cancelled or closed the sheet; -1 when it could not be shown or memory
// ran out. Only IDOK changes a record.
int EditDevices(_JoystickSetting* const (&records)[store::kDeviceCount],
                const int (&present)[store::kDeviceCount]);

}  // namespace sheet
