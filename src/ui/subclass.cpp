#include "ui/subclass.h"

#include <stdlib.h>

namespace ui {
namespace {

struct Link {
    HWND hwnd;
    // Null once the object let go while someone else's procedure was on top of ours: ours then
    // stays in the chain and passes every message on until the window is destroyed.
    Subclass* object;
    WNDPROC original;  // the window's procedure before ours
};

// The links of the module's windows, on every thread. The block grows with the first link and is
// freed with the last, so nothing stays behind the module's windows.
struct Links {
    Link* at;
    size_t count;
};
Links g_links;

// Held only while the table itself is read or changed, never while a message is handled, so a
// thread waits at most for another's look-up. A window's messages come one at a time on its own
// thread; the lock keeps two threads' windows from changing the table under each other.
volatile LONG g_nLocked = 0;

class TableLock {
public:
    [[gnu::noinline]] TableLock() {
        while (::InterlockedExchange(&g_nLocked, 1) != 0) ::Sleep(0);
    }
    [[gnu::noinline]] ~TableLock() { ::InterlockedExchange(&g_nLocked, 0); }
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;
};

Link* Find(HWND hwnd) {
    for (size_t i = 0; i < g_links.count; ++i)
        if (g_links.at[i].hwnd == hwnd) return &g_links.at[i];
    return nullptr;
}

void Remove(Link* link) {
    *link = g_links.at[--g_links.count];
    if (g_links.count == 0) {
        ::free(g_links.at);
        g_links.at = nullptr;
    }
}

}  // namespace

Subclass::~Subclass() { Detach(); }

bool Subclass::Attach(HWND hwnd) {
    if (m_hWnd != nullptr || !::IsWindow(hwnd)) return false;
    TableLock lock;
    Link* link = Find(hwnd);
    if (link == nullptr) {
        const auto current = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
        if (current == nullptr) return false;
        // One link more at a time: the module holds a few windows, and takes them over rarely.
        auto* grown = static_cast<Link*>(::realloc(g_links.at, (g_links.count + 1) * sizeof(Link)));
        if (grown == nullptr) return false;
        g_links.at = grown;
        link = &grown[g_links.count++];
        *link = Link{hwnd, nullptr, current};
        ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclass::Proc));
    } else if (link->object != nullptr) {
        return false;
    }
    // A window let go of earlier, under someone else's procedure, still has ours in its chain.
    link->object = this;
    m_hWnd = hwnd;
    m_pfnOriginal = link->original;
    return true;
}

void Subclass::Detach() {
    if (m_hWnd == nullptr) return;
    TableLock lock;
    if (Link* link = Find(m_hWnd)) {
        if (!::IsWindow(m_hWnd)) {
            Remove(link);  // the handle may be given to another window later
        } else if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC)) == &Subclass::Proc) {
            ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(link->original));
            Remove(link);
        } else {
            link->object = nullptr;
        }
    }
    m_hWnd = nullptr;
}

LRESULT Subclass::Default(UINT message, WPARAM wp, LPARAM lp) {
    return ::CallWindowProcW(m_pfnOriginal, m_hWnd, message, wp, lp);
}

LRESULT CALLBACK Subclass::Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    Subclass* self = nullptr;
    WNDPROC original = nullptr;
    {
        TableLock lock;
        if (Link* link = Find(hwnd)) {
            self = link->object;
            original = link->original;
            if (self == nullptr && message == WM_NCDESTROY) Remove(link);
        }
    }
    if (self == nullptr)
        return original ? ::CallWindowProcW(original, hwnd, message, wp, lp)
                        : ::DefWindowProcW(hwnd, message, wp, lp);
    const LRESULT result = self->WindowProc(message, wp, lp);
    if (message == WM_NCDESTROY) {
        {
            TableLock lock;
            if (Link* gone = Find(hwnd)) Remove(gone);
        }
        self->m_hWnd = nullptr;
        self->OnDetached();
    }
    return result;
}

}  // namespace ui
