# The release archive as the package target makes it: the SDK of the build's architecture under
# one folder named after the version (the same for both architectures), in an archive named after
# both, and a checksum file that sha256sum -c accepts.  -DBUILD=<this build> -DWORK=<scratch>
#   -DVERSION=<version> -DARCH=<x86|x64> -DSOURCE=<source tree>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -DBUILD=${BUILD} -DNAME=ZOVazaRid_UI-${VERSION}-${ARCH}
                        -DFOLDER=ZOVazaRid_UI-${VERSION} -DARCH=${ARCH} -DOUT=${WORK}
                        -DSOURCE=${SOURCE} -P ${SOURCE}/cmake/package.cmake
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the package step failed:\n${out}")
endif()
set(folder ZOVazaRid_UI-${VERSION})
set(name ${folder}-${ARCH})
foreach(f ${name}.zip ${name}.zip.sha256)
  if(NOT EXISTS ${WORK}/${f})
    message(FATAL_ERROR "the package lacks ${f}:\n${out}")
  endif()
endforeach()
execute_process(COMMAND sha256sum -c ${name}.zip.sha256 WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "${name}.zip: OK")
  message(FATAL_ERROR "sha256sum -c does not accept the checksum file:\n${out}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${WORK}/${name}.zip OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the archive cannot be listed")
endif()
foreach(f bin/${ARCH}/ZOVazaRid_UI.dll bin/${ARCH}/ZOVazaRid_UI.pdb bin/${ARCH}/ZOVazaRid_UI.dll.debug
          bin/${ARCH}/zovazarid-host.exe include/ZOVazaRid_UI.h lib/${ARCH}/libZOVazaRid_UI.dll.a
          lib/${ARCH}/msvc/ZOVazaRid_UI.lib lib/${ARCH}/ZOVazaRid_UI.def
          lib/cmake/ZOVazaRid_UI/ZOVazaRid_UIConfig.cmake lib/cmake/ZOVazaRid_UI/ZOVazaRid_UITargets-${ARCH}.cmake
          docs/integration.md examples/mingw-host/run.sh examples/msvc-host/run.sh examples/host-program/run.sh
          LICENSE THIRD-PARTY-NOTICES CHANGELOG.md REDISTRIBUTION.md)
  string(FIND "${listing}" "${folder}/${f}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "the archive lacks ${f}:\n${listing}")
  endif()
endforeach()
# What the archive holds is the SDK and nothing of the build besides, nor anything of the other
# architecture's folders.
if(ARCH STREQUAL "x64")
  set(other x86)
else()
  set(other x64)
endif()
if(listing MATCHES "(gtest|_test\\.exe|wineprefix|CMakeFiles|/bin/${other}/|/lib/${other}/)")
  message(FATAL_ERROR "the archive holds build files: ${CMAKE_MATCH_1}")
endif()
message("${name}.zip: complete, checksum accepted")
