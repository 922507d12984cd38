#include "store/record_rules.h"

namespace store {

int OutputCount(int select) {
    switch (select) {
    case 1:
        return 8;
    case 2:
        return 2;
    case 3:
        return 5;
    case 4:
        return 8;
    default:
        return 0;
    }
}

int CorrectedSelect(int select) { return (select < 1 || select > kTargetCount) ? kDefaultSelect : select; }

int CorrectedVideoOut(int videoOut, int select) { return videoOut >= OutputCount(select) ? 0 : videoOut; }

unsigned CorrectedIdleTime(unsigned idleTime) {
    if (idleTime < kMinIdleTime) return kMinIdleTime;
    if (idleTime > kMaxIdleTime) return kMaxIdleTime;
    return idleTime;
}

void SetFixedValues(_JoystickSetting& r) {
    r.Select = kDefaultSelect;
    r.VideoOut = 0;
    r.WithZOKB = kDefaultWithZOKB;
    r.IdleTime = kDefaultIdleTime;
}

void NormaliseForSave(_JoystickSetting& r) {
    if (r.bMonopoly == 0)
        SetFixedValues(r);
    else if (r.WithZOKB != 0)
        r.IdleTime = kDefaultIdleTime;
}

}  // namespace store
