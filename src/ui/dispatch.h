// Per-class message tables: each window class lists (message, control id, notification) ->
// member handler in a static array and routes its commands and notifications through Route().
#pragma once
#include <windows.h>

#include <cstddef>

namespace ui {

template <class T>
struct Handler {
    UINT message;  // WM_COMMAND or WM_NOTIFY
    UINT id;       // control id
    UINT code;     // notification code
    void (T::*command)();
    void (T::*notify)(NMHDR*, LRESULT*);
};

// BN_CLICKED, CBN_SELCHANGE, ... from control `id`.
template <class T>
constexpr Handler<T> OnCommand(UINT id, UINT code, void (T::*f)()) {
    return {WM_COMMAND, id, code, f, nullptr};
}

// WM_NOTIFY with `code` from control `id`; the handler sets the notification result.
template <class T>
constexpr Handler<T> OnNotify(UINT id, UINT code, void (T::*f)(NMHDR*, LRESULT*)) {
    return {WM_NOTIFY, id, code, nullptr, f};
}

// Looks the message up in `table` and calls the first matching handler. Returns false when no
// entry matches, so the caller falls back to the default processing.
template <class T, size_t N>
bool Route(T* self, const Handler<T> (&table)[N], UINT message, WPARAM wp, LPARAM lp,
           LRESULT& result) {
    for (const Handler<T>& h : table) {
        if (h.message != message) continue;
        if (message == WM_COMMAND) {
            if (h.id != LOWORD(wp) || h.code != HIWORD(wp)) continue;
            (self->*h.command)();
            result = 0;
            return true;
        }
        if (message == WM_NOTIFY) {
            const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lp);
            if (hdr == nullptr || h.id != hdr->idFrom || h.code != hdr->code) continue;
            result = 0;
            (self->*h.notify)(reinterpret_cast<NMHDR*>(lp), &result);
            return true;
        }
    }
    return false;
}

}  // namespace ui
