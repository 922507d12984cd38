// The record rules on any record: corrected values stay in range, a save's normalisation leaves
// a consistent record and is idempotent, and a record as the store reads it survives a save and
// a second read unchanged (so OK without a change rewrites what was read).
#include <fuzzer/FuzzedDataProvider.h>

#include "base/number.h"
#include "base/text.h"
#include "fuzz_text.h"
#include "store/record_rules.h"

namespace {

bool Same(const _JoystickSetting& a, const _JoystickSetting& b) {
    return a.bMonopoly == b.bMonopoly && a.Select == b.Select && a.VideoOut == b.VideoOut &&
           a.WithZOKB == b.WithZOKB && a.IdleTime == b.IdleTime;
}

// The store's read of a section holding these five values, each written as "%d".
_JoystickSetting ReadAsStored(const _JoystickSetting& file) {
    auto stored = [](long long v) { return base::ReadInt(base::Decimal(v).c_str()); };
    _JoystickSetting r{};
    r.bMonopoly = stored(file.bMonopoly);
    if (r.bMonopoly == 0) {
        store::SetFixedValues(r);
        return r;
    }
    r.Select = store::CorrectedSelect(stored(file.Select));
    r.WithZOKB = stored(file.WithZOKB);
    r.VideoOut = store::CorrectedVideoOut(stored(file.VideoOut), r.Select);
    r.IdleTime =
        r.WithZOKB != 0
            ? store::kDefaultIdleTime
            : store::CorrectedIdleTime(static_cast<unsigned>(stored(static_cast<int>(file.IdleTime))));
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    _JoystickSetting r;
    r.bMonopoly = in.ConsumeIntegral<int>();
    r.Select = in.ConsumeIntegral<int>();
    r.VideoOut = in.ConsumeIntegral<int>();
    r.WithZOKB = in.ConsumeIntegral<int>();
    r.IdleTime = in.ConsumeIntegral<unsigned>();

    const int select = store::CorrectedSelect(r.Select);
    FUZZ_CHECK(select >= 1 && select <= store::kTargetCount);
    FUZZ_CHECK(select == r.Select || select == store::kDefaultSelect);
    const int outputs = store::OutputCount(select);
    FUZZ_CHECK(outputs == 2 || outputs == 5 || outputs == 8);
    FUZZ_CHECK((store::OutputCount(r.Select) == 0) == (r.Select != select));
    const int out = store::CorrectedVideoOut(r.VideoOut, select);
    FUZZ_CHECK(out < outputs && (out == r.VideoOut || out == 0));
    const unsigned idle = store::CorrectedIdleTime(r.IdleTime);
    FUZZ_CHECK(idle >= store::kMinIdleTime && idle <= store::kMaxIdleTime);
    FUZZ_CHECK(idle == r.IdleTime || r.IdleTime < store::kMinIdleTime || r.IdleTime > store::kMaxIdleTime);

    _JoystickSetting saved = r;
    store::NormaliseForSave(saved);
    FUZZ_CHECK(saved.bMonopoly == r.bMonopoly);
    if (r.bMonopoly == 0) {
        FUZZ_CHECK(saved.Select == store::kDefaultSelect && saved.VideoOut == 0 &&
                   saved.WithZOKB == store::kDefaultWithZOKB && saved.IdleTime == store::kDefaultIdleTime);
    } else {
        FUZZ_CHECK(saved.Select == r.Select && saved.VideoOut == r.VideoOut && saved.WithZOKB == r.WithZOKB);
        FUZZ_CHECK(saved.IdleTime == (r.WithZOKB != 0 ? store::kDefaultIdleTime : r.IdleTime));
    }
    _JoystickSetting again = saved;
    store::NormaliseForSave(again);
    FUZZ_CHECK(Same(again, saved));

    // What the store reads from a file holding `r`; saving and reading that changes nothing.
    const _JoystickSetting read = ReadAsStored(r);
    _JoystickSetting resaved = read;
    store::NormaliseForSave(resaved);
    FUZZ_CHECK(Same(resaved, read));
    FUZZ_CHECK(Same(ReadAsStored(resaved), read));
    return 0;
}
