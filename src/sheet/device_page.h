// The page of one control device in the device sheet. It edits a working copy of the device's
// record that the sheet made; the sheet copies it over the live record when the user confirms.
// The eight page classes differ only in their template (and its caption "Gerät n").
#pragma once
#include "ZOVazaRid_UI.h"
#include "controls/hint_link.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/control.h"
#include "ui/dispatch.h"
#include "ui/property_page.h"

class DevicePage : public ui::PropertyPage {
public:
    explicit DevicePage(UINT template_id);

    // Before the page is added: its device index, the store's record and the copy to edit.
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
    void OnTargetClicked() { SelectTarget(Target); }
    template <int Target>
    void OnOutputChanged() { m_pWork->VideoOut = m_cbTarget[Target].GetCurSel(); }
    void OnDedicatedClicked();
    void OnKeyboardModeClicked();
    void OnJoystickModeClicked();

    void SelectTarget(int target);
    void FillOutputList(int target);
    void SetUpHint(HintLink& hint, UINT text_id, int placeholder_id);

    static const ui::Handler<DevicePage> kMessages[];

    int m_nDevice = 0;
    _JoystickSetting* m_pLive = nullptr;
    _JoystickSetting* m_pWork = nullptr;
    int m_nItemCount[4] = {0, 0, 0, 0};
    ui::Button m_btnTarget[5];    // by target 1..4; element 0 unused
    ui::ComboBox m_cbTarget[5];   // by target 1..4; element 0 unused
    ui::Control m_editIdle;
    ui::Control m_spinIdle;
    unsigned m_nIdleTime = 0;
    ui::Button m_chkDedicated;
    ui::Button m_rdoKeyboard;
    ui::Button m_rdoJoystick;
    HintLink m_hintJoystick;
    HintLink m_hintKeyboard;
};

class CDlgJoystickSetting_1 : public DevicePage { public: CDlgJoystickSetting_1() : DevicePage(151) {} };
class CDlgJoystickSetting_2 : public DevicePage { public: CDlgJoystickSetting_2() : DevicePage(152) {} };
class CDlgJoystickSetting_3 : public DevicePage { public: CDlgJoystickSetting_3() : DevicePage(153) {} };
class CDlgJoystickSetting_4 : public DevicePage { public: CDlgJoystickSetting_4() : DevicePage(154) {} };
class CDlgJoystickSetting_5 : public DevicePage { public: CDlgJoystickSetting_5() : DevicePage(155) {} };
class CDlgJoystickSetting_6 : public DevicePage { public: CDlgJoystickSetting_6() : DevicePage(156) {} };
class CDlgJoystickSetting_7 : public DevicePage { public: CDlgJoystickSetting_7() : DevicePage(157) {} };
class CDlgJoystickSetting_8 : public DevicePage { public: CDlgJoystickSetting_8() : DevicePage(158) {} };
