// A function key's value text: up to three comma-separated integers, one per row of the set.
#pragma once

namespace store {

struct FunctionKeyValue {
    int number[3];
};

// Field n is the text after the n-th comma up to the next one; text after a third comma is
// ignored. Each field reads as base::ReadInt reads it (leading blanks and a sign allowed,
// saturating); a missing, empty or non-numeric field gives 0.
FunctionKeyValue SplitFunctionKeyValue(const char* text);

}  // namespace store
