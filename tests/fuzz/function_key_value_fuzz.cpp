// store::SplitFunctionKeyValue against a split at every comma whose first three fields are read
// by the reference reader; text after a third comma must change nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_text.h"
#include "store/function_key_value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string raw(reinterpret_cast<const char*>(data), size);
    const std::string text(raw.c_str());  // the value as the profile functions hand it over

    const store::FunctionKeyValue v = store::SplitFunctionKeyValue(fuzz::Exact(text).get());
    size_t start = 0;
    for (int n = 0; n < 3; ++n) {
        const size_t comma = start == std::string::npos ? start : text.find(',', start);
        const std::string field =
            start == std::string::npos
                ? std::string()
                : text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        FUZZ_CHECK(v.number[n] == fuzz::ReferenceInt(field));
        start = comma == std::string::npos ? comma : comma + 1;
    }
    return 0;
}
