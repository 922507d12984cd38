// The page of one control device in the device sheet. It edits a working copy of the device's
// record, which the sheet made. The sheet copies it over the live record when the user confirms.
// One class serves all eight devices. Each page's template (151..158) holds its caption
// "Gerät n".
#pragma once
#include "ZOVazaRid_UI.h"
#include "controls/hint_link.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/control.h"
#include "ui/dispatch.h"
#include "ui/property_page.h"

namespace sheet {

class DevicePage : public ui::PropertyPage {
public:
    DevicePage() = default;

    // Call this before the page is added. `device` picks the page's template; `live` is the
    // store's record and `work` the copy to edit.
    void AttachDevice(int device, _JoystickSetting* live, _JoystickSetting* work);
    _JoystickSetting* live() const { return m_pLive; }
    _JoystickSetting* work() const { return m_pWork; }

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    BOOL OnInitDialog() override;
    bool OnKillActive() override;
    bool OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    template <int Target>
    void OnTargetClicked() {
        SelectTarget(Target);
    }
    template <int Target>
    void OnOutputChanged() {
        m_pWork->VideoOut = m_cbTarget[Target].GetCurSel();
    }
    void OnDedicatedClicked();
    void OnKeyboardModeClicked();
    void OnJoystickModeClicked();
    void OnHelp(const HELPINFO* info);

    void SelectTarget(int target);
    // Fills the list of `target` with its outputs, selects `selected` and fits the width of the
    // open list. `dc` measures the items.
    bool FillOutputList(int target, HDC dc, int selected);
    bool SetUpHint(controls::HintLink& hint, UINT textId, int placeholderId);

    static const ui::Handler<DevicePage> kMessages[];

    _JoystickSetting* m_pLive = nullptr;
    _JoystickSetting* m_pWork = nullptr;
    int m_nItemCount[4] = {0, 0, 0, 0};
    ui::Button m_btnTarget[5];   // by target 1..4; element 0 unused
    ui::ComboBox m_cbTarget[5];  // by target 1..4; element 0 unused
    ui::Control m_editIdle;
    ui::Control m_spinIdle;
    unsigned m_nIdleTime = 0;
    ui::Button m_chkDedicated;
    ui::Button m_rdoKeyboard;
    ui::Button m_rdoJoystick;
    controls::HintLink m_hintJoystick;
    controls::HintLink m_hintKeyboard;
};

}  // namespace sheet
