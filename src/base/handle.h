// One owner for every kind of handle the module must give back. A small traits struct per kind
// says which value means "no handle" and how to release one.
#pragma once
#include <windows.h>
#include <commctrl.h>

namespace base {

template <class Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle h) : m_hHandle(h) {}
    [[gnu::always_inline]] ~UniqueHandle() { reset(); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    Handle get() const { return m_hHandle; }
    explicit operator bool() const { return m_hHandle != Traits::None(); }
    // Releases the handle held and takes `h`. Given the handle it already holds, it keeps it open.
    void reset(Handle h = Traits::None()) {
        if (h == m_hHandle) return;
        if (m_hHandle != Traits::None()) Traits::Close(m_hHandle);
        m_hHandle = h;
    }
    // Gives the handle up without releasing it.
    Handle release() {
        Handle h = m_hHandle;
        m_hHandle = Traits::None();
        return h;
    }

private:
    Handle m_hHandle = Traits::None();
};

template <class H, class Base = HGDIOBJ>
struct GdiObjectTraits {
    using Handle = H;
    static Handle None() { return nullptr; }
    static void Close(Handle h) { ::DeleteObject(static_cast<Base>(h)); }
};

// Only for icons the module made itself, such as a copy at another size. Shared icons loaded
// from resources must never be destroyed.
struct IconTraits {
    using Handle = HICON;
    static Handle None() { return nullptr; }
    static void Close(Handle h) { ::DestroyIcon(h); }
};

struct RegKeyTraits {
    using Handle = HKEY;
    static Handle None() { return nullptr; }
    static void Close(Handle h) { ::RegCloseKey(h); }
};

struct ImageListTraits {
    using Handle = HIMAGELIST;
    static Handle None() { return nullptr; }
    static void Close(Handle h) { ::ImageList_Destroy(h); }
};

// Kernel objects. A file's "no handle" is INVALID_HANDLE_VALUE, which CreateFile returns on
// failure; for the others (such as CreateMutex) it is null.
struct FileTraits {
    using Handle = HANDLE;
    static Handle None() { return INVALID_HANDLE_VALUE; }
    static void Close(Handle h) { ::CloseHandle(h); }
};

struct KernelObjectTraits {
    using Handle = HANDLE;
    static Handle None() { return nullptr; }
    static void Close(Handle h) { ::CloseHandle(h); }
};

using UniqueFile = UniqueHandle<FileTraits>;
using UniqueKernelObject = UniqueHandle<KernelObjectTraits>;
using UniqueFont = UniqueHandle<GdiObjectTraits<HFONT>>;
using UniqueBrush = UniqueHandle<GdiObjectTraits<HBRUSH>>;
using UniqueImageList = UniqueHandle<ImageListTraits>;
using UniqueIcon = UniqueHandle<IconTraits>;
using UniqueKey = UniqueHandle<RegKeyTraits>;

}  // namespace base
