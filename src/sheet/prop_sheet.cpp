#include "sheet/prop_sheet.h"

#include <commctrl.h>

#include "base/memory.h"
#include "resource.h"
#include "ui/strings.h"

namespace sheet {

CPropSheet::CPropSheet(HWND parent, UINT startPage) : ui::PropertySheet(parent, startPage) {
    Flags() |= PSH_NOAPPLYNOW;
    Flags() &= ~static_cast<DWORD>(PSH_HASHELP);
}

CPropSheet::~CPropSheet() {
    for (_JoystickSetting* work : m_arrWork) base::Delete(work);
    m_arrWork.Clear();
}

bool CPropSheet::LoadTitle(UINT captionId) { return ui::LoadText(captionId, m_strTitle); }

bool CPropSheet::AddDevicePage(int device, _JoystickSetting* live) {
    if (device < 0 || device >= store::kDeviceCount || live == nullptr) return true;
    _JoystickSetting* work = base::New<_JoystickSetting>(*live);
    if (work == nullptr) return false;
    if (!m_arrWork.Push(work)) {
        base::Delete(work);
        return false;
    }
    DevicePage& page = m_pages[device];
    page.AttachDevice(device, live, work);
    if (!AddPage(&page)) return false;
    m_bPageAdded[device] = 1;
    return true;
}

INT_PTR CPropSheet::DoModal() {
    if (!SetTitle(m_strTitle.c_str(), 0)) return -1;
    INT_PTR result = ui::PropertySheet::DoModal();
    if (result == IDOK) {
        for (int k = 0; k < store::kDeviceCount; ++k) {
            if (!m_bPageAdded[k]) continue;
            *m_pages[k].live() = *m_pages[k].work();
        }
    }
    return result;
}

int EditDevices(_JoystickSetting* const (&records)[store::kDeviceCount],
                const int (&present)[store::kDeviceCount]) {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
    ::InitCommonControlsEx(&controls);
    CPropSheet sheet(nullptr, 0);
    if (!sheet.LoadTitle(IDS_SHEET_TITLE)) return -1;
    for (int i = 0; i < store::kDeviceCount; ++i)
        if (present[i] != 0 && records[i] != nullptr && !sheet.AddDevicePage(i, records[i])) return -1;
    return static_cast<int>(sheet.DoModal());
}

}  // namespace sheet
