// Per-class message tables: each window class lists (message, control id, notification) ->
// member handler in a static array and routes its commands and notifications through Route().
#pragma once
#include <windows.h>

#include <cstddef>

namespace ui {

// What every table entry starts with, whatever the class: what it answers to.
struct HandlerKey {
    WORD message;  // WM_COMMAND or WM_NOTIFY
    WORD id;       // control id (a dialog's controls have 16-bit ids)
    UINT code;     // notification code
};

// The handler, of the kind `message` says: an entry holds one of them.
template <class T>
union HandlerFunction {
    constexpr HandlerFunction(void (T::*f)()) : command(f) {}
    constexpr HandlerFunction(void (T::*f)(NMHDR*, LRESULT*)) : notify(f) {}
    void (T::*command)();
    void (T::*notify)(NMHDR*, LRESULT*);
};

template <class T>
struct Handler : HandlerKey {
    HandlerFunction<T> function;
};

// BN_CLICKED, CBN_SELCHANGE, ... from control `id`.
template <class T>
constexpr Handler<T> OnCommand(UINT id, UINT code, void (T::*f)()) {
    return {{WM_COMMAND, static_cast<WORD>(id), code}, HandlerFunction<T>(f)};
}

// WM_NOTIFY with `code` from control `id`; the handler sets the notification result.
template <class T>
constexpr Handler<T> OnNotify(UINT id, UINT code, void (T::*f)(NMHDR*, LRESULT*)) {
    return {{WM_NOTIFY, static_cast<WORD>(id), code}, HandlerFunction<T>(f)};
}

// The first of `count` entries, `stride` bytes apart, that answers to the message; null for none.
// Out of line, so that the search is there once for every class.
const HandlerKey* FindHandler(const HandlerKey* first, size_t count, size_t stride, UINT message, WPARAM wp,
                              LPARAM lp);

// Looks the message up in `table` and calls the first matching handler. Returns false when no
// entry matches, so the caller falls back to the default processing.
template <class T, size_t N>
bool Route(T* self, const Handler<T> (&table)[N], UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    const Handler<T>* h =
        static_cast<const Handler<T>*>(FindHandler(table, N, sizeof(Handler<T>), message, wp, lp));
    if (h == nullptr) return false;
    result = 0;
    if (message == WM_COMMAND)
        (self->*h->function.command)();
    else
        (self->*h->function.notify)(reinterpret_cast<NMHDR*>(lp), &result);
    return true;
}

}  // namespace ui
