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

// The links of this thread's windows. A window's messages come on the thread that made it, so a
// thread looks only at its own links and needs no lock. The block grows with the thread's first
// link and is freed with its last, so nothing stays behind the module's windows.
struct Links {
    Link* at;
    size_t count;
};
thread_local Links t_links;

[[gnu::noinline]] Links& ThreadLinks() { return t_links; }

Link* Find(HWND hwnd) {
    Links& links = ThreadLinks();
    for (size_t i = 0; i < links.count; ++i)
        if (links.at[i].hwnd == hwnd) return &links.at[i];
    return nullptr;
}

void Remove(Link* link) {
    Links& links = ThreadLinks();
    *link = links.at[--links.count];
    if (links.count == 0) {
        ::free(links.at);
        links.at = nullptr;
    }
}

}  // namespace

Subclass::~Subclass() { Detach(); }

bool Subclass::Attach(HWND hwnd) {
    if (m_hWnd != nullptr || !::IsWindow(hwnd)) return false;
    Link* link = Find(hwnd);
    if (link == nullptr) {
        const auto current = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
        if (current == nullptr) return false;
        Links& links = ThreadLinks();
        // One link more at a time: a thread holds a few windows, and takes them over rarely.
        auto* grown = static_cast<Link*>(::realloc(links.at, (links.count + 1) * sizeof(Link)));
        if (grown == nullptr) return false;
        links.at = grown;
        link = &grown[links.count++];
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
    Link* link = Find(hwnd);
    if (link == nullptr) return ::DefWindowProcW(hwnd, message, wp, lp);
    Subclass* self = link->object;
    if (self == nullptr) {
        const WNDPROC original = link->original;
        if (message == WM_NCDESTROY) Remove(link);
        return ::CallWindowProcW(original, hwnd, message, wp, lp);
    }
    const LRESULT result = self->WindowProc(message, wp, lp);
    if (message == WM_NCDESTROY) {
        // The links may have changed while the message was handled.
        if (Link* gone = Find(hwnd)) Remove(gone);
        self->m_hWnd = nullptr;
        self->OnDetached();
    }
    return result;
}

}  // namespace ui
