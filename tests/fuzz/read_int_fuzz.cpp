// base::ReadInt against the C library's strtoll clamped to int, on the whole input as text (with
// and without a length limit), and base::Decimal against "%lld" and back through ReadInt.
#include <fuzzer/FuzzedDataProvider.h>

#include "base/number.h"
#include "base/text.h"
#include "fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const long long value = in.ConsumeIntegral<long long>();
    const std::string text = in.ConsumeRemainingBytesAsString();

    // Unterminated: only `length` bytes may be read.
    for (size_t length : {text.size(), text.size() / 2}) {
        std::unique_ptr<char[]> bare(new char[length ? length : 1]);
        ::memcpy(bare.get(), text.data(), length);
        FUZZ_CHECK(base::ReadInt(bare.get(), length) == fuzz::ReferenceInt(text.substr(0, length)));
    }
    FUZZ_CHECK(base::ReadInt(fuzz::Exact(text).get()) == fuzz::ReferenceInt(text));

    char expected[32];
    ::snprintf(expected, sizeof expected, "%lld", value);
    const base::Decimal decimal(value);
    FUZZ_CHECK(::strcmp(decimal.c_str(), expected) == 0);
    const int clamped = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
    FUZZ_CHECK(base::ReadInt(decimal.c_str()) == clamped);

    base::Text appended;
    FUZZ_CHECK(appended.Assign(text.c_str()) && appended.AppendInt(value));
    FUZZ_CHECK(std::string(appended.c_str()) == std::string(text.c_str()) + expected);
    return 0;
}
