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

// How much of `text` fits a buffer of `capacity` with its terminator.
size_t FitBytes(const char* text, int capacity) {
    return ::strnlen(text, static_cast<size_t>(capacity) - 1);
}

}  // namespace

Outcome RunDialog(HotKeyList& list, base::Text& viewerPath, Reply& reply) {
    HotKeyDialog dialog(list, viewerPath, reply);
    dialog.DoModal(nullptr);
    return dialog.replied() ? Outcome::kConfirmed : Outcome::kCancelled;
}

HotKeyDialog::HotKeyDialog(HotKeyList& list, base::Text& viewerPath, Reply& reply)
    : ui::Dialog(IDD_HOTKEY), m_list(list), m_strViewerPath(viewerPath), m_reply(reply) {}

bool HotKeyDialog::ChangeTemplate(ui::DialogTemplate& copy) {
    // The list holds no rows but draws from the entries (LVS_OWNERDATA): a list that keeps its
    // own items copies every name, and its teardown takes time growing with the square of the
    // rows. A list takes that style only when it is made.
    return copy.AddControlStyle(IDC_HOTKEY_LIST, LVS_OWNERDATA);
}

bool HotKeyDialog::OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    static const ui::Handler<HotKeyDialog> table[] = {
        ui::OnNotify(IDC_HOTKEY_LIST, LVN_GETDISPINFOW, &HotKeyDialog::OnGetDispInfo),
        ui::OnNotify(IDC_HOTKEY_LIST, LVN_GETDISPINFOA, &HotKeyDialog::OnGetDispInfo),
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
    // The marks are the entries': the list asks for them.
    m_listKeys.SetCallbackMask(LVIS_STATEIMAGEMASK);
    // No LVS_EX_CHECKBOXES: the list must never change a mark by itself.
    m_listKeys.SetExtendedStyle(m_listKeys.GetExtendedStyle() | LVS_EX_FULLROWSELECT);

    // Drawn once, when columns and rows are all there.
    m_listKeys.SetRedraw(false);
    const bool built = InitColumns() && FillList();
    m_listKeys.SetRedraw(true);
    // A list that cannot take every row ends the dialog as running out of memory does: the
    // host gets the whole list back or nothing.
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
    base::Text factor;
    base::WideText title;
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
    int* entry = m_arrRowEntry.Extend(static_cast<size_t>(rows));
    for (int k = 0; k < m_list.m_nCount; ++k)
        if (m_list.Shown(k)) *entry++ = k;
    return m_listKeys.SetItemCount(rows);
}

const char* HotKeyDialog::NameOf(int row) const {
    return m_list.m_arrName[static_cast<size_t>(m_arrRowEntry[static_cast<size_t>(row)])];
}

bool HotKeyDialog::Ticked(int row) const {
    return m_list.m_arrCheck[static_cast<size_t>(m_arrRowEntry[static_cast<size_t>(row)])] != 0;
}

void HotKeyDialog::OnGetDispInfo(NMHDR* hdr, LRESULT*) {
    // The two forms of the notification differ only in the kind of text the buffer takes.
    LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(hdr)->item;
    if (!IsRow(item.iItem)) return;
    if (item.mask & LVIF_STATE)
        item.state = (item.state & ~LVIS_STATEIMAGEMASK) | ui::ListView::StateImage(Ticked(item.iItem) ? 2 : 1);
    if (!(item.mask & LVIF_TEXT) || item.pszText == nullptr || item.cchTextMax <= 0) return;
    const char* text = item.iSubItem == kNameColumn ? NameOf(item.iItem) : "";
    const size_t n = FitBytes(text, item.cchTextMax);
    if (hdr->code == LVN_GETDISPINFOA) {
        char* bytes = reinterpret_cast<char*>(item.pszText);
        ::memcpy(bytes, text, n);
        bytes[n] = '\0';
        return;
    }
    // Shown as the host's code page reads its bytes; no byte gives more than one character.
    const int written = n ? ::MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(n), item.pszText,
                                                  item.cchTextMax - 1)
                          : 0;
    item.pszText[written > 0 ? written : 0] = L'\0';
}

void HotKeyDialog::OnClickList(NMHDR* hdr, LRESULT* result) {
    *result = 0;
    const NMITEMACTIVATE* click = reinterpret_cast<const NMITEMACTIVATE*>(hdr);
    const int row = click->iItem;
    if (row < 0 || row >= m_list.m_nCount || !IsRow(row)) return;
    if (click->iSubItem != 0) return;
    m_list.m_arrCheck.Set(static_cast<size_t>(m_arrRowEntry[static_cast<size_t>(row)]), !Ticked(row));
    m_listKeys.RedrawItems(row, row);
}

void HotKeyDialog::OnShowViewer() { StartViewer(hwnd(), m_strViewerPath); }

void HotKeyDialog::OnLock() {
    m_list.m_bLock = m_list.m_bLock == 0 ? 1 : 0;
    EnableList();
}

void HotKeyDialog::EnableList() { m_listKeys.Enable(m_list.m_bLock != 0); }

void HotKeyDialog::OnOK() {
    // The reply is made from the rows' own entries, which are what the list shows: the host's
    // names come back byte for byte, whatever the code page could show of them. It goes into a
    // list of its own, so that the host gets all of it or, when memory runs out, none.
    const size_t rows = m_arrRowEntry.size();
    const base::StringList& names = m_list.m_arrName;
    Reply reply;
    // Room for the whole reply at once, its closing "END_QUERY" included.
    bool built = reply.Reserve(rows * 2 + 4, names.chars() + rows * 2 + 64) &&
                 AppendReplyHead(reply, m_list.m_bLock, static_cast<int>(rows));
    if (built && rows > 0) {
        // The entries' names in one copy; each row's name is where its entry's is, cut to 259
        // characters in place.
        const char* const from = names[0];
        const char* const end = from + names.chars();
        char* const copy = reply.Append(from, names.chars());
        built = copy != nullptr;
        for (size_t r = 0; built && r < rows; ++r) {
            const size_t k = static_cast<size_t>(m_arrRowEntry[r]);
            const char* own = names[k];
            const char* next = k + 1 < names.size() ? names[k + 1] : end;
            char* name = copy + (own - from);
            if (static_cast<size_t>(next - own) > kNameBuffer) name[kNameBuffer - 1] = '\0';
            built = reply.Point(name) && reply.AddMark(Ticked(static_cast<int>(r)));
        }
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
