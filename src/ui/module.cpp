#include "ui/module.h"

// The linker provides this: the DOS header at the start of this image, which is its instance
// handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace ui {

HINSTANCE ModuleInstance() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

HANDLE SharedImage(HANDLE* kept, UINT id, UINT type) {
    if (HANDLE image = ::InterlockedCompareExchangePointer(kept, nullptr, nullptr)) return image;
    // Two threads may both load it: a shared image is the same handle for both.
    HANDLE image =
        ::LoadImageW(ModuleInstance(), MAKEINTRESOURCEW(id), type, 0, 0, LR_DEFAULTSIZE | LR_SHARED);
    if (image) ::InterlockedExchangePointer(kept, image);
    return image;
}

}  // namespace ui
