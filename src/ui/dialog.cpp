#include "ui/dialog.h"

#include "ui/default_owner.h"
#include "ui/module.h"

namespace ui {

INT_PTR Dialog::DoModal(HWND parent) {
    DialogTemplate copy;
    if (!copy.Load(m_nTemplate) || !ChangeTemplate(copy)) return -1;
    if (parent == nullptr) parent = DefaultOwner();
    return ::DialogBoxIndirectParamW(ModuleInstance(), copy.get(), parent, &Dialog::Proc,
                                     reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK Dialog::Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    return Dispatch(hwnd, message, wp, lp,
                    message == WM_INITDIALOG ? reinterpret_cast<Dialog*>(lp) : nullptr);
}

INT_PTR Dialog::Handle(UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_INITDIALOG) {
        // Open where the operator looks: over the owner, as the platform's own dialogs do.
        CentreWindow(m_hWnd, ::GetWindow(m_hWnd, GW_OWNER));
        return OnInitDialog();
    }
    if (Routed(message, wp, lp)) return TRUE;
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wp) == BN_CLICKED || lp == 0) {
            if (LOWORD(wp) == IDOK) {
                OnOK();
                return TRUE;
            }
            if (LOWORD(wp) == IDCANCEL) {
                OnCancel();
                return TRUE;
            }
        }
        break;
    case WM_DESTROY:
        OnDestroy();
        break;
    }
    return FALSE;
}

}  // namespace ui
