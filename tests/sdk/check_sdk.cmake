# Installs the SDK into a scratch folder, builds a mingw host from it with find_package and runs
# the host under Wine.  -DBUILD=<this build> -DSOURCE=<repo> -DWORK=<scratch> -DWINE_RUN=...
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
foreach(f bin/ZOVazaRid_UI.dll bin/zovazarid-host.exe lib/libZOVazaRid_UI.dll.a lib/ZOVazaRid_UI.lib include/ZOVazaRid_UI.h
          lib/cmake/ZOVazaRid_UI/ZOVazaRid_UIConfig.cmake docs/integration.md)
  if(NOT EXISTS ${sdk}/${f})
    message(FATAL_ERROR "the SDK lacks ${f}")
  endif()
endforeach()

# The cross toolchain searches packages only below its own root, so the package folder is named.
run(${CMAKE_COMMAND} -S ${SOURCE}/tests/sdk/host -B ${WORK}/build
    -DCMAKE_TOOLCHAIN_FILE=${SOURCE}/cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release
    -DZOVazaRid_UI_DIR=${sdk}/lib/cmake/ZOVazaRid_UI)
run(${CMAKE_COMMAND} --build ${WORK}/build)
run(${WINE_RUN} ${WORK}/build/sdk_host.exe)
message("${out}")
if(NOT out MATCHES "sdk host: ok")
  message(FATAL_ERROR "the host did not report success")
endif()
