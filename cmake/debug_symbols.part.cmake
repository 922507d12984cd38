# Release: the shipped DLL is stripped, and its symbols (with the debug information) go to
# ZOVazaRid_UI.dll.debug beside it, for crash analysis. The DLL names that file in a
# .gnu_debuglink section (name and checksum), which is where a debugger looks for it.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  if(NOT CMAKE_OBJCOPY OR NOT CMAKE_STRIP)
    message(FATAL_ERROR "objcopy and strip of the cross toolchain are needed for the symbols file")
  endif()
  target_compile_options(zo_module PRIVATE -g)
  set(ZO_DEBUG_FILE ZOVazaRid_UI.dll.debug)
  add_custom_command(TARGET ZOVazaRid_UI POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE_NAME:ZOVazaRid_UI> ${ZO_DEBUG_FILE}
    COMMAND ${CMAKE_STRIP} --strip-all $<TARGET_FILE_NAME:ZOVazaRid_UI>
    COMMAND ${CMAKE_OBJCOPY} --add-gnu-debuglink=${ZO_DEBUG_FILE} $<TARGET_FILE_NAME:ZOVazaRid_UI>
    WORKING_DIRECTORY $<TARGET_FILE_DIR:ZOVazaRid_UI>
    BYPRODUCTS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${ZO_DEBUG_FILE}
    COMMENT "ZOVazaRid_UI.dll stripped, symbols in ${ZO_DEBUG_FILE}"
    VERBATIM)
endif()
