#include "hotkey/hot_key_dialog.h"

#include <shellapi.h>


#include "hotkey/hot_key_rules.h"
#include "resource.h"
#include "ui/dispatch.h"
#include "ui/module.h"
#include "ui/strings.h"

namespace hotkey {
namespace {

constexpr int kNameColumn = 1;
constexpr int kNameBuffer = 260;  // the reply carries at most 259 characters of a name
constexpr int kColumns = 3;       // the third has no strings and so no title and no width

std::string ExecutablePath() {
    char path[MAX_PATH];
    DWORD n = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A path longer than the buffer may come back without its terminator.
    path[n < MAX_PATH ? n : MAX_PATH - 1] = '\0';
    return path;
}

}  // namespace

HotKeyDialog::HotKeyDialog(std::vector<std::string>& reply, std::string& viewer_path)
    : ui::Dialog(IDD_HOTKEY), reply_(reply), viewer_path_(viewer_path) {}

bool HotKeyDialog::OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    static const ui::Handler<HotKeyDialog> table[] = {
        ui::OnNotify(IDC_HOTKEY_LIST, NM_CLICK, &HotKeyDialog::OnClickList),
        ui::OnCommand(IDC_HOTKEY_VIEWER, BN_CLICKED, &HotKeyDialog::OnShowViewer),
        ui::OnCommand(IDC_HOTKEY_LOCK, BN_CLICKED, &HotKeyDialog::OnLock),
    };
    return ui::Route(this, table, message, wp, lp, result);
}

void HotKeyDialog::LoadQuery(const char* const* args) {
    if (args == nullptr) return;
    HotKeyRequest request = ParseRequest(args);
    std::vector<std::string> names;
    std::vector<DWORD> checks, shows;
    names.reserve(request.entries.size());
    checks.reserve(request.entries.size());
    shows.reserve(request.entries.size());
    for (HotKeyEntry& e : request.entries) {
        names.push_back(std::move(e.name));
        checks.push_back(static_cast<DWORD>(e.mark));
        shows.push_back(e.shown ? 1 : 0);
    }
    // Swapped in together so that the three lists never disagree.
    m_arrName.swap(names);
    m_arrCheck.swap(checks);
    m_arrShow.swap(shows);
    m_nCount = request.count;
    m_bLock = request.lock;
}

BOOL HotKeyDialog::OnInitDialog() {
    m_listKeys.Bind(hwnd(), IDC_HOTKEY_LIST);
    // The check box knows three states; anything else reads as off, in the member too.
    if (m_bLock < 0 || m_bLock > 2) m_bLock = 0;
    ::CheckDlgButton(hwnd(), IDC_HOTKEY_LOCK, static_cast<UINT>(m_bLock));

    m_imgCheck.Reset(::ImageList_LoadImageA(ui::ModuleInstance(), MAKEINTRESOURCEA(IDB_CHECKBOX), 16,
                                            1, RGB(255, 0, 0), IMAGE_BITMAP, 0));
    m_listKeys.SetImageList(m_imgCheck.get(), LVSIL_STATE);
    // No LVS_EX_CHECKBOXES: the list must never change a mark by itself.
    m_listKeys.SetExtendedStyle(m_listKeys.GetExtendedStyle() | LVS_EX_FULLROWSELECT);

    // Drawing is off while the rows and their marks go in: a repaint per row costs seconds
    // for long lists.
    m_listKeys.SetRedraw(false);
    InitColumns();
    FillList();
    m_listKeys.SetRedraw(true);
    ::RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);

    ::SendMessageA(Item(IDC_HOTKEY_LOCK), BM_SETCHECK, static_cast<WPARAM>(m_bLock), 0);
    EnableList();
    return TRUE;
}

void HotKeyDialog::InitColumns() {
    while (m_listKeys.DeleteColumn(0)) {
    }
    RECT client = {};
    ::GetClientRect(m_listKeys.hwnd(), &client);
    const int width = client.right - client.left;
    for (int i = 0; i < kColumns; ++i) {
        float factor = static_cast<float>(ReadDecimal(ui::LoadText(IDS_COLUMN_FACTOR_0 + i)));
        std::string title = ui::LoadText(IDS_COLUMN_TITLE_0 + i);
        m_listKeys.InsertColumn(i, title, static_cast<int>(static_cast<float>(width) * factor));
    }
}

void HotKeyDialog::FillList() {
    row_entry_.clear();
    for (int k = 0; k < m_nCount; ++k) {
        if (m_arrShow[static_cast<size_t>(k)] != 1) continue;
        // Each row comes with its mark: setting the marks afterwards costs as much again as
        // the whole fill, for the list's change notifications.
        int row = m_listKeys.AppendItem(m_arrCheck[static_cast<size_t>(k)] != 0);
        if (row < 0) continue;
        m_listKeys.SetItemText(row, kNameColumn, m_arrName[static_cast<size_t>(k)]);
        row_entry_.push_back(k);
    }
}

void HotKeyDialog::OnClickList(NMHDR* hdr, LRESULT* result) {
    *result = 0;
    const NMITEMACTIVATE* click = reinterpret_cast<const NMITEMACTIVATE*>(hdr);
    const int row = click->iItem;
    if (row < 0 || row >= m_nCount || static_cast<size_t>(row) >= row_entry_.size()) return;
    if (click->iSubItem != 0) return;
    const bool ticked = !m_listKeys.GetCheck(row);
    m_listKeys.SetCheck(row, ticked);
    m_arrCheck[static_cast<size_t>(row_entry_[static_cast<size_t>(row)])] = ticked ? 1 : 0;
}

void HotKeyDialog::OnShowViewer() {
    if (viewer_path_.empty()) viewer_path_ = ViewerPathFor(ExecutablePath());
    ::ShellExecuteA(hwnd(), nullptr, viewer_path_.c_str(), "0,1,", nullptr, SW_SHOW);
}

void HotKeyDialog::OnLock() {
    m_bLock = m_bLock == 0 ? 1 : 0;
    EnableList();
}

void HotKeyDialog::EnableList() { m_listKeys.Enable(m_bLock != 0); }

void HotKeyDialog::OnOK() {
    reply_.clear();
    const int n = m_listKeys.GetItemCount();
    std::vector<HotKeyRow> rows;
    rows.reserve(static_cast<size_t>(n > 0 ? n : 0));
    for (int r = 0; r < n; ++r)
        rows.push_back({m_listKeys.GetItemText(r, kNameColumn, kNameBuffer), m_listKeys.GetCheck(r) ? 1 : 0});
    reply_ = BuildReply(m_bLock, rows);
    m_bLock = static_cast<BOOL>(::IsDlgButtonChecked(hwnd(), IDC_HOTKEY_LOCK));
    End(IDOK);
}

void HotKeyDialog::OnCancel() { End(IDCANCEL); }

void HotKeyDialog::OnDestroy() {
    // The list would destroy its state images with itself; take them back so that the one
    // owner destroys them once, now, and not at unload under the loader lock.
    m_listKeys.SetImageList(nullptr, LVSIL_STATE);
    m_imgCheck.Reset();
    m_listKeys.Attach(nullptr);
}

}  // namespace hotkey
