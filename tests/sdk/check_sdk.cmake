# Installs the SDK into a scratch folder, builds a mingw host from it with find_package and by hand
# (with and without -static), and runs the host under Wine; a host of the other architecture is
# refused by the package with a message that says so.
#   -DBUILD=<this build> -DSOURCE=<repo> -DWORK=<scratch> -DWINE_RUN=... -DGXX=<mingw g++>
#   -DARCH=<x86|x64> -DTRIPLE=<the mingw triple> -DTOOLCHAIN=<this build's toolchain file>
#   -DOTHER_TOOLCHAIN=<the other architecture's toolchain file>
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${out}\nfailed (${rc}): ${ARGN}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
set(sdk ${WORK}/sdk)
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${sdk})
foreach(f bin/${ARCH}/ZOVazaRid_UI.dll bin/${ARCH}/ZOVazaRid_UI.pdb bin/${ARCH}/ZOVazaRid_UI.dll.debug
          bin/${ARCH}/zovazarid-host.exe lib/${ARCH}/libZOVazaRid_UI.dll.a lib/${ARCH}/msvc/ZOVazaRid_UI.lib
          lib/${ARCH}/ZOVazaRid_UI.def include/ZOVazaRid_UI.h lib/cmake/ZOVazaRid_UI/ZOVazaRid_UIConfig.cmake
          docs/integration.md LICENSE CHANGELOG.md examples/mingw-host/run.sh examples/msvc-host/run.sh)
  if(NOT EXISTS ${sdk}/${f})
    message(FATAL_ERROR "the SDK lacks ${f}")
  endif()
endforeach()

# The DLL names its symbols file, which holds the symbols that the DLL no longer has.
run(${TRIPLE}-objdump -h ${sdk}/bin/${ARCH}/ZOVazaRid_UI.dll)
if(NOT out MATCHES "\\.gnu_debuglink" OR out MATCHES "\\.debug_info")
  message(FATAL_ERROR "the DLL is not stripped with a debug link:\n${out}")
endif()
run(${TRIPLE}-objcopy --dump-section .gnu_debuglink=${WORK}/debuglink ${sdk}/bin/${ARCH}/ZOVazaRid_UI.dll
    ${WORK}/scratch.dll)
file(STRINGS ${WORK}/debuglink link LIMIT_COUNT 1)
if(NOT link MATCHES "^ZOVazaRid_UI.dll.debug")
  message(FATAL_ERROR "the debug link names '${link}'")
endif()
run(${TRIPLE}-objdump --dwarf=info ${sdk}/bin/${ARCH}/ZOVazaRid_UI.dll.debug)
if(NOT out MATCHES "DW_AT_name[^\n]*: ZoUI_Joystick_DoModal\n")
  message(FATAL_ERROR "the symbols file lacks the module's debug information")
endif()

# The package names a target for each ABI, both pointing into the SDK's folders of the
# consumer's architecture (here the pointer size is said, as a project without languages has none).
file(WRITE ${WORK}/targets/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.20)
project(targets NONE)
find_package(ZOVazaRid_UI 1.1 REQUIRED)
get_target_property(gnu ZOVazaRid_UI::ZOVazaRid_UI IMPORTED_IMPLIB_RELEASE)
get_target_property(msvc ZOVazaRid_UI::ZOVazaRid_UI_msvc IMPORTED_IMPLIB)
get_target_property(dll ZOVazaRid_UI::ZOVazaRid_UI_msvc IMPORTED_LOCATION)
if(NOT gnu STREQUAL ZOVazaRid_UI_GNU_LIB OR NOT msvc STREQUAL ZOVazaRid_UI_MSVC_LIB OR NOT dll STREQUAL ZOVazaRid_UI_DLL)
  message(FATAL_ERROR "the variables do not name the targets' files: ${ZOVazaRid_UI_GNU_LIB} ${ZOVazaRid_UI_MSVC_LIB} ${ZOVazaRid_UI_DLL}")
endif()
foreach(f gnu msvc dll)
  if(NOT EXISTS "${${f}}")
    message(FATAL_ERROR "target file ${f}: '${${f}}'")
  endif()
endforeach()
message("targets: ${gnu} ${msvc} ${ZOVazaRid_UI_TARGET} ${ZOVazaRid_UI_ARCH}")
]=])
if(ARCH STREQUAL "x64")
  set(pointer 8)
else()
  set(pointer 4)
endif()
run(${CMAKE_COMMAND} -S ${WORK}/targets -B ${WORK}/targets/build -DCMAKE_PREFIX_PATH=${sdk}
    -DCMAKE_SIZEOF_VOID_P=${pointer})
if(NOT out MATCHES "targets: [^ ]*/lib/${ARCH}/libZOVazaRid_UI.dll.a [^ ]*/lib/${ARCH}/msvc/ZOVazaRid_UI.lib ZOVazaRid_UI::ZOVazaRid_UI ${ARCH}\n")
  message(FATAL_ERROR "package targets:\n${out}")
endif()

# The cross toolchain searches packages only below its own root, so the package folder is named.
run(${CMAKE_COMMAND} -S ${SOURCE}/tests/sdk/host -B ${WORK}/build
    -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_BUILD_TYPE=Release
    -DZOVazaRid_UI_DIR=${sdk}/lib/cmake/ZOVazaRid_UI)
run(${CMAKE_COMMAND} --build ${WORK}/build)
run(${WINE_RUN} ${WORK}/build/sdk_host.exe)
message("${out}")
if(NOT out MATCHES "sdk host: ok")
  message(FATAL_ERROR "the host did not report success")
endif()

# A host of the other architecture finds the package and is told that the SDK lacks its module.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/tests/sdk/host -B ${WORK}/other-build
                        -DCMAKE_TOOLCHAIN_FILE=${OTHER_TOOLCHAIN} -DZOVazaRid_UI_DIR=${sdk}/lib/cmake/ZOVazaRid_UI
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${out}")
if(rc EQUAL 0 OR NOT flat MATCHES "this project builds for x(86|64) \\(pointers of [48] bytes\\), but the SDK in [^ ]+ has no x(86|64) module \\(it has: ${ARCH}\\)")
  message(FATAL_ERROR "a host of the other architecture was not refused with the package's message:\n${out}")
endif()

# The exports list holds every name a host of either ABI links against.
file(READ ${sdk}/lib/${ARCH}/ZOVazaRid_UI.def def)
if(ARCH STREQUAL "x64")
  set(decorated "??0ZoJoystickSetting@@QEAA@XZ" "?ZoUI_Keyboard_ReadData@ZoKeyboardData@@IEAAXXZ")
else()
  set(decorated "??0ZoJoystickSetting@@QAE@XZ" "?ZoUI_Keyboard_ReadData@ZoKeyboardData@@IAEXXZ")
endif()
foreach(name ${decorated} _ZN17ZoJoystickSetting21ZoUI_Joystick_DoModalEP6HWND__ _ZN14ZoKeyboardDataC1Ev)
  string(FIND "${def}" "\n    ${name}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "ZOVazaRid_UI.def lacks ${name}:\n${def}")
  endif()
endforeach()

# A host compiled with NO_STRICT, where HWND is void*, links against both import libraries: the
# members that take a window handle are exported under that mangling too.
file(WRITE ${WORK}/no-strict/host.cpp [=[
#define NO_STRICT
#include <windows.h>
#include <stdio.h>
#include "ZOVazaRid_UI.h"
int main() {
    ZoVazaRidUI ui;
    int (ZoJoystickSetting::*modal)(HWND) = &ZoJoystickSetting::ZoUI_Joystick_DoModal;
    // No callback set: refused before anything is shown.
    int refused = ui.ZoUI_Dialog("UI_DLG_VAZARID", (HWND)0, 0, 0);
    printf("no-strict host: %s\n", refused == 0 && modal != 0 ? "ok" : "wrong");
    return 0;
}
]=])
run(${GXX} -O2 -static -I${sdk}/include ${WORK}/no-strict/host.cpp ${sdk}/lib/${ARCH}/libZOVazaRid_UI.dll.a
    -o ${WORK}/no-strict/host.exe)
file(COPY ${sdk}/bin/${ARCH}/ZOVazaRid_UI.dll DESTINATION ${WORK}/no-strict)
run(${WINE_RUN} ${WORK}/no-strict/host.exe)
if(NOT out MATCHES "no-strict host: ok")
  message(FATAL_ERROR "the NO_STRICT host did not report success:\n${out}")
endif()
string(REGEX REPLACE "g\\+\\+(-posix|-win32)?$" "nm" nm "${GXX}")
run(${nm} ${sdk}/lib/${ARCH}/msvc/ZOVazaRid_UI.lib)
if(ARCH STREQUAL "x64")
  set(loose "?ZoUI_Dialog@ZoVazaRidUI@@QEAAHPEBDPEAXHPEAPEAD@Z" "?ZoUI_Joystick_DoModal@ZoJoystickSetting@@QEAAHPEAX@Z")
else()
  set(loose "?ZoUI_Dialog@ZoVazaRidUI@@QAEHPBDPAXHPAPAD@Z" "?ZoUI_Joystick_DoModal@ZoJoystickSetting@@QAEHPAX@Z")
endif()
foreach(name ${loose})
  string(FIND "${out}" "${name}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the Microsoft-ABI import library lacks the NO_STRICT name ${name}")
  endif()
endforeach()

# By hand, as the guide links: the GNU import library by its path, with -static and without.
file(MAKE_DIRECTORY ${WORK}/by-hand)
run(${GXX} -O2 -static -I${sdk}/include ${SOURCE}/tests/sdk/host/host.cpp ${sdk}/lib/${ARCH}/libZOVazaRid_UI.dll.a
    -o ${WORK}/by-hand/host.exe)
run(${GXX} -O2 -I${sdk}/include ${SOURCE}/tests/sdk/host/host.cpp -L${sdk}/lib/${ARCH} -lZOVazaRid_UI
    -o ${WORK}/by-hand/host-dynamic.exe)
# -static with -l finds no import library at all rather than the Microsoft-ABI one.
execute_process(COMMAND ${GXX} -O2 -static -I${sdk}/include ${SOURCE}/tests/sdk/host/host.cpp -L${sdk}/lib/${ARCH}
                        -lZOVazaRid_UI -o ${WORK}/by-hand/wrong.exe
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(out MATCHES "undefined reference to `_imp__")
  message(FATAL_ERROR "a static link took the Microsoft-ABI import library:\n${out}")
endif()
file(COPY ${sdk}/bin/${ARCH}/ZOVazaRid_UI.dll DESTINATION ${WORK}/by-hand)
run(${WINE_RUN} ${WORK}/by-hand/host.exe)
if(NOT out MATCHES "sdk host: ok")
  message(FATAL_ERROR "the host linked by hand did not report success:\n${out}")
endif()
