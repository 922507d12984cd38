// The module's one message: the settings file could not be read or saved. It names the file and
// the system's reason, and lets the operator retry or give up.
#pragma once
#include <windows.h>

namespace sheet {

enum class FileFault {
    kNotRead,    // the file exists but cannot be read, so the sheet does not open yet
    kNotSaved,   // the save failed, and the file holds its bytes from before
    kNotUndone,  // the save failed, and the file could not be put back as it was
};

// Shows the message in German, with Retry and Cancel. The host's window (the thread's active
// one) owns it. Returns true when the operator chose Retry, and false for Cancel or when the
// message could not be shown.
bool AskRetry(FileFault fault, DWORD error);

}  // namespace sheet
