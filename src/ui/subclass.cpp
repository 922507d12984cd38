#include "ui/subclass.h"

#include "base/array.h"

namespace ui {
namespace {

// The windows this module has taken over, with their own procedures. Looked up on every message
// of those windows, so it is a short table in the module rather than window properties, which
// the platform may keep out of process. An entry stays after its object has let go, until the
// window is destroyed, for the case that someone subclassed the window on top of us and we
// could not take our procedure out of the chain. The module's windows live on one thread.
struct Entry {
    HWND hwnd;
    Subclass* object;
    WNDPROC original;
};
base::Array<Entry> Entries;

Entry* Find(HWND hwnd) {
    for (Entry& e : Entries)
        if (e.hwnd == hwnd) return &e;
    return nullptr;
}

void Remove(HWND hwnd) {
    Entry* e = Find(hwnd);
    if (e == nullptr) return;
    *e = Entries[Entries.size() - 1];
    Entries.Shrink(Entries.size() - 1);
    // No window of the module left: nothing of the table stays behind its windows.
    if (Entries.empty()) Entries.Clear();
}

}  // namespace

Subclass::~Subclass() { Detach(); }

bool Subclass::Attach(HWND hwnd) {
    if (m_hWnd != nullptr || !::IsWindow(hwnd)) return false;
    Entry* known = Find(hwnd);
    if (known != nullptr && known->object != nullptr) return false;
    WNDPROC current = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    if (current == nullptr) return false;
    // A window we let go of earlier but are still chained into keeps its first procedure.
    if (known == nullptr) {
        if (!Entries.Push(Entry{hwnd, this, current})) return false;
        known = &Entries[Entries.size() - 1];
    }
    known->object = this;
    m_hWnd = hwnd;
    m_pfnOriginal = known->original;
    if (current != &Subclass::Proc)
        ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclass::Proc));
    return true;
}

void Subclass::Detach() {
    if (m_hWnd == nullptr) return;
    if (!::IsWindow(m_hWnd)) {
        Remove(m_hWnd);  // the handle may be given to another window later
    } else if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC)) == &Subclass::Proc) {
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOriginal));
        Remove(m_hWnd);
    } else if (Entry* e = Find(m_hWnd)) {
        e->object = nullptr;
    }
    m_hWnd = nullptr;
    m_pfnOriginal = nullptr;
}

LRESULT Subclass::Default(UINT message, WPARAM wp, LPARAM lp) {
    return ::CallWindowProcW(m_pfnOriginal, m_hWnd, message, wp, lp);
}

LRESULT CALLBACK Subclass::Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    Entry* e = Find(hwnd);
    if (e == nullptr) return ::DefWindowProcW(hwnd, message, wp, lp);
    Subclass* self = e->object;
    if (self == nullptr) {
        WNDPROC original = e->original;
        if (message == WM_NCDESTROY) Remove(hwnd);
        return ::CallWindowProcW(original, hwnd, message, wp, lp);
    }
    LRESULT result = self->WindowProc(message, wp, lp);
    if (message == WM_NCDESTROY) {
        self->Detach();
        Remove(hwnd);
        self->OnDetached();
    }
    return result;
}

}  // namespace ui
