# Two clean clones of the commit the tree is at, in folders of different names and depths, each
# built by itself: the DLL, its PDB, its DWARF file and the release archive are the same, byte for
# byte. Only what the archive needs is built, for the architecture of the toolchain file.
#   -DSOURCE=<tree> -DWORK=<scratch> -DJOBS=<n> -DTOOLCHAIN=<cmake/mingw-*.cmake> -DARCH=<x86|x64>
find_program(GIT git)
if(NOT GIT)
  message("not a git checkout: nothing to clone")
  return()
endif()
execute_process(COMMAND ${GIT} -C ${SOURCE} rev-parse HEAD OUTPUT_VARIABLE commit
                ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message("not a git checkout: nothing to clone")
  return()
endif()
file(REMOVE_RECURSE ${WORK})
set(trees ${WORK}/one/src ${WORK}/second/deeper/checkout)
set(targets "ZOVazaRid_UI zovazarid-host ZOVazaRid_UI_def ZOVazaRid_UI_msvc_lib zo_examples")
foreach(tree IN LISTS trees)
  execute_process(COMMAND ${GIT} clone -q --no-checkout ${SOURCE} ${tree} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(rc EQUAL 0)
    execute_process(COMMAND ${GIT} -C ${tree} checkout -q ${commit} RESULT_VARIABLE rc ERROR_VARIABLE err)
  endif()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cloning ${SOURCE} at ${commit} failed: ${err}")
  endif()
  # Configure, build and package, in one script per tree, so that the two run side by side.
  file(WRITE ${tree}.sh "cd '${tree}' || exit 1
{ '${CMAKE_COMMAND}' -S . -B build -DBUILD_TESTING=OFF -DCMAKE_TOOLCHAIN_FILE='${tree}/cmake/${TOOLCHAIN}' &&
  '${CMAKE_COMMAND}' --build build --parallel ${JOBS} --target ${targets} &&
  '${CMAKE_COMMAND}' -DBUILD='${tree}/build' -DNAME=release -DARCH=${ARCH} -DOUT='${tree}/build' \\
                    -DSOURCE='${tree}' \\
                    -P cmake/package.cmake
} >log 2>&1 || { echo 'the build in ${tree} failed:' >&2; tail -40 log >&2; exit 1; }
")
endforeach()
# The clones' own environment: no signing, no time stamp from outside.
unset(ENV{ZO_SIGN_CERT})
unset(ENV{ZO_SIGN_KEY})
unset(ENV{SOURCE_DATE_EPOCH})
list(GET trees 0 one)
list(GET trees 1 two)
execute_process(COMMAND sh ${one}.sh COMMAND sh ${two}.sh RESULTS_VARIABLE results OUTPUT_VARIABLE out ERROR_VARIABLE out)
foreach(rc IN LISTS results)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${out}")
  endif()
endforeach()
set(differ "")
foreach(file bin/ZOVazaRid_UI.dll bin/ZOVazaRid_UI.pdb bin/ZOVazaRid_UI.dll.debug bin/zovazarid-host.exe release.zip)
  if(NOT EXISTS ${one}/build/${file} OR NOT EXISTS ${two}/build/${file})
    message(FATAL_ERROR "${file} was not built")
  endif()
  file(SHA256 ${one}/build/${file} a)
  file(SHA256 ${two}/build/${file} b)
  if(NOT a STREQUAL b)
    execute_process(COMMAND cmp ${one}/build/${file} ${two}/build/${file} OUTPUT_VARIABLE where)
    list(APPEND differ "${file}: ${where}")
  endif()
endforeach()
if(differ)
  list(JOIN differ "\n" text)
  message(FATAL_ERROR "two builds of ${commit} differ:\n${text}")
endif()
file(SHA256 ${one}/build/bin/ZOVazaRid_UI.dll dll)
file(REMOVE_RECURSE ${WORK})
message("two ${ARCH} builds of ${commit} in different folders: the same bytes (ZOVazaRid_UI.dll ${dll})")
