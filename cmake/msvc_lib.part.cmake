# The import library for hosts built with the Microsoft C++ ABI: made from the same .def file that
# gives the DLL its decorated exports, so the two cannot drift apart. It lives in a folder of its
# own, lib/msvc/: beside the GNU import library, a GNU link with -static would take it for
# -lZOVazaRid_UI and fail on the decorated names.
# The SDK's ZOVazaRid_UI.def lists every export of the DLL as built, for the vendor's own tools.
find_program(ZO_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14 llvm-dlltool-15 llvm-dlltool-16)
# The DLL's .def file names both ABIs' exports; the library takes its Microsoft names.
set(ZO_DLL_DEF ${CMAKE_CURRENT_SOURCE_DIR}/src/bridge/msvc_abi.def)
set(ZO_MSVC_DEF ${CMAKE_BINARY_DIR}/ZOVazaRid_UI_msvc.def)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZO_DLL_DEF})
file(STRINGS ${ZO_DLL_DEF} zo_def_lines REGEX "^(LIBRARY |EXPORTS|[ \t]+[?])")
list(JOIN zo_def_lines "\n" zo_def_text)
set(zo_old_text "")
if(EXISTS ${ZO_MSVC_DEF})
  file(READ ${ZO_MSVC_DEF} zo_old_text)
endif()
if(NOT zo_old_text STREQUAL "${zo_def_text}\n")
  file(WRITE ${ZO_MSVC_DEF} "${zo_def_text}\n")
endif()
set(ZO_MSVC_LIB ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/msvc/ZOVazaRid_UI.lib)
set(ZO_EXPORTS_DEF ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/ZOVazaRid_UI.def)
if(ZO_LLVM_DLLTOOL AND EXISTS ${ZO_MSVC_DEF})
  add_custom_command(OUTPUT ${ZO_MSVC_LIB}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/msvc
    COMMAND ${ZO_LLVM_DLLTOOL} -m i386 -D ZOVazaRid_UI.dll -d ${ZO_MSVC_DEF} -l ${ZO_MSVC_LIB}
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
