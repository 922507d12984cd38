// The hot-key list dialog: one row per named hot key with its mark, the lock switch that
// enables the list, and the button that starts the key-layout viewer.
#pragma once
#include <windows.h>

#include "base/array.h"
#include "base/handle.h"
#include "base/string_list.h"
#include "base/text.h"
#include "hotkey/hot_key_rules.h"
#include "ui/dialog.h"
#include "ui/list_view.h"
#include "ui/subclass.h"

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

class HotKeyDialog;

// The whole name of a row whose name column cuts it, in a tip over the cell: while the pointer
// rests on the cell, or while the row has the focus. The columns keep their widths.
class NameTip : public ui::Subclass {
public:
    explicit NameTip(const HotKeyDialog& dialog) : m_dialog(dialog) {}
    ~NameTip() override { Destroy(); }

    // Watches `list`; the tip is owned by `owner`. Without a tip window the list works as before.
    void Create(HWND list, HWND owner);
    void Destroy();
    // The row that has the focus now (-1 for none) while the list has the focus.
    void OnFocusRow(int row);

protected:
    LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override;

private:
    bool MakeTip();
    // Sends the tip a message about its one tool, the list, with `text` as the tool's text.
    LRESULT ToTip(UINT message, WPARAM wp, const wchar_t* text);
    void Show(int row, bool byPointer);
    void Hide();

    const HotKeyDialog& m_dialog;
    HWND m_hOwner = nullptr;
    HWND m_hTip = nullptr;
    int m_nPointerRow = -1;  // the row whose name cell the pointer is over
    int m_nShown = -1;       // the row whose name the tip shows
    bool m_bByPointer = false;
};

class HotKeyDialog : public ui::Dialog {
public:
    HotKeyDialog(HotKeyList& list, base::Text& viewerPath, Reply& reply);

    bool replied() const { return m_bReplied; }
    // The name of a row as the host gave it; row must be one.
    const char* NameOf(int row) const;
    bool IsRow(int row) const { return row >= 0 && row < m_list.m_nShown; }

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
    bool Ticked(int row) const;
    // The entry a row shows.
    size_t Entry(int row) const {
        return static_cast<size_t>(m_arrRowEntry.size() ? m_arrRowEntry[static_cast<size_t>(row)] : row);
    }
    void OnClickList(NMHDR* hdr, LRESULT* result);
    void OnListFocus(NMHDR* hdr, LRESULT* result);
    void OnListFocusLost(NMHDR* hdr, LRESULT* result);
    void OnItemChanged(NMHDR* hdr, LRESULT* result);
    void OnShowViewer();
    void OnLock();
    void EnableList();

    HotKeyList& m_list;
    base::Text& m_strViewerPath;
    Reply& m_reply;
    bool m_bReplied = false;
    bool m_bDoubleByte = false;  // the system's code page has characters of two bytes
    base::UniqueImageList m_imgCheck;
    ui::ListView m_listKeys;
    base::Array<int> m_arrRowEntry;  // entry shown in each row, where an entry has no name
    NameTip m_tip{*this};
};

}  // namespace hotkey
