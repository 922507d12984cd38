#include "ui/module.h"

// Provided by the linker: the DOS header at the start of this image, i.e. its instance handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace ui {

HINSTANCE ModuleInstance() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

}  // namespace ui
