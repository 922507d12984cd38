// A function key's value text: up to three comma-separated integers, one per row of the set.
#pragma once

namespace store {

struct FunctionKeyValue {
    int number[3];
};

// Field n is the text after the n-th comma up to the next one; text after a third comma is
// ignored. Each field reads as the integer it begins with (leading blanks and a sign allowed);
// a missing, empty or non-numeric field gives 0.
FunctionKeyValue SplitFunctionKeyValue(const char* text);

// The integer that `text` begins within its first `length` characters, as atoi reads it, except
// that a value beyond the int range saturates instead of being undefined.
int LeadingInteger(const char* text, int length);

}  // namespace store
