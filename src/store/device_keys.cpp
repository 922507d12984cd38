#include "store/device_keys.h"

#include <string.h>

#include "base/text.h"

namespace store {

SectionName::SectionName(int index) {
    ::strcpy(text, "ZoJoystick");
    ::strcat(text, base::Decimal(index + 1).c_str());
}

void SavedKeys(const _JoystickSetting& r, SavedKey (&keys)[kSavedKeyCount]) {
    keys[0] = {"bMonopoly", r.bMonopoly};
    keys[1] = {"Select", r.Select};
    keys[2] = {"WithZOKB", r.WithZOKB};
    keys[3] = {"VideoOut", r.VideoOut};
    keys[4] = {"IdleTime", static_cast<int>(r.IdleTime)};
}

}  // namespace store
