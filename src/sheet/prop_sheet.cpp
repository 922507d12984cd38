#include "sheet/prop_sheet.h"

#include <memory>

#include "store/record_rules.h"
#include "ui/strings.h"

CPropSheet::CPropSheet(UINT caption_id, HWND parent, UINT start_page)
    : ui::PropertySheet(caption_id, parent, start_page),
      m_strTitle(ui::LoadText(caption_id)),
      m_bPageAdded{} {
    Flags() |= PSH_NOAPPLYNOW;
    Flags() &= ~static_cast<DWORD>(PSH_HASHELP);
}

CPropSheet::~CPropSheet() {
    for (_JoystickSetting* work : m_arrWork) delete work;
    m_arrWork.clear();
}

DevicePage& CPropSheet::Page(int device) {
    DevicePage* pages[8] = {&m_page1, &m_page2, &m_page3, &m_page4,
                            &m_page5, &m_page6, &m_page7, &m_page8};
    return *pages[device];
}

void CPropSheet::AddDevicePage(int device, _JoystickSetting* live) {
    if (device < 0 || device >= store::kDeviceCount || live == nullptr) return;
    std::unique_ptr<_JoystickSetting> work(new _JoystickSetting(*live));
    m_arrWork.push_back(work.get());
    _JoystickSetting* copy = work.release();
    DevicePage& page = Page(device);
    page.AttachDevice(device, live, copy);
    AddPage(&page);
    m_bPageAdded[device] = 1;
}

INT_PTR CPropSheet::DoModal() {
    SetTitle(m_strTitle, 0);
    INT_PTR result = ui::PropertySheet::DoModal();
    if (result == IDOK) {
        for (int k = 0; k < store::kDeviceCount; ++k) {
            if (!m_bPageAdded[k]) continue;
            DevicePage& page = Page(k);
            *page.live() = *page.work();
        }
    }
    return result;
}
