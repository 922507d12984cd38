// How the module reads every number it gets, from a file or from the host. It reads as atoi
// does: leading blanks, one sign, then decimal digits up to the first other character, and 0 when
// there are no digits. One difference: a value beyond the int range stops at INT_MIN or INT_MAX.
// atoi may wrap there or do anything, depending on the C runtime.
#pragma once
#include <cstddef>

namespace base {

// The blanks a number may begin with: space, tab, line feed, vertical tab, form feed, return.
inline bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The integer that `text` begins with; a null text reads as 0.
int ReadInt(const char* text);
// The same within the first `length` characters of `text`.
int ReadInt(const char* text, std::size_t length);

}  // namespace base
