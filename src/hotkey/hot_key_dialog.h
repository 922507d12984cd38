// The hot-key list dialog: one row per named hot key with its mark, the lock switch that
// enables the list, and the button that starts the key-layout viewer.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "ui/dialog.h"
#include "ui/image_list.h"
#include "ui/list_view.h"

namespace hotkey {

class HotKeyDialog : public ui::Dialog {
public:
    // OK fills `reply`; the viewer button builds `viewer_path` at its first use and keeps it.
    HotKeyDialog(std::vector<std::string>& reply, std::string& viewer_path);

    // Replaces the entries and the lock switch by the host's request; null keeps the last ones.
    void LoadQuery(const char* const* args);
    bool IsOpen() const { return hwnd() != nullptr; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    bool OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void InitColumns();
    void FillList();
    void OnClickList(NMHDR* hdr, LRESULT* result);
    void OnShowViewer();
    void OnLock();
    void EnableList();

    int m_nCount = 0;
    std::vector<std::string> m_arrName;
    std::vector<DWORD> m_arrCheck;
    std::vector<DWORD> m_arrShow;
    ui::ImageList m_imgCheck;
    ui::ListView m_listKeys;
    BOOL m_bLock = 0;

    std::vector<int> row_entry_;  // entry index shown in each row
    std::vector<std::string>& reply_;
    std::string& viewer_path_;
};

}  // namespace hotkey
