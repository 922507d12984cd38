#include "hotkey/hot_key_dialog.h"

#include <string.h>
#include <windowsx.h>

#include "hotkey/viewer_start.h"
#include "resource.h"
#include "ui/control.h"
#include "ui/dispatch.h"
#include "ui/module.h"
#include "ui/strings.h"

namespace hotkey {
namespace {

constexpr int kNameColumn = 1;
constexpr int kNameBuffer = 260;  // the reply carries at most 259 characters of a name
constexpr int kColumns = 3;       // the third has no strings and so no title and no width

// Whether the system's code page has characters of two bytes (932, 936, 949, 950).
bool DoubleByteCodePage() {
    CPINFO info = {};
    return ::GetCPInfo(CP_ACP, &info) && info.MaxCharSize > 1;
}

// How much of `text`, at most `limit` bytes, ends on a character of the system's code page: a
// double-byte character that the limit would cut goes whole.
size_t CharBoundary(const char* text, size_t limit, bool doubleByte) {
    const size_t n = ::strnlen(text, limit);
    if (!doubleByte) return n;
    size_t at = 0;
    while (at < n) {
        const size_t step = ::IsDBCSLeadByte(static_cast<BYTE>(text[at])) && text[at + 1] != '\0' ? 2 : 1;
        if (at + step > n) break;
        at += step;
    }
    return at;
}

// How much of `text` fits a buffer of `capacity` with its terminator.
size_t FitBytes(const char* text, int capacity, bool doubleByte) {
    return CharBoundary(text, static_cast<size_t>(capacity) - 1, doubleByte);
}

// The two marks of bitmap 1000 (16 pixels square each), red transparent, at the system's
// small-icon size: at 144 and 192 dots per inch they grow with the text beside them.
HIMAGELIST StateImages() {
    constexpr int kSide = 16;
    constexpr COLORREF kTransparent = RGB(255, 0, 0);
    const int side = ::GetSystemMetrics(SM_CXSMICON);
    base::UniqueImageList list;
    if (side > kSide) {
        // Loaded grown to the size: growing repeats whole source pixels, so that the transparent
        // red stays exactly red.
        base::UniqueHandle<base::GdiObjectTraits<HBITMAP>> scaled(
            static_cast<HBITMAP>(::LoadImageW(ui::ModuleInstance(), MAKEINTRESOURCEW(IDB_CHECKBOX),
                                              IMAGE_BITMAP, 2 * side, side, LR_CREATEDIBSECTION)));
        if (scaled) {
            list.reset(::ImageList_Create(side, side, ILC_COLOR24 | ILC_MASK, 2, 1));
            if (list && ::ImageList_AddMasked(list.get(), scaled.get(), kTransparent) < 0) list.reset();
        }
    }
    // Marks at their own size rather than none.
    if (!list)
        list.reset(::ImageList_LoadImageA(ui::ModuleInstance(), MAKEINTRESOURCEA(IDB_CHECKBOX), kSide, 1,
                                          kTransparent, IMAGE_BITMAP, 0));
    return list.release();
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
        ui::OnNotify(IDC_HOTKEY_LIST, NM_SETFOCUS, &HotKeyDialog::OnListFocus),
        ui::OnNotify(IDC_HOTKEY_LIST, NM_KILLFOCUS, &HotKeyDialog::OnListFocusLost),
        ui::OnNotify(IDC_HOTKEY_LIST, LVN_ITEMCHANGED, &HotKeyDialog::OnItemChanged),
        ui::OnCommand(IDC_HOTKEY_VIEWER, BN_CLICKED, &HotKeyDialog::OnShowViewer),
        ui::OnCommand(IDC_HOTKEY_LOCK, BN_CLICKED, &HotKeyDialog::OnLock),
    };
    return ui::Route(this, table, message, wp, lp, result);
}

BOOL HotKeyDialog::OnInitDialog() {
    m_bDoubleByte = DoubleByteCodePage();
    m_listKeys.Bind(hwnd(), IDC_HOTKEY_LIST);
    // The check box knows three states; anything else reads as off, in the list too.
    if (m_list.m_bLock < 0 || m_list.m_bLock > 2) m_list.m_bLock = 0;
    ui::SendTo(Item(IDC_HOTKEY_LOCK), BM_SETCHECK, static_cast<WPARAM>(m_list.m_bLock), 0);

    m_imgCheck.reset(StateImages());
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
    m_tip.Create(m_listKeys.hwnd(), hwnd());

    EnableList();
    return TRUE;
}

bool HotKeyDialog::InitColumns() {
    while (m_listKeys.DeleteColumn(0)) {}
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
    const int rows = m_list.m_nShown;
    m_arrRowEntry.Clear();
    // Hosts name every entry as a rule, and then each row is its entry: no table to make, which
    // with many entries costs as much as reading the names again.
    if (rows < m_list.m_nCount) {
        if (!m_arrRowEntry.Reserve(static_cast<size_t>(rows))) return false;
        int* entry = m_arrRowEntry.Extend(static_cast<size_t>(rows));
        for (int k = 0; k < m_list.m_nCount; ++k)
            if (m_list.Shown(k)) *entry++ = k;
    }
    return m_listKeys.SetItemCount(rows);
}

const char* HotKeyDialog::NameOf(int row) const { return m_list.m_arrName[Entry(row)]; }

bool HotKeyDialog::Ticked(int row) const { return m_list.m_arrCheck[Entry(row)] != 0; }

void HotKeyDialog::OnGetDispInfo(NMHDR* hdr, LRESULT*) {
    // The two forms of the notification differ only in the kind of text the buffer takes.
    LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(hdr)->item;
    if (!IsRow(item.iItem)) return;
    if (item.mask & LVIF_STATE)
        item.state =
            (item.state & ~LVIS_STATEIMAGEMASK) | ui::ListView::StateImage(Ticked(item.iItem) ? 2 : 1);
    if (!(item.mask & LVIF_TEXT) || item.pszText == nullptr || item.cchTextMax <= 0) return;
    const char* text = item.iSubItem == kNameColumn ? NameOf(item.iItem) : "";
    const size_t n = FitBytes(text, item.cchTextMax, m_bDoubleByte);
    if (hdr->code == LVN_GETDISPINFOA) {
        char* bytes = reinterpret_cast<char*>(item.pszText);
        ::memcpy(bytes, text, n);
        bytes[n] = '\0';
        return;
    }
    // Shown as the host's code page reads its bytes; no byte gives more than one character.
    const int written =
        n ? ::MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(n), item.pszText, item.cchTextMax - 1)
          : 0;
    item.pszText[written > 0 ? written : 0] = L'\0';
}

void HotKeyDialog::OnClickList(NMHDR* hdr, LRESULT* result) {
    *result = 0;
    const NMITEMACTIVATE* click = reinterpret_cast<const NMITEMACTIVATE*>(hdr);
    const int row = click->iItem;
    if (row < 0 || row >= m_list.m_nCount || !IsRow(row)) return;
    if (click->iSubItem != 0) return;
    m_list.m_arrCheck.Set(Entry(row), !Ticked(row));
    m_listKeys.RedrawItems(row, row);
}

void HotKeyDialog::OnListFocus(NMHDR*, LRESULT*) {
    // A list that gets the focus with no row focused shows nowhere that it has it: the first
    // row takes the focus mark, and only that (no selection, no mark of the entry).
    if (m_listKeys.GetItemCount() <= 0 ||
        m_listKeys.Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED) >= 0)
        return;
    LVITEMW item = {};
    item.stateMask = LVIS_FOCUSED;
    item.state = LVIS_FOCUSED;
    m_listKeys.Send(LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
    m_tip.OnFocusRow(
        static_cast<int>(m_listKeys.Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)));
}

void HotKeyDialog::OnListFocusLost(NMHDR*, LRESULT*) { m_tip.OnFocusRow(-1); }

void HotKeyDialog::OnItemChanged(NMHDR* hdr, LRESULT*) {
    const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(hdr);
    if (!(change->uChanged & LVIF_STATE) || !((change->uNewState ^ change->uOldState) & LVIS_FOCUSED)) return;
    if (::GetFocus() != m_listKeys.hwnd()) return;
    m_tip.OnFocusRow(
        static_cast<int>(m_listKeys.Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)));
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
    const size_t rows = static_cast<size_t>(m_list.m_nShown);
    const base::StringList& names = m_list.m_arrName;
    Reply reply;
    // Room for the whole reply at once, its closing "END_QUERY" included. The rows' marks point
    // at one "0" and one "1": two bytes less per row at the peak, when the host holds the reply.
    bool built = reply.Reserve(rows * 2 + 4, names.chars() + 64) &&
                 AppendReplyHead(reply, m_list.m_bLock, static_cast<int>(rows));
    static const char kMarks[] = "0\0001";  // "0", then "1"
    char* const marks = built ? reply.Append(kMarks, sizeof kMarks) : nullptr;
    built = marks != nullptr;
    if (built && rows > 0) {
        // The entries' names in one copy; each row's name is where its entry's is, cut in place
        // to 259 characters, before a double-byte character that the cut would split.
        const char* const from = names[0];
        const char* const end = from + names.chars();
        char* const copy = reply.Append(from, names.chars());
        built = copy != nullptr;
        for (size_t r = 0; built && r < rows; ++r) {
            const size_t k = Entry(static_cast<int>(r));
            const char* own = names[k];
            const char* next = k + 1 < names.size() ? names[k + 1] : end;
            char* name = copy + (own - from);
            if (static_cast<size_t>(next - own) > kNameBuffer)
                name[CharBoundary(own, kNameBuffer - 1, m_bDoubleByte)] = '\0';
            built = reply.Point(name) && reply.Point(marks + (Ticked(static_cast<int>(r)) ? 2 : 0));
        }
    }
    m_list.m_bLock = static_cast<int>(ui::SendTo(Item(IDC_HOTKEY_LOCK), BM_GETCHECK, 0, 0));
    if (built) {
        m_reply.Swap(reply);
        m_bReplied = true;
    }
    End(built ? IDOK : -1);
}

void HotKeyDialog::OnDestroy() {
    m_tip.Destroy();
    // The list would destroy its state images with itself; take them back so that the one
    // owner destroys them once, now.
    m_listKeys.SetImageList(nullptr, LVSIL_STATE);
    m_imgCheck.reset();
    m_listKeys.Attach(nullptr);
}

// --- the name tip --------------------------------------------------------------------------

namespace {

// Room the list leaves on either side of a cell's text.
constexpr int kCellPadding = 6;
// Widest line of a tip before a very long name wraps.
constexpr int kTipWidth = 480;

}  // namespace

LRESULT NameTip::ToTip(UINT message, WPARAM wp, const wchar_t* text) {
    TTTOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // what every version of the tips takes
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_TRANSPARENT;
    tool.hwnd = hwnd();
    tool.uId = 1;
    tool.lpszText = const_cast<wchar_t*>(text);
    return ui::SendTo(m_hTip, message, wp, reinterpret_cast<LPARAM>(&tool));
}

void NameTip::Create(HWND list, HWND owner) {
    Destroy();
    m_hOwner = owner;
    Attach(list);
}

bool NameTip::MakeTip() {
    if (m_hTip) return true;
    // Made when a name first needs it: a list whose names all fit makes no window for it.
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&classes);
    m_hTip = ::CreateWindowExW(
        WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hOwner, nullptr, ui::ModuleInstance(), nullptr);
    if (m_hTip == nullptr) return false;
    if (!ToTip(TTM_ADDTOOLW, 0, L"")) {
        ::DestroyWindow(m_hTip);
        m_hTip = nullptr;
        return false;
    }
    ui::SendTo(m_hTip, TTM_SETMAXTIPWIDTH, 0, kTipWidth);
    return true;
}

void NameTip::Destroy() {
    Detach();
    if (m_hTip) ::DestroyWindow(m_hTip);
    m_hTip = nullptr;
    m_nPointerRow = m_nShown = -1;
}

void NameTip::OnFocusRow(int row) {
    if (hwnd() == nullptr) return;
    if (row >= 0) {
        Show(row, false);
    } else if (!m_bByPointer) {
        Hide();
    }
}

void NameTip::Show(int row, bool byPointer) {
    if (!m_dialog.IsRow(row)) return Hide();
    RECT cell = {};
    cell.top = kNameColumn;
    cell.left = LVIR_LABEL;
    if (!ui::SendTo(hwnd(), LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell)))
        return Hide();
    // The name as the list shows it, read the same way, but whole.
    const char* name = m_dialog.NameOf(row);
    const int bytes = static_cast<int>(::strlen(name));
    base::Array<wchar_t> text;
    const int chars = bytes ? ::MultiByteToWideChar(CP_ACP, 0, name, bytes, nullptr, 0) : 0;
    if (chars <= 0 || !text.Reserve(static_cast<size_t>(chars) + 1)) return Hide();
    wchar_t* at = text.Extend(static_cast<size_t>(chars) + 1);
    ::MultiByteToWideChar(CP_ACP, 0, name, bytes, at, chars);
    at[chars] = L'\0';
    const int width =
        static_cast<int>(ui::SendTo(hwnd(), LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(at)));
    if (width + 2 * kCellPadding <= cell.right - cell.left || !MakeTip()) return Hide();

    ToTip(TTM_UPDATETIPTEXTW, 0, at);
    POINT corner = {cell.left + kCellPadding / 2, cell.top};
    if (!byPointer) corner.y = cell.bottom;  // below the focused row, so the row stays readable
    ::MapWindowPoints(hwnd(), nullptr, &corner, 1);
    ui::SendTo(m_hTip, TTM_TRACKPOSITION, 0, MAKELPARAM(corner.x, corner.y));
    ToTip(TTM_TRACKACTIVATE, TRUE, at);
    m_nShown = row;
    m_bByPointer = byPointer;
}

void NameTip::Hide() {
    if (m_hTip && m_nShown >= 0) {
        ToTip(TTM_TRACKACTIVATE, FALSE, nullptr);
    }
    m_nShown = -1;
    m_bByPointer = false;
}

LRESULT NameTip::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
    switch (message) {
    case WM_MOUSEMOVE: {
        LVHITTESTINFO hit = {};
        hit.pt = POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        ui::SendTo(hwnd(), LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        const int row =
            hit.iItem >= 0 && hit.iSubItem == kNameColumn && (hit.flags & LVHT_ONITEM) ? hit.iItem : -1;
        if (row != m_nPointerRow) {
            m_nPointerRow = row;
            if (m_bByPointer) Hide();
            // The tip comes when the pointer rests, as the platform's tips do.
            TRACKMOUSEEVENT track = {sizeof track, TME_HOVER | TME_LEAVE, hwnd(), HOVER_DEFAULT};
            ::TrackMouseEvent(&track);
        }
        break;
    }
    case WM_MOUSEHOVER:
        if (m_nPointerRow >= 0) Show(m_nPointerRow, true);
        break;
    case WM_MOUSELEAVE:
        m_nPointerRow = -1;
        if (m_bByPointer) Hide();
        break;
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_MOUSEWHEEL:
    case WM_LBUTTONDOWN:
    case WM_ENABLE:
        Hide();
        break;
    }
    return Default(message, wp, lp);
}

}  // namespace hotkey
