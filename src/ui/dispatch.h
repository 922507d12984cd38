// Message tables, one per class. Each window class lists, in a static array, which member handles
// which (message, control id, notification), and routes its commands and notifications through
// Route().
#pragma once
#include <windows.h>

#include <cstddef>

namespace ui {

// The start of every table entry, whatever the class: the message the entry answers to.
struct HandlerKey {
    WORD message;  // WM_COMMAND or WM_NOTIFY
    WORD id;       // control id (a dialog's controls have 16-bit ids)
    UINT code;     // notification code
};

// The handler. The entry's `message` says which of the two kinds it is.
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

// A command such as BN_CLICKED or CBN_SELCHANGE from control `id`.
template <class T>
constexpr Handler<T> OnCommand(UINT id, UINT code, void (T::*f)()) {
    return {{WM_COMMAND, static_cast<WORD>(id), code}, HandlerFunction<T>(f)};
}

// WM_NOTIFY with `code` from control `id`. The handler sets the notification's result.
template <class T>
constexpr Handler<T> OnNotify(UINT id, UINT code, void (T::*f)(NMHDR*, LRESULT*)) {
    return {{WM_NOTIFY, static_cast<WORD>(id), code}, HandlerFunction<T>(f)};
}

// The first of `count` entries, `stride` bytes apart, that answers to the message, or null. It
// is out of line, so that the DLL holds the search once, not once per class.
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
