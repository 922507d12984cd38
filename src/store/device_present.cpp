#include "store/device_present.h"

#include <windows.h>
#include <string.h>

#include "base/handle.h"
#include "base/text.h"

namespace store {

namespace {
const char kPortKey[] = "Software\\Devovivo & Ravuroro\\Devovivo & Ravuroro\\Settings";
}

int IsDevicePresent(int index) {
    HKEY opened = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kPortKey, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return 0;
    const base::UniqueKey key(opened);
    char name[24] = "Port";
    ::strcat(name, base::Decimal(index + 1).c_str());
    // Only the length matters. With a size of 0, the query never writes into the buffer and
    // reports the data's length, whatever it returns. A missing value leaves the size at 0.
    BYTE data[6] = {};
    DWORD size = 0;
    ::RegQueryValueExA(key.get(), name, nullptr, nullptr, data, &size);
    return (size >= 3 && size <= 6) ? 1 : 0;
}

}  // namespace store
