# Compiles the public header as the hosts' compilers do: C++98 and C++17, GNU and Microsoft C++ ABI,
# with <windows.h> before it, without it, and after it, warnings as errors. Each mode also proves
# that a copy of an object that cannot be copied is refused, and that a derived class reaches the
# protected members.  -DINCLUDE=<include dir> -DGXX=<mingw g++> -DCLANGXX=<clang++>
# -DMSVC_TARGET=<the build's Microsoft-ABI triple> -DWORK=<scratch>
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/use.cpp [=[
#ifdef WINDOWS_FIRST
#include <windows.h>
#endif
#include "ZOVazaRid_UI.h"
#include "ZOVazaRid_UI.h"
#ifdef WINDOWS_AFTER
#include <windows.h>
#endif

class Devices : public ZoJoystickSetting {
public:
    void Reload() { ZoUI_Joystick_ReadData_All(); }
};
class Keys : public ZoKeyboardData {
public:
    void Reload() { ZoUI_Keyboard_ReadData(); }
};

static void __stdcall OnReply(const char*, int, char**) {}

int Use(HWND parent) {
    ZoVazaRidUI ui;
    ui.ZoUI_SetCallBack(OnReply);
    Devices devices;
    devices.Reload();
    Keys keys;
    keys.Reload();
    _JoystickSetting record;
    int present = 0;
    devices.ZoUI_Joystick_ReadData(0, &record, &present);
    const _FunctionKeySet* first = static_cast<const _FunctionKeySet*>(keys.m_FunctionKeySets.GetAt(0));
    return devices.ZoUI_Joystick_DoModal(parent) + devices.m_bPresent[0] + first->Value1[0] +
           keys.m_FunctionKeySets.GetSize() + ZOVAZARID_UI_VERSION;
}
]=])
file(WRITE ${WORK}/copy.cpp [=[
#include "ZOVazaRid_UI.h"
void Copy(const ZoKeyboardData& keys) { ZoKeyboardData copy(keys); (void)copy; }
]=])

set(gnu ${GXX} -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I${INCLUDE})
set(msvc ${CLANGXX} --target=${MSVC_TARGET} -fsyntax-only -Wall -Wextra -Werror -I${INCLUDE}
    -DZOVAZARID_UI_NO_WINDOWS_H)
# name | compiler | flags
set(modes
  "gnu c++98|gnu|-std=c++98"
  "gnu c++98, windows.h first|gnu|-std=c++98 -DWINDOWS_FIRST"
  "gnu c++98, windows.h after|gnu|-std=c++98 -DZOVAZARID_UI_NO_WINDOWS_H -DWINDOWS_AFTER"
  "gnu c++17|gnu|-std=c++17"
  "gnu c++17, windows.h first|gnu|-std=c++17 -DWINDOWS_FIRST"
  "gnu c++17, windows.h after|gnu|-std=c++17 -DZOVAZARID_UI_NO_WINDOWS_H -DWINDOWS_AFTER"
  "msvc c++98|msvc|-std=c++98"
  "msvc c++17|msvc|-std=c++17")
set(failed)
foreach(mode IN LISTS modes)
  string(REPLACE "|" ";" fields "${mode}")
  list(GET fields 0 name)
  list(GET fields 1 compiler)
  list(GET fields 2 flags)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(parts ${${compiler}} ${flags})
  execute_process(COMMAND ${parts} ${WORK}/use.cpp RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message("${name}: the header does not compile\n${out}")
    list(APPEND failed "${name}")
    continue()
  endif()
  execute_process(COMMAND ${parts} ${WORK}/copy.cpp RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0 OR NOT out MATCHES "private|deleted")
    message("${name}: a copy of ZoKeyboardData was not refused\n${out}")
    list(APPEND failed "${name}")
    continue()
  endif()
  message("${name}: ok")
endforeach()
if(failed)
  message(FATAL_ERROR "header modes failed: ${failed}")
endif()
