// The profile file that holds the device and function-key settings. It is always given as a bare
// name, so that the platform's profile functions find it (in the Windows directory).
#pragma once

namespace store {

constexpr char kProfileFile[] = "RukFKey.ini";

}  // namespace store
