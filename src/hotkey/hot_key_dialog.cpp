#include "hotkey/hot_key_dialog.h"

#include <string.h>

#include "hotkey/viewer_start.h"
#include "resource.h"
#include "ui/dispatch.h"
#include "ui/module.h"
#include "ui/strings.h"

namespace hotkey {
namespace {

constexpr int kNameColumn = 1;
constexpr int kNameBuffer = 260;  // the reply carries at most 259 characters of a name
constexpr int kColumns = 3;       // the third has no strings and so no title and no width

}  // namespace

Outcome RunDialog(HotKeyList& list, base::Text& viewerPath, base::StringList& reply) {
    HotKeyDialog dialog(list, viewerPath, reply);
    dialog.DoModal(nullptr);
    return dialog.replied() ? Outcome::kConfirmed : Outcome::kCancelled;
}

HotKeyDialog::HotKeyDialog(HotKeyList& list, base::Text& viewerPath, base::StringList& reply)
    : ui::Dialog(IDD_HOTKEY), m_list(list), m_strViewerPath(viewerPath), m_reply(reply) {}

bool HotKeyDialog::OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    static const ui::Handler<HotKeyDialog> table[] = {
        ui::OnNotify(IDC_HOTKEY_LIST, NM_CLICK, &HotKeyDialog::OnClickList),
        ui::OnCommand(IDC_HOTKEY_VIEWER, BN_CLICKED, &HotKeyDialog::OnShowViewer),
        ui::OnCommand(IDC_HOTKEY_LOCK, BN_CLICKED, &HotKeyDialog::OnLock),
    };
    return ui::Route(this, table, message, wp, lp, result);
}

BOOL HotKeyDialog::OnInitDialog() {
    m_listKeys.Bind(hwnd(), IDC_HOTKEY_LIST);
    // The check box knows three states; anything else reads as off, in the list too.
    if (m_list.m_bLock < 0 || m_list.m_bLock > 2) m_list.m_bLock = 0;
    ::CheckDlgButton(hwnd(), IDC_HOTKEY_LOCK, static_cast<UINT>(m_list.m_bLock));

    m_imgCheck.reset(::ImageList_LoadImageA(ui::ModuleInstance(), MAKEINTRESOURCEA(IDB_CHECKBOX), 16,
                                            1, RGB(255, 0, 0), IMAGE_BITMAP, 0));
    m_listKeys.SetImageList(m_imgCheck.get(), LVSIL_STATE);
    // No LVS_EX_CHECKBOXES: the list must never change a mark by itself.
    m_listKeys.SetExtendedStyle(m_listKeys.GetExtendedStyle() | LVS_EX_FULLROWSELECT);

    // Drawing is off while the rows and their marks go in: a repaint per row costs seconds
    // for long lists.
    m_listKeys.SetRedraw(false);
    const bool built = InitColumns() && FillList();
    m_listKeys.SetRedraw(true);
    if (!built) {
        End(-1);
        return TRUE;
    }
    ::RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);

    ::SendMessageA(Item(IDC_HOTKEY_LOCK), BM_SETCHECK, static_cast<WPARAM>(m_list.m_bLock), 0);
    EnableList();
    return TRUE;
}

bool HotKeyDialog::InitColumns() {
    while (m_listKeys.DeleteColumn(0)) {
    }
    RECT client = {};
    ::GetClientRect(m_listKeys.hwnd(), &client);
    const int width = client.right - client.left;
    base::Text factor, title;
    for (int i = 0; i < kColumns; ++i) {
        if (!ui::LoadText(IDS_COLUMN_FACTOR_0 + i, factor) || !ui::LoadText(IDS_COLUMN_TITLE_0 + i, title))
            return false;
        const float f = static_cast<float>(ReadDecimal(factor.c_str()));
        m_listKeys.InsertColumn(i, title.c_str(), static_cast<int>(static_cast<float>(width) * f));
    }
    return true;
}

bool HotKeyDialog::FillList() {
    int rows = 0;
    for (int k = 0; k < m_list.m_nCount; ++k) rows += m_list.Shown(k) ? 1 : 0;
    m_arrRowEntry.Clear();
    if (!m_arrRowEntry.Reserve(static_cast<size_t>(rows))) return false;
    m_listKeys.SetItemCount(rows);
    for (int k = 0; k < m_list.m_nCount; ++k) {
        if (!m_list.Shown(k)) continue;
        // Each row comes with its mark: setting the marks afterwards costs as much again as
        // the whole fill, for the list's change notifications.
        const int row = static_cast<int>(m_arrRowEntry.size());
        if (m_listKeys.InsertItem(row, m_list.m_arrCheck[static_cast<size_t>(k)] != 0) != row) continue;
        m_listKeys.SetItemText(row, kNameColumn, m_list.m_arrName[static_cast<size_t>(k)]);
        m_arrRowEntry.Push(k);
    }
    return true;
}

void HotKeyDialog::OnClickList(NMHDR* hdr, LRESULT* result) {
    *result = 0;
    const NMITEMACTIVATE* click = reinterpret_cast<const NMITEMACTIVATE*>(hdr);
    const int row = click->iItem;
    if (row < 0 || row >= m_list.m_nCount || static_cast<size_t>(row) >= m_arrRowEntry.size()) return;
    if (click->iSubItem != 0) return;
    const bool ticked = !m_listKeys.GetCheck(row);
    m_listKeys.SetCheck(row, ticked);
    m_list.m_arrCheck[static_cast<size_t>(m_arrRowEntry[static_cast<size_t>(row)])] = ticked ? 1 : 0;
}

void HotKeyDialog::OnShowViewer() { StartViewer(hwnd(), m_strViewerPath); }

void HotKeyDialog::OnLock() {
    m_list.m_bLock = m_list.m_bLock == 0 ? 1 : 0;
    EnableList();
}

void HotKeyDialog::EnableList() { m_listKeys.Enable(m_list.m_bLock != 0); }

void HotKeyDialog::OnOK() {
    // The reply is read from the list as it is now, into a list of its own: the host gets all
    // of it or, when memory runs out, none. Names go straight from the list into the reply.
    const int n = m_listKeys.GetItemCount();
    const size_t rows = static_cast<size_t>(n > 0 ? n : 0);
    base::StringList reply;
    // The rows show the entries' names, so those make room enough for the whole reply at once:
    // the names, each row's mark, the head, and the room one name is read into.
    const size_t room = m_list.m_arrName.chars() + rows * 2 + kNameBuffer + 64;
    bool built = reply.Reserve(rows * 2 + 4, room) && AppendReplyHead(reply, m_list.m_bLock, n);
    for (int r = 0; built && r < n; ++r) {
        char* name = reply.Prepare(kNameBuffer - 1);
        built = name != nullptr &&
                reply.Commit(m_listKeys.ReadItemText(r, kNameColumn, name, kNameBuffer)) &&
                AppendReplyMark(reply, m_listKeys.GetCheck(r));
    }
    m_list.m_bLock = static_cast<int>(::IsDlgButtonChecked(hwnd(), IDC_HOTKEY_LOCK));
    if (built) {
        m_reply.Swap(reply);
        m_bReplied = true;
    }
    End(built ? IDOK : -1);
}

void HotKeyDialog::OnDestroy() {
    // The list would destroy its state images with itself; take them back so that the one
    // owner destroys them once, now.
    m_listKeys.SetImageList(nullptr, LVSIL_STATE);
    m_imgCheck.reset();
    m_listKeys.Attach(nullptr);
}

}  // namespace hotkey
