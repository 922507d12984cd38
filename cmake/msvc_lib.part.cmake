# The import library for hosts built with the Microsoft C++ ABI: made from the same .def file that
# gives the DLL its decorated exports, so the two cannot drift apart.
find_program(ZO_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14 llvm-dlltool-15 llvm-dlltool-16)
set(ZO_MSVC_DEF ${CMAKE_CURRENT_SOURCE_DIR}/src/bridge/msvc_abi.def)
set(ZO_MSVC_LIB ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/ZOVazaRid_UI.lib)
if(ZO_LLVM_DLLTOOL AND EXISTS ${ZO_MSVC_DEF})
  add_custom_command(OUTPUT ${ZO_MSVC_LIB}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}
    COMMAND ${ZO_LLVM_DLLTOOL} -m i386 -D ZOVazaRid_UI.dll -d ${ZO_MSVC_DEF} -l ${ZO_MSVC_LIB}
    DEPENDS ${ZO_MSVC_DEF}
    COMMENT "MSVC import library ZOVazaRid_UI.lib"
    VERBATIM)
  add_custom_target(ZOVazaRid_UI_msvc_lib ALL DEPENDS ${ZO_MSVC_LIB})
  add_dependencies(ZOVazaRid_UI_msvc_lib ZOVazaRid_UI)
else()
  message(WARNING "llvm-dlltool not found: no ZOVazaRid_UI.lib for MSVC hosts (install Debian's llvm)")
endif()
