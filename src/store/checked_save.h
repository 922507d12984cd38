// A save of the device records that is either complete or did not happen. The writes are still
// the profile functions' writes, one per key. Around them, under the file's lock, the file's
// bytes are kept, every write's result is checked, and the file is read back the way the profile
// functions read it. Whatever goes wrong, the file gets its old bytes back.
#pragma once
#include <windows.h>

#include "ZOVazaRid_UI.h"
#include "store/record_rules.h"
#include "store/settings_file.h"

namespace store {

// The reason given when the file read back does not hold what was written, yet the system
// reported no error. It is an application-defined error code.
constexpr DWORD kFileNotAsWritten = 0x20000000u | 0x5A01u;

enum class SaveResult { kSaved, kFailed, kNoMemory };

struct SaveFault {
    DWORD error = 0;       // the system's reason, or kFileNotAsWritten
    bool restored = true;  // the file holds its bytes from before the save again
};

class CheckedSave {
public:
    // Saves the records of the present devices and checks the file. Like every save, it
    // normalises the records in place. Returns kFailed with the reason in `fault`, or kNoMemory
    // when the file's bytes or its reading do not fit into memory; in both cases the file is put
    // back as it was before this save. If an earlier call could not put the file back, this call
    // does that first.
    SaveResult Run(_JoystickSetting* const (&records)[kDeviceCount], const int (&present)[kDeviceCount],
                   SaveFault& fault);
    // For a failed save that the operator gives up: if putting the file back failed, try once
    // more. True when the file holds its bytes from before.
    bool Undo();

private:
    DWORD PutBack();

    wchar_t m_szPath[kSettingsPathRoom] = {};
    FileImage m_before;
    bool m_bChanged = false;  // the file may differ from m_before
};

}  // namespace store
