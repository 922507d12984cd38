// The check after a save: does the file hold what was written, and everything else it held?
// A plain rule on two images of the file, read the way the profile functions read it.
#pragma once
#include <stddef.h>

#include "ZOVazaRid_UI.h"
#include "store/record_rules.h"

namespace store {

struct FileText {
    const char* bytes;
    size_t size;
};

// True when `after` holds, in the first section of each present device, its five keys with the
// record's values, and every section header and every line of `before` in the same order (the
// keys just written aside), each as the profile functions read it: blank lines and blanks around
// names and values do not count. Files in UTF-16 are compared by their characters; an image
// without bytes is an empty file.
bool HoldsSave(FileText before, FileText after, _JoystickSetting* const (&records)[kDeviceCount],
               const int (&present)[kDeviceCount]);

}  // namespace store
