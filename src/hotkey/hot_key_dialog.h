// The hot-key list dialog: one row per named hot key with its mark, the lock switch that
// enables the list, and the button that starts the key-layout viewer.
#pragma once
#include <windows.h>

#include "hotkey/hot_key_rules.h"
#include "base/array.h"
#include "ui/dialog.h"
#include "base/handle.h"
#include "ui/list_view.h"
#include "base/string_list.h"
#include "base/text.h"

namespace hotkey {

enum class Outcome {
    // Cancel, Escape, the close box, the dialog's loop ended by a quit message, or a window that
    // could not be made or memory that ran out: the host hears the same of each
    kCancelled,
    kConfirmed,  // OK, and `reply` holds what this OK read from the list
};

// Shows `list` for editing, modally, and leaves the user's marks and lock switch in it. Only an
// OK of this call fills `reply` (without its closing "END_QUERY"). The viewer button builds
// `viewerPath` at its first use and keeps it.
Outcome RunDialog(HotKeyList& list, base::Text& viewerPath, Reply& reply);

class HotKeyDialog : public ui::Dialog {
public:
    HotKeyDialog(HotKeyList& list, base::Text& viewerPath, Reply& reply);

    bool replied() const { return m_bReplied; }

protected:
    bool ChangeTemplate(ui::DialogTemplate& copy) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    bool OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    bool InitColumns();
    bool FillList();
    // The list keeps no rows of its own; it asks for each row's name and mark as it draws or is
    // read, in the character set its parent speaks.
    void OnGetDispInfo(NMHDR* hdr, LRESULT* result);
    bool IsRow(int row) const { return row >= 0 && static_cast<size_t>(row) < m_arrRowEntry.size(); }
    const char* NameOf(int row) const;
    bool Ticked(int row) const;
    void OnClickList(NMHDR* hdr, LRESULT* result);
    void OnShowViewer();
    void OnLock();
    void EnableList();

    HotKeyList& m_list;
    base::Text& m_strViewerPath;
    Reply& m_reply;
    bool m_bReplied = false;
    base::UniqueImageList m_imgCheck;
    ui::ListView m_listKeys;
    base::Array<int> m_arrRowEntry;  // entry index shown in each row: the list's rows
};

}  // namespace hotkey
