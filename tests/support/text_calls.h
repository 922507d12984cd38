// The ANSI and the wide form of the calls that read a control's texts, so that one template
// serves both and the two cannot drift apart.
#pragma once
#include <windows.h>
#include <commctrl.h>

namespace zt {

template <class Char>
struct TextCalls;

template <>
struct TextCalls<char> {
    using TabItem = TCITEMA;
    using ListColumn = LVCOLUMNA;
    using ListItem = LVITEMA;
    static constexpr UINT kGetTabItem = TCM_GETITEMA;
    static constexpr UINT kGetListColumn = LVM_GETCOLUMNA;
    static constexpr UINT kGetListItemText = LVM_GETITEMTEXTA;
    static LRESULT Send(HWND w, UINT m, WPARAM wp, LPARAM lp) { return ::SendMessageA(w, m, wp, lp); }
    static BOOL Extent(HDC dc, const char* text, int n, SIZE* size) {
        return ::GetTextExtentPoint32A(dc, text, n, size);
    }
};

template <>
struct TextCalls<wchar_t> {
    using TabItem = TCITEMW;
    using ListColumn = LVCOLUMNW;
    using ListItem = LVITEMW;
    static constexpr UINT kGetTabItem = TCM_GETITEMW;
    static constexpr UINT kGetListColumn = LVM_GETCOLUMNW;
    static constexpr UINT kGetListItemText = LVM_GETITEMTEXTW;
    static LRESULT Send(HWND w, UINT m, WPARAM wp, LPARAM lp) { return ::SendMessageW(w, m, wp, lp); }
    static BOOL Extent(HDC dc, const wchar_t* text, int n, SIZE* size) {
        return ::GetTextExtentPoint32W(dc, text, n, size);
    }
};

}  // namespace zt
