// The private-profile file of the device and function-key settings. Always the bare name, so
// that the platform's profile functions resolve it (the Windows directory).
#pragma once

namespace store {

constexpr char kProfileFile[] = "RukFKey.ini";

}  // namespace store
