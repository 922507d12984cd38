#include "ui/module.h"

// The linker provides this: the DOS header at the start of this image, which is its instance
// handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace ui {

HINSTANCE ModuleInstance() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

}  // namespace ui
