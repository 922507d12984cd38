// The check after a save on any two files: it reads them without a step out of bounds, a file
// always holds itself when no device is saved, and a file with the present devices' sections
// appended, as the profile writer appends new ones, holds the save.
#include <fuzzer/FuzzedDataProvider.h>

#include <ctype.h>

#include <string>

#include "base/text.h"
#include "fuzz_text.h"
#include "store/device_keys.h"
#include "store/save_check.h"

namespace {

bool Mentions(const std::string& text, const char* name) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(::tolower(static_cast<unsigned char>(c)));
    return lower.find(name) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    int present[store::kDeviceCount] = {};
    _JoystickSetting records[store::kDeviceCount] = {};
    _JoystickSetting* pointers[store::kDeviceCount];
    const unsigned mask = in.ConsumeIntegral<uint8_t>();
    for (int i = 0; i < store::kDeviceCount; ++i) {
        present[i] = (mask >> i) & 1;
        records[i] = {in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>(),
                      in.ConsumeIntegral<int>(), in.ConsumeIntegral<unsigned>()};
        pointers[i] = &records[i];
    }
    const std::string before = in.ConsumeRandomLengthString(4096);
    const std::string after = in.ConsumeRemainingBytesAsString();
    auto text = [](const std::string& s, std::unique_ptr<char[]>& copy) {
        copy.reset(new char[s.size() ? s.size() : 1]);
        ::memcpy(copy.get(), s.data(), s.size());
        return store::FileText{copy.get(), s.size()};
    };
    std::unique_ptr<char[]> a, b;
    store::HoldsSave(text(before, a), text(after, b), pointers, present);

    const int none[store::kDeviceCount] = {};
    FUZZ_CHECK(store::HoldsSave(text(before, a), text(before, b), pointers, none));

    // Appended sections are what the writer makes of a file without them.
    const bool wide = before.size() >= 2 && (static_cast<unsigned char>(before[0]) == 0xFF ||
                                             static_cast<unsigned char>(before[0]) == 0xFE);
    if (!wide && !Mentions(before, "zojoystick")) {
        std::string saved = before + "\r\n";
        for (int i = 0; i < store::kDeviceCount; ++i) {
            if (!present[i]) continue;
            saved += std::string("[") + store::SectionName(i).text + "]\r\n";
            store::SavedKey keys[store::kSavedKeyCount];
            store::SavedKeys(records[i], keys);
            for (const store::SavedKey& k : keys) saved += std::string(k.name) + "=" + base::Decimal(k.value).c_str() + "\r\n";
        }
        FUZZ_CHECK(store::HoldsSave(text(before, a), text(saved, b), pointers, present));
    }
    return 0;
}
