#include "ui/dialog_window.h"

#include "ui/control.h"
#include "ui/dispatch.h"

namespace ui {
namespace {

int Clamp(int v, int low, int high) {
    if (v > high) v = high;
    return v < low ? low : v;  // a window larger than the area keeps its top left inside
}

}  // namespace

void CentreWindow(HWND window, HWND owner) {
    if (owner != nullptr && !::IsWindow(owner)) owner = nullptr;
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    HMONITOR monitor = owner ? ::MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                             : ::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    RECT area;
    if (monitor && ::GetMonitorInfoW(monitor, &mi)) {
        area = mi.rcWork;
    } else if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
        area = RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    }
    RECT over = area;
    if (owner && ::IsWindowVisible(owner) && !(::GetWindowLongW(owner, GWL_STYLE) & WS_MINIMIZE))
        ::GetWindowRect(owner, &over);
    RECT own = {};
    if (!::GetWindowRect(window, &own)) return;
    const int width = own.right - own.left, height = own.bottom - own.top;
    const int x = Clamp((over.left + over.right - width) / 2, area.left, area.right - width);
    const int y = Clamp((over.top + over.bottom - height) / 2, area.top, area.bottom - height);
    ::SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

const HandlerKey* FindHandler(const HandlerKey* first, size_t count, size_t stride, UINT message, WPARAM wp,
                              LPARAM lp) {
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lp);
    if (message == WM_NOTIFY && hdr == nullptr) return nullptr;
    const char* at = reinterpret_cast<const char*>(first);
    for (size_t i = 0; i < count; ++i, at += stride) {
        const HandlerKey* h = reinterpret_cast<const HandlerKey*>(at);
        if (h->message != message) continue;
        if (message == WM_COMMAND ? h->id == LOWORD(wp) && h->code == HIWORD(wp)
                                  : message == WM_NOTIFY && h->id == hdr->idFrom && h->code == hdr->code)
            return h;
    }
    return nullptr;
}

LRESULT WINAPI SendTo(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    return ::SendMessageW(window, message, wp, lp);
}

HWND DialogWindow::Item(int id) const { return ::GetDlgItem(m_hWnd, id); }

bool DialogWindow::Routed(UINT message, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (!OnMessage(message, wp, lp, result)) return false;
    if (message == WM_NOTIFY || message == WM_COMMAND) SetMessageResult(result);
    return true;
}

INT_PTR DialogWindow::Dispatch(HWND hwnd, UINT message, WPARAM wp, LPARAM lp, DialogWindow* created) {
    DialogWindow* self;
    if (message == WM_INITDIALOG) {
        self = created;
        if (self == nullptr) return FALSE;
        self->m_hWnd = hwnd;
        ::SetWindowLongPtrW(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<DialogWindow*>(::GetWindowLongPtrW(hwnd, DWLP_USER));
    }
    if (self == nullptr) return FALSE;
    INT_PTR r = self->Handle(message, wp, lp);
    if (message == WM_NCDESTROY) self->m_hWnd = nullptr;
    return r;
}

}  // namespace ui
