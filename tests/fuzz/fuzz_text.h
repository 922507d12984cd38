// Helpers shared by the fuzz targets: references the module's readers are checked against, and
// copies of fuzz text in buffers of exactly their size, so that reading one byte too far trips
// the address sanitizer.
#pragma once
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>

namespace fuzz {

// What a saturating atoi gives, from the C library's own reader.
inline int ReferenceInt(const std::string& text) {
    const long long v = ::strtoll(text.c_str(), nullptr, 10);
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

// A zero-terminated copy with no byte to spare.
inline std::unique_ptr<char[]> Exact(const std::string& text) {
    std::unique_ptr<char[]> copy(new char[text.size() + 1]);
    ::memcpy(copy.get(), text.c_str(), text.size() + 1);
    return copy;
}

#define FUZZ_CHECK(condition)                                                               \
    do {                                                                                    \
        if (!(condition)) {                                                                 \
            ::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            ::abort();                                                                      \
        }                                                                                   \
    } while (0)

}  // namespace fuzz
