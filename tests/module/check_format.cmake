# Fails when a C or C++ file of the tree is not laid out as .clang-format says, naming each such
# file and the command that lays it out. Layout differs between clang-format's major versions, so
# the check needs the one the tree was laid out with.
#   -DSOURCE=<tree> -DCLANG_FORMAT=<program> -DMAJOR=<version>
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version MATCHES "version ${MAJOR}\\.")
  message(FATAL_ERROR "the layout check needs clang-format ${MAJOR}; ${CLANG_FORMAT} says: ${version}")
endif()

set(files)
foreach(dir include res src tests tools)
  file(GLOB_RECURSE found RELATIVE ${SOURCE} ${SOURCE}/${dir}/*.c ${SOURCE}/${dir}/*.cpp ${SOURCE}/${dir}/*.h)
  list(APPEND files ${found})
endforeach()
list(SORT files)
list(LENGTH files count)
if(count LESS 100)
  message(FATAL_ERROR "the layout check found only ${count} files under ${SOURCE}")
endif()

set(unformatted)
foreach(file IN LISTS files)
  execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror --style=file ${file}
                  WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 0)
    list(APPEND unformatted ${file})
  endif()
endforeach()
if(unformatted)
  list(JOIN unformatted "\n  " shown)
  message(FATAL_ERROR "not laid out as .clang-format says (run clang-format -i on each):\n  ${shown}")
endif()
message(STATUS "${count} files laid out as .clang-format says")
