// One owner for every kind of handle the module must give back: a traits struct per kind says
// which value means "none" and how the handle is released.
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
    // Releases the handle held and takes `h`; the handle already held stays open.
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

// Icons made for the module (a copy at another size); the shared ones from resources are never
// destroyed.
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

// Kernel objects: files ("none" is INVALID_HANDLE_VALUE, as CreateFile gives it) and the rest
// (null, as CreateMutex gives it).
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
