# cmake -DBUILD=<build> -DNAME=<archive name> -DFOLDER=<its top folder> -DARCH=<x86|x64>
#       -DOUT=<folder> [-DSOURCE=<tree>]
#       [-DSIGN_CERT=<pem> -DSIGN_KEY=<pem> [-DSIGN_PASSWORD_FILE=<file>] [-DSIGN_TIMESTAMP_URL=<url>]]
#       -P package.cmake
# The release archive: the SDK of one architecture as `cmake --install` lays it out, under one
# folder FOLDER (the same for both architectures), in OUT/NAME.zip, and OUT/NAME.zip.sha256 for
# `sha256sum -c`.
#
# The archive is reproducible: its entries in sorted order, each with the time of the commit the
# tree was built from (SOURCE_DATE_EPOCH where set, else the commit's time, else a fixed day) and
# no other attributes (zip -X), so that two builds of one commit give the same bytes.
#
# With a certificate and key (PEM), the DLL and the host program are signed with Authenticode
# (osslsigncode, SHA-256) before they go into the archive, time-stamped when a server is given;
# each of the four may also come from the environment variable of the same name with ZO_ in
# front (ZO_SIGN_CERT, ...). Unsigned is the default. Signing changes nothing but the
# signature: the signed DLL still matches its PDB.
foreach(var SIGN_CERT SIGN_KEY SIGN_PASSWORD_FILE SIGN_TIMESTAMP_URL)
  if((NOT DEFINED ${var} OR "${${var}}" STREQUAL "") AND DEFINED ENV{ZO_${var}})
    set(${var} "$ENV{ZO_${var}}")
  endif()
endforeach()
if(NOT DEFINED FOLDER)
  set(FOLDER ${NAME})
endif()
set(stage ${OUT}/${NAME}.stage)
file(REMOVE_RECURSE ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${stage}/${FOLDER}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "installing into the archive's folder failed:\n${err}")
endif()

if(NOT "${SIGN_CERT}" STREQUAL "" OR NOT "${SIGN_KEY}" STREQUAL "")
  if("${SIGN_CERT}" STREQUAL "" OR "${SIGN_KEY}" STREQUAL "")
    message(FATAL_ERROR "signing needs both ZO_SIGN_CERT and ZO_SIGN_KEY")
  endif()
  find_program(OSSLSIGNCODE osslsigncode)
  if(NOT OSSLSIGNCODE)
    message(FATAL_ERROR "signing needs osslsigncode (Debian package osslsigncode; scripts/lib/install.sh installs it)")
  endif()
  set(options -certs ${SIGN_CERT} -key ${SIGN_KEY} -h sha256 -n ZOVazaRid_UI)
  if(NOT "${SIGN_PASSWORD_FILE}" STREQUAL "")
    list(APPEND options -readpass ${SIGN_PASSWORD_FILE})
  endif()
  if(NOT "${SIGN_TIMESTAMP_URL}" STREQUAL "")
    list(APPEND options -ts ${SIGN_TIMESTAMP_URL})
  endif()
  foreach(file bin/${ARCH}/ZOVazaRid_UI.dll bin/${ARCH}/zovazarid-host.exe)
    set(path ${stage}/${FOLDER}/${file})
    file(REMOVE ${path}.signed)
    execute_process(COMMAND ${OSSLSIGNCODE} sign ${options} -in ${path} -out ${path}.signed
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "signing ${file} failed:\n${out}")
    endif()
    file(RENAME ${path}.signed ${path})
  endforeach()
  message(STATUS "signed bin/${ARCH}/ZOVazaRid_UI.dll and bin/${ARCH}/zovazarid-host.exe with ${SIGN_CERT}")
endif()

# The entries' time.
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "" AND DEFINED SOURCE)
  find_program(GIT git)
  if(GIT)
    execute_process(COMMAND ${GIT} -C ${SOURCE} log -1 --format=%ct OUTPUT_VARIABLE epoch
                    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
endif()
if(NOT epoch MATCHES "^[0-9]+$")
  set(epoch 1766620800)  # 2025-12-25
endif()
find_program(ZIP zip)
find_program(TOUCH touch)
if(NOT ZIP)
  message(FATAL_ERROR "the archive needs zip (Debian package zip; scripts/lib/install.sh installs it)")
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/${FOLDER}/*)
list(SORT entries)
foreach(entry IN LISTS entries)
  execute_process(COMMAND ${TOUCH} -h -d @${epoch} ${stage}/${entry} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
list(JOIN entries "\n" listing)
file(WRITE ${stage}.entries "${listing}\n")
file(MAKE_DIRECTORY ${OUT})
file(REMOVE ${OUT}/${NAME}.zip ${OUT}/${NAME}.zip.sha256)
# -X: no extra attributes (owner, access times); -D: no folder entries; TZ: the entries' DOS times
# are local times.
set(ENV{TZ} UTC)
execute_process(COMMAND ${ZIP} -X -D -q -9 ${OUT}/${NAME}.zip -@ INPUT_FILE ${stage}.entries
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zip failed:\n${out}")
endif()
file(SHA256 ${OUT}/${NAME}.zip hash)
file(WRITE ${OUT}/${NAME}.zip.sha256 "${hash}  ${NAME}.zip\n")
list(LENGTH entries count)
message(STATUS "${OUT}/${NAME}.zip: ${count} files, sha256 ${hash}")
