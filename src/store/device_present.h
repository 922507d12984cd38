// Whether control device `index` (0..7) is connected. The length of its port value in the host's
// registry settings tells. The key is only read, never written.
#pragma once

namespace store {

// 1 when the value "Port<index+1>" exists with 3 to 6 bytes of data, otherwise 0.
int IsDevicePresent(int index);

}  // namespace store
