# Release: the shipped DLL is stripped and its symbols go beside it, one file per toolchain:
#   ZOVazaRid_UI.pdb        CodeView, for the Microsoft debuggers and winedbg: the DLL's debug
#                           directory names it by file name alone, so it is found beside the DLL
#                           (or on a symbol path) wherever the vendor keeps it.
#   ZOVazaRid_UI.dll.debug  DWARF, for gdb and addr2line: the DLL's .gnu_debuglink names it. It is
#                           the DLL as linked, before stripping (objcopy --only-keep-debug cannot
#                           copy a debug directory that lies in the read-only data).
# Source paths in both are relative to the source tree (src/bridge/...), never this machine's.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  if(NOT CMAKE_OBJCOPY OR NOT CMAKE_STRIP)
    message(FATAL_ERROR "objcopy and strip of the cross toolchain are needed for the symbols file")
  endif()
  set(ZO_PDB_FILE ZOVazaRid_UI.pdb)
  set(ZO_DEBUG_FILE ZOVazaRid_UI.dll.debug)
  # Frame pointers, so that a stack walks through the module's frames even without its symbols
  # (a debugger that has only the DLL, a report from a customer's site).
  target_compile_options(zo_module PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-g -gcodeview -gdwarf-4 -fno-omit-frame-pointer
    -fdebug-prefix-map=${CMAKE_SOURCE_DIR}/= -ffile-compilation-dir=.>)
  # lld would make the relative source paths absolute against the build folder; "." keeps them
  # relative to the source tree.
  target_link_options(ZOVazaRid_UI PRIVATE -Wl,--pdb=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${ZO_PDB_FILE}
    -Wl,--Xlink=-pdbaltpath:${ZO_PDB_FILE} -Wl,--Xlink=-pdbsourcepath:.)
  # The stripped DLL keeps the linker's time stamp (cmake/strip_dll.cmake).
  add_custom_command(TARGET ZOVazaRid_UI POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DDLL=$<TARGET_FILE:ZOVazaRid_UI> -DDEBUG_FILE=$<TARGET_FILE_DIR:ZOVazaRid_UI>/${ZO_DEBUG_FILE}
            -DSTRIP=${CMAKE_STRIP} -DOBJCOPY=${CMAKE_OBJCOPY} -DOBJDUMP=${ZO_TRIPLE}-objdump
            -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/strip_dll.cmake
    WORKING_DIRECTORY $<TARGET_FILE_DIR:ZOVazaRid_UI>
    BYPRODUCTS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${ZO_DEBUG_FILE} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${ZO_PDB_FILE}
    COMMENT "ZOVazaRid_UI.dll stripped, symbols in ${ZO_PDB_FILE} and ${ZO_DEBUG_FILE}"
    VERBATIM)
endif()
