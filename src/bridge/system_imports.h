// The system libraries beyond KERNEL32 and the C run time (USER32, GDI32, COMCTL32, ADVAPI32)
// are delay-loaded: a load of the module binds none of them, so a host that loads the module and
// does not use it yet pays for two imported libraries, not six. Every exported member that
// reaches one of them binds them all first, in one go, and fails as it fails for any other want
// of resources when that cannot be done; nothing then runs with a half-bound table.
#pragma once
#include <windows.h>

namespace bridge {

// Binds every delay-loaded import of this image (once; a failed attempt is tried again on the
// next call). True when all are bound. In an image without delay-loaded imports (the test
// programs, which link the module's code directly) there is nothing to bind.
bool SystemImportsBound();

// True while a delay-loaded import's slot still holds the linker's thunk, which points into this
// image. A slot that points elsewhere is bound, or was pointed elsewhere by whoever hooks the
// module's imports (a host's diagnostics, the tests): the binding leaves such a slot alone.
bool Unbound(FARPROC slot);

// Gives back the references the binding took. Only for the module's unload by FreeLibrary, after
// everything that could call into those libraries has finished.
void ReleaseSystemImports();

}  // namespace bridge
