# cmake -DSOURCE=<tree> -DOUT=<header> [-DCOMMIT=<commit>] -P build_id.cmake: writes the
# header that the version resources of the DLL and the host program include (and the host
# program's --version), naming the commit the tree was built from:
#   ZO_BUILD_COMMIT        the commit, 12 hex digits, or "unknown" outside a git checkout
#   ZO_BUILD_DIRTY         1 when tracked files differ from that commit, else 0
#   ZO_BUILD_ID            "<commit>" or "<commit>-dirty": the version resources' FileVersion
#                          and ProductVersion read "<version>.0 (<build id>)"
# Run at every build; the header is rewritten only when it changes, so that a build of the same
# tree rebuilds nothing. A tree without git history (a source archive) can name its commit with
# -DZO_BUILD_COMMIT=<commit> at configure time (passed here as COMMIT).
include(${CMAKE_CURRENT_LIST_DIR}/write_if_changed.cmake)
set(commit "")
set(dirty 0)
find_program(GIT git)
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE} rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE commit ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(rc EQUAL 0 AND commit MATCHES "^[0-9a-f]+$")
    # Untracked files (the build folder among them) do not count; a changed tracked file does.
    execute_process(COMMAND ${GIT} -C ${SOURCE} status --porcelain --untracked-files=no
                    OUTPUT_VARIABLE changes ERROR_QUIET RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR NOT changes STREQUAL "")
      set(dirty 1)
    endif()
  else()
    set(commit "")
  endif()
endif()
if(commit STREQUAL "")
  if(DEFINED COMMIT AND NOT COMMIT STREQUAL "")
    set(commit "${COMMIT}")
  else()
    set(commit unknown)
  endif()
endif()
set(id "${commit}")
if(dirty)
  string(APPEND id "-dirty")
endif()
set(text "// Written by cmake/build_id.cmake.
#define ZO_BUILD_COMMIT \"${commit}\"
#define ZO_BUILD_DIRTY ${dirty}
#define ZO_BUILD_ID \"${id}\"
")
zo_write_if_changed(${OUT} "${text}")
