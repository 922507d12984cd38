// A function key's value text: up to three integers separated by commas, one per row of the set.
#pragma once

namespace store {

struct FunctionKeyValue {
    int number[3];
};

// Field 0 is the text before the first comma, field 1 the text between the first and second
// comma, and field 2 the text after the second comma up to a third one. Text after a third comma
// is ignored. Each field is read by base::ReadInt (leading blanks and a sign allowed, out-of-range
// values saturate). A missing, empty or non-numeric field gives 0.
FunctionKeyValue SplitFunctionKeyValue(const char* text);

}  // namespace store
