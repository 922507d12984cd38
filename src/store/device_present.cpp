#include "store/device_present.h"

#include <windows.h>

#include <cstdio>

#include "ui/reg_key.h"

namespace store {

namespace {
const char kPortKey[] = "Software\\Devovivo & Ravuroro\\Devovivo & Ravuroro\\Settings";
}

int IsDevicePresent(int index) {
    ui::RegKey key(HKEY_CURRENT_USER, kPortKey, KEY_QUERY_VALUE);
    if (!key) return 0;
    char name[24];
    std::snprintf(name, sizeof name, "Port%d", index + 1);
    // Only the length matters: with a size of 0 the query reports the data's length (or leaves
    // 0 for a missing value) whatever it returns, and never writes into the buffer.
    BYTE data[6] = {};
    DWORD size = 0;
    ::RegQueryValueExA(key.get(), name, nullptr, nullptr, data, &size);
    return (size >= 3 && size <= 6) ? 1 : 0;
}

}  // namespace store
