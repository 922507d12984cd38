#include "support/hotkey_host.h"

#include <commctrl.h>

#include <algorithm>

#include "resource.h"
#include "support/driver.h"
#include "support/text_calls.h"

namespace zt {

Request::Request(std::initializer_list<std::optional<std::string>> elements) : texts_(elements) {
    for (auto& t : texts_) pointers_.push_back(t ? &(*t)[0] : nullptr);
}

std::vector<Reply>& Replies() {
    static std::vector<Reply> replies;
    return replies;
}

void ClearReplies() { Replies().clear(); }

void __stdcall RecordingCallback(const char* name, int count, char** entries) {
    Reply r;
    r.name_pointer = name;
    r.name = name ? name : "(null)";
    r.count = count;
    for (int i = 0; i < count; ++i) r.entries.push_back(entries[i] ? entries[i] : "(null)");
    Replies().push_back(r);
}

HWND ListOf(HWND dialog) { return ::GetDlgItem(dialog, IDC_HOTKEY_LIST); }

int StateImage(HWND list, int row) {
    UINT state = static_cast<UINT>(::SendMessageA(list, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK));
    return static_cast<int>((state & LVIS_STATEIMAGEMASK) >> 12);
}

std::vector<Row> RowsOf(HWND list) {
    std::vector<Row> rows;
    int n = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int r = 0; r < n; ++r) {
        std::vector<char> buf(2048, '\0');
        LVITEMA it = {};
        it.iSubItem = 1;
        it.pszText = buf.data();
        it.cchTextMax = static_cast<int>(buf.size()) - 1;
        ::SendMessageA(list, LVM_GETITEMTEXTA, r, reinterpret_cast<LPARAM>(&it));
        rows.push_back({buf.data(), StateImage(list, r)});
    }
    return rows;
}

int ColumnWidth(HWND list, int column) {
    return static_cast<int>(::SendMessageA(list, LVM_GETCOLUMNWIDTH, column, 0));
}

template <class Char>
static std::basic_string<Char> ColumnTitleOf(HWND list, int column) {
    Char buf[256] = {};
    typename TextCalls<Char>::ListColumn c = {};
    c.mask = LVCF_TEXT;
    c.pszText = buf;
    c.cchTextMax = 255;
    if (!TextCalls<Char>::Send(list, TextCalls<Char>::kGetListColumn, column, reinterpret_cast<LPARAM>(&c))) {
        const char none[] = "(none)";
        return std::basic_string<Char>(none, none + sizeof none - 1);
    }
    return buf;
}

std::string ColumnTitle(HWND list, int column) { return ColumnTitleOf<char>(list, column); }
std::wstring ColumnTitleW(HWND list, int column) { return ColumnTitleOf<wchar_t>(list, column); }

template <class Char>
static std::basic_string<Char> ItemTextOf(HWND list, int row, int column) {
    std::vector<Char> buf(512, Char(0x7f));
    typename TextCalls<Char>::ListItem it = {};
    it.iSubItem = column;
    it.pszText = buf.data();
    it.cchTextMax = static_cast<int>(buf.size());
    TextCalls<Char>::Send(list, TextCalls<Char>::kGetListItemText, row, reinterpret_cast<LPARAM>(&it));
    return std::basic_string<Char>(buf.begin(), std::find(buf.begin(), buf.end(), Char(0)));
}

std::string ItemTextA(HWND list, int row, int column) { return ItemTextOf<char>(list, row, column); }
std::wstring ItemTextW(HWND list, int row, int column) { return ItemTextOf<wchar_t>(list, row, column); }

int HeaderCount(HWND list) {
    HWND header = reinterpret_cast<HWND>(::SendMessageA(list, LVM_GETHEADER, 0, 0));
    return static_cast<int>(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
}

POINT CellPoint(HWND list, int row, int column, double fraction) {
    RECT r = {};
    r.left = LVIR_BOUNDS;
    ::SendMessageA(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
    int x = r.left;
    for (int c = 0; c < column; ++c) x += ColumnWidth(list, c);
    x += static_cast<int>(ColumnWidth(list, column) * fraction);
    return POINT{x, (r.top + r.bottom) / 2};
}

void PostedClick(HWND list, POINT p) {
    // The list tracks the button while it is down and ends at the button-up already queued.
    ::PostMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    Pump(20);
}

}  // namespace zt
