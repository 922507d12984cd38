// RukFKey.ini as the host leaves it: device 2's section between two of the host's own, so that a
// save that loses or mixes up a section shows.
#pragma once
#include <string>

namespace zt {

// Device 2 as a dedicated monitor of the TV quad on output 4, with `withZokb` and `idleTime`.
inline std::string HostFile(int withZokb, int idleTime) {
    return "[Host]\r\nName=Zentrale\r\n[ZoJoystick2]\r\nbMonopoly=1\r\nSelect=3\r\nWithZOKB=" +
           std::to_string(withZokb) + "\r\nVideoOut=4\r\nIdleTime=" + std::to_string(idleTime) +
           "\r\n[ZoFunctionKey]\r\nZO_F1=3,4,5\r\n";
}

// The same after the operator chose the RO-ZO keyboard for device 2 and pressed OK.
inline std::string HostFileWithKeyboard() { return HostFile(1, 60); }

}  // namespace zt
