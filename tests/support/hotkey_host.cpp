#include "support/hotkey_host.h"

#include <commctrl.h>

#include <cstring>
#include <cwchar>

#include "resource.h"
#include "support/driver.h"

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

std::string ColumnTitle(HWND list, int column) {
    char buf[256] = {};
    LVCOLUMNA c = {};
    c.mask = LVCF_TEXT;
    c.pszText = buf;
    c.cchTextMax = sizeof buf - 1;
    if (!::SendMessageA(list, LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&c))) return "(none)";
    return buf;
}

std::wstring ColumnTitleW(HWND list, int column) {
    wchar_t buf[256] = {};
    LVCOLUMNW c = {};
    c.mask = LVCF_TEXT;
    c.pszText = buf;
    c.cchTextMax = 255;
    if (!::SendMessageW(list, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&c))) return L"(none)";
    return buf;
}

std::string ItemTextA(HWND list, int row, int column) {
    std::vector<char> buf(512, '\x7f');
    LVITEMA it = {};
    it.iSubItem = column;
    it.pszText = buf.data();
    it.cchTextMax = static_cast<int>(buf.size());
    ::SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&it));
    return std::string(buf.data(), ::strnlen(buf.data(), buf.size()));
}

std::wstring ItemTextW(HWND list, int row, int column) {
    std::vector<wchar_t> buf(512, L'\x7f');
    LVITEMW it = {};
    it.iSubItem = column;
    it.pszText = buf.data();
    it.cchTextMax = static_cast<int>(buf.size());
    ::SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&it));
    return std::wstring(buf.data(), ::wcsnlen(buf.data(), buf.size()));
}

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
