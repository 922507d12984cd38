// The start of the key-layout viewer Ostra.exe, which lies beside the host's executable.
#pragma once
#include <windows.h>

#include "base/text.h"

namespace hotkey {

// Starts the viewer with the parameters "0,1,", owned by `owner`, from the folder of the host's
// executable and nowhere else. `viewerPath` keeps the viewer's path from the first start on, as
// UTF-8 so that any folder name survives; while the host's path cannot be read in full, it stays
// empty and nothing is started. Nothing is reported either way.
void StartViewer(HWND owner, base::Text& viewerPath);

}  // namespace hotkey
