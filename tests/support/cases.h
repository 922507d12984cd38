// Cases of parameterised tests: a failing case prints its name instead of its bytes.
//   struct OpenCase { const char* name; ... };
//   ZT_CASE_NAMED(OpenCase)
#pragma once
#include <ostream>

#define ZT_CASE_NAMED(Case) \
    [[maybe_unused]] void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
