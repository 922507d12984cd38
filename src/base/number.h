// How the module reads every number it is given, from a file or from the host: as atoi does
// (leading blanks, one sign, decimal digits up to the first other character, 0 without digits),
// except that a value beyond the int range saturates at INT_MIN or INT_MAX instead of wrapping
// or being undefined, whatever C runtime the module runs on.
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
