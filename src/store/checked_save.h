// A save of the device records that is complete or did not happen. The per-key profile writes
// stay what they are; around them, under the file's lock, the file's bytes are kept, every
// write's result is checked, and the file is read back through the profile functions. Whatever
// went wrong, the file gets its bytes back.
#pragma once
#include <windows.h>

#include "ZOVazaRid_UI.h"
#include "store/record_rules.h"
#include "store/settings_file.h"

namespace store {

// The reason given when the file read back does not hold what was written and the system
// reported nothing (an application-defined error code).
constexpr DWORD kFileNotAsWritten = 0x20000000u | 0x5A01u;

enum class SaveResult { kSaved, kFailed, kNoMemory };

struct SaveFault {
    DWORD error = 0;       // the system's reason, or kFileNotAsWritten
    bool restored = true;  // the file holds its bytes from before the save again
};

class CheckedSave {
public:
    // Saves the records of the present devices (normalised in place, as every save does) and
    // checks the file. kFailed with the reason in `fault`, kNoMemory when the file's bytes or
    // its reading do not fit into memory; the file is then put back as it was before this save. A call after
    // one whose file could not be put back first puts it back.
    SaveResult Run(_JoystickSetting* const (&records)[kDeviceCount], const int (&present)[kDeviceCount],
                   SaveFault& fault);
    // After a failed save that is given up: puts the file back once more where that failed.
    // True when the file holds its bytes from before.
    bool Undo();

private:
    DWORD PutBack();

    wchar_t m_szPath[kSettingsPathRoom] = {};
    FileImage m_before;
    bool m_bChanged = false;  // the file may differ from m_before
};

}  // namespace store
