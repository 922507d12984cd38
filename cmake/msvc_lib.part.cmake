# The import library for hosts built with the Microsoft C++ ABI: made from the Microsoft names of
# the .def file that gives the DLL its exports (both generated in CMakeLists.txt), so the two
# cannot drift apart. It lives in a folder of its own, lib/msvc/: beside the GNU import library, a
# GNU link with -static would take it for -lZOVazaRid_UI and fail on the decorated names.
# The SDK's ZOVazaRid_UI.def lists every export of the DLL as built, for the vendor's own tools.
find_program(ZO_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14 llvm-dlltool-15 llvm-dlltool-16)
set(ZO_MSVC_LIB ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/msvc/ZOVazaRid_UI.lib)
set(ZO_EXPORTS_DEF ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/ZOVazaRid_UI.def)
if(ZO_LLVM_DLLTOOL)
  add_custom_command(OUTPUT ${ZO_MSVC_LIB}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/msvc
    COMMAND ${ZO_LLVM_DLLTOOL} -m ${ZO_DLLTOOL_MACHINE} -D ZOVazaRid_UI.dll -d ${ZO_MSVC_DEF} -l ${ZO_MSVC_LIB}
    DEPENDS ${ZO_MSVC_DEF}
    COMMENT "MSVC import library ZOVazaRid_UI.lib"
    VERBATIM)
  add_custom_target(ZOVazaRid_UI_msvc_lib ALL DEPENDS ${ZO_MSVC_LIB})
  add_dependencies(ZOVazaRid_UI_msvc_lib ZOVazaRid_UI)
else()
  message(WARNING "llvm-dlltool not found: no ZOVazaRid_UI.lib for MSVC hosts (install Debian's llvm)")
endif()

add_custom_command(OUTPUT ${ZO_EXPORTS_DEF}
  COMMAND ${CMAKE_COMMAND} -DDLL=$<TARGET_FILE:ZOVazaRid_UI> -DOBJDUMP=${ZO_TRIPLE}-objdump
          -DOUT=${ZO_EXPORTS_DEF} -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/exports_def.cmake
  DEPENDS ZOVazaRid_UI ${CMAKE_CURRENT_SOURCE_DIR}/cmake/exports_def.cmake
  COMMENT "ZOVazaRid_UI.def from the DLL's exports"
  VERBATIM)
add_custom_target(ZOVazaRid_UI_def ALL DEPENDS ${ZO_EXPORTS_DEF})
