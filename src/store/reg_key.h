// An open registry key, closed by its owner.
#pragma once
#include <windows.h>

#include "base/handle.h"

namespace store {

struct RegKeyTraits {
    using Handle = HKEY;
    static Handle None() { return nullptr; }
    static void Close(Handle h) { ::RegCloseKey(h); }
};

using UniqueKey = base::UniqueHandle<RegKeyTraits>;

}  // namespace store
