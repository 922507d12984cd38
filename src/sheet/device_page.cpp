#include "sheet/device_page.h"

#include "resource.h"
#include "sheet/fit_combo.h"
#include "store/record_rules.h"
#include "ui/data_exchange.h"
#include "ui/module.h"
#include "ui/strings.h"
#include "ui/window_dc.h"

namespace sheet {
namespace {

constexpr int kTargetButton[5] = {0, IDC_TARGET_1, IDC_TARGET_2, IDC_TARGET_3, IDC_TARGET_4};
constexpr int kOutputList[5] = {0, IDC_OUTPUTS_1, IDC_OUTPUTS_2, IDC_OUTPUTS_3, IDC_OUTPUTS_4};

bool IsTarget(int k) { return k >= 1 && k <= store::kTargetCount; }

}  // namespace

const ui::Handler<DevicePage> DevicePage::kMessages[] = {
    ui::OnCommand<DevicePage>(IDC_TARGET_1, BN_CLICKED, &DevicePage::OnTargetClicked<1>),
    ui::OnCommand<DevicePage>(IDC_TARGET_2, BN_CLICKED, &DevicePage::OnTargetClicked<2>),
    ui::OnCommand<DevicePage>(IDC_TARGET_3, BN_CLICKED, &DevicePage::OnTargetClicked<3>),
    ui::OnCommand<DevicePage>(IDC_TARGET_4, BN_CLICKED, &DevicePage::OnTargetClicked<4>),
    ui::OnCommand<DevicePage>(IDC_OUTPUTS_1, CBN_SELCHANGE, &DevicePage::OnOutputChanged<1>),
    ui::OnCommand<DevicePage>(IDC_OUTPUTS_2, CBN_SELCHANGE, &DevicePage::OnOutputChanged<2>),
    ui::OnCommand<DevicePage>(IDC_OUTPUTS_3, CBN_SELCHANGE, &DevicePage::OnOutputChanged<3>),
    ui::OnCommand<DevicePage>(IDC_OUTPUTS_4, CBN_SELCHANGE, &DevicePage::OnOutputChanged<4>),
    ui::OnCommand<DevicePage>(IDC_DEDICATED, BN_CLICKED, &DevicePage::OnDedicatedClicked),
    ui::OnCommand<DevicePage>(IDC_MODE_KEYBOARD, BN_CLICKED, &DevicePage::OnKeyboardModeClicked),
    ui::OnCommand<DevicePage>(IDC_MODE_JOYSTICK, BN_CLICKED, &DevicePage::OnJoystickModeClicked),
};

void DevicePage::AttachDevice(int device, _JoystickSetting* live, _JoystickSetting* work) {
    SetTemplate(static_cast<UINT>(IDD_DEVICE_PAGE_1 + device));
    m_pLive = live;
    m_pWork = work;
    for (int k = 1; k <= store::kTargetCount; ++k) m_nItemCount[k - 1] = store::OutputCount(k);
}

void DevicePage::DoDataExchange(ui::DataExchange& dx) {
    dx.Control(IDC_IDLE_EDIT, m_editIdle);
    dx.Control(IDC_IDLE_SPIN, m_spinIdle);
    dx.Text(IDC_IDLE_EDIT, m_nIdleTime);
    dx.Control(IDC_DEDICATED, m_chkDedicated);
    dx.Control(IDC_MODE_KEYBOARD, m_rdoKeyboard);
    dx.Control(IDC_MODE_JOYSTICK, m_rdoJoystick);
    dx.Control(IDC_HINT_JOYSTICK, m_hintJoystick);
    dx.Control(IDC_HINT_KEYBOARD, m_hintKeyboard);
    for (int k = 1; k <= store::kTargetCount; ++k) dx.Control(kTargetButton[k], m_btnTarget[k]);
    for (int k = store::kTargetCount; k >= 1; --k) dx.Control(kOutputList[k], m_cbTarget[k]);
}

bool DevicePage::FillOutputList(int k, HDC dc, int selected) {
    const ui::ComboBox& list = m_cbTarget[k];
    // The template may hold items of its own. Clear them: the list shows the target's outputs only.
    list.ResetContent();
    base::WideText label, item;
    if (!ui::LoadText(IDS_OUTPUT_LABEL_1 + k - 1, label)) return false;
    DroppedWidth width(dc, list);
    for (int n = 1; n <= m_nItemCount[k - 1]; ++n) {
        if (!item.Assign(label.c_str(), label.size()) || !item.Append(L" ") || !item.AppendInt(n) ||
            list.AddString(item.c_str()) < 0)
            return false;
        width.Measure(item.c_str(), static_cast<int>(item.size()));
    }
    list.SetCurSel(selected);
    width.Apply();
    return true;
}

BOOL DevicePage::OnInitDialog() {
    // The base initialisation runs the one data exchange. It binds the controls and shows the
    // idle time, so set that first.
    if (m_pWork) m_nIdleTime = m_pWork->IdleTime;
    ui::PropertyPage::OnInitDialog();
    if (m_pWork == nullptr) return TRUE;  // no device attached, so nothing to show
    const _JoystickSetting& w = *m_pWork;
    // A page that is not completely set up must not take part in an OK, because its controls
    // would not show the record.
    {
        // One device context measures the items of all four lists.
        ui::WindowDC dc(hwnd());
        for (int k = 1; k <= store::kTargetCount; ++k) {
            if (!FillOutputList(k, dc.get(), k == w.Select ? w.VideoOut : 0)) {
                Fail();
                return TRUE;
            }
        }
    }
    m_spinIdle.Send(UDM_SETRANGE32, store::kMinIdleTime, store::kMaxIdleTime);

    if (IsTarget(w.Select)) m_btnTarget[w.Select].SetCheck(BST_CHECKED);
    if (w.WithZOKB != 0) {
        m_rdoKeyboard.SetCheck(BST_CHECKED);
        m_editIdle.Enable(false);
    } else {
        m_rdoJoystick.SetCheck(BST_CHECKED);
        m_editIdle.Enable(true);
    }
    const bool dedicated = w.bMonopoly != 0;
    // Any non-zero flag shows as checked. The working copy keeps the value as it is.
    m_chkDedicated.SetCheck(dedicated ? BST_CHECKED : BST_UNCHECKED);
    m_rdoKeyboard.Enable(dedicated);
    m_rdoJoystick.Enable(dedicated);
    for (int k = 1; k <= store::kTargetCount; ++k) m_btnTarget[k].Enable(dedicated);
    for (int k = 1; k <= store::kTargetCount; ++k) m_cbTarget[k].Enable(dedicated && k == w.Select);

    if (!SetUpHint(m_hintJoystick, IDS_HINT_JOYSTICK, IDC_HINT_ICON_JOYSTICK) ||
        !SetUpHint(m_hintKeyboard, IDS_HINT_KEYBOARD, IDC_HINT_ICON_KEYBOARD))
        Fail();
    return TRUE;
}

bool DevicePage::SetUpHint(controls::HintLink& hint, UINT textId, int placeholderId) {
    hint.SetOwner(hwnd());
    hint.SetIconMode(true);
    static HANDLE hintIcon;  // plain data: nothing to construct at load
    hint.SetIcon(static_cast<HICON>(ui::SharedImage(&hintIcon, IDI_HINT, IMAGE_ICON)));
    base::WideText text;
    if (!ui::LoadText(textId, text)) return false;
    // A hint that cannot be drawn (no window or device context) still leaves the page usable.
    // Only a lack of memory fails the page.
    if (hint.Configure(text.c_str(), RGB(0, 0, 255), 9, DEFAULT_CHARSET, L"Arial") ==
        controls::HintLink::kOutOfMemory)
        return false;
    ::ShowWindow(Item(placeholderId), SW_HIDE);
    ::ShowWindow(hint.hwnd(), SW_SHOW);
    return true;
}

bool DevicePage::OnKillActive() {
    // Exchange once. The base class would read the same controls again, with the same result.
    const bool read = UpdateData(true);
    if (m_pWork) m_pWork->IdleTime = m_nIdleTime;
    return read;
}

bool DevicePage::OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (m_pWork == nullptr) return false;
    if (message == WM_HELP) {
        OnHelp(reinterpret_cast<const HELPINFO*>(lp));
        result = TRUE;
        return true;
    }
    return ui::Route(this, kMessages, message, wp, lp, result);
}

void DevicePage::OnHelp(const HELPINFO* info) {
    // F1 on a control-mode radio button shows the hint beside it, as a click on the hint does.
    // The page has no other help, so F1 anywhere else shows nothing.
    if (info == nullptr || info->iContextType != HELPINFO_WINDOW) return;
    const HWND from = static_cast<HWND>(info->hItemHandle);
    if (from == m_rdoKeyboard.hwnd())
        m_hintKeyboard.ShowPopup();
    else if (from == m_rdoJoystick.hwnd())
        m_hintJoystick.ShowPopup();
}

void DevicePage::SelectTarget(int k) {
    if (IsTarget(m_pWork->Select)) m_cbTarget[m_pWork->Select].Enable(false);
    m_pWork->Select = k;
    m_cbTarget[k].Enable(true);
    m_cbTarget[k].SetCurSel(0);
    m_pWork->VideoOut = 0;
}

void DevicePage::OnDedicatedClicked() {
    const int state = m_chkDedicated.GetCheck();
    m_pWork->bMonopoly = state;
    const bool on = state != 0;
    for (int k = 1; k <= store::kTargetCount; ++k) m_btnTarget[k].Enable(on);
    if (IsTarget(m_pWork->Select)) m_cbTarget[m_pWork->Select].Enable(on);
    m_rdoKeyboard.Enable(on);
    m_rdoJoystick.Enable(on);
}

void DevicePage::OnKeyboardModeClicked() {
    m_pWork->WithZOKB = 1;
    m_editIdle.Enable(false);
}

void DevicePage::OnJoystickModeClicked() {
    m_pWork->WithZOKB = 0;
    m_editIdle.Enable(true);
}

}  // namespace sheet
