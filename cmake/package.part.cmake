# The release archive: `cmake --build build --target package` makes
# ZOVazaRid_UI-<version>-<arch>.zip (x86 or x64), the SDK of this build's architecture as the
# install rules lay it out, under the one folder ZOVazaRid_UI-<version> for both architectures: the
# two archives unpacked in one place are the SDK of both. ZOVazaRid_UI-<version>-<arch>.zip.sha256
# beside it is for `sha256sum -c`; signed when ZO_SIGN_CERT and ZO_SIGN_KEY name a certificate and
# key (cmake/package.cmake).
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/docs/THIRD-PARTY-NOTICES ${CMAKE_CURRENT_SOURCE_DIR}/docs/REDISTRIBUTION.md
        DESTINATION .)
set(ZO_PACKAGE_FOLDER ZOVazaRid_UI-${PROJECT_VERSION})
set(ZO_PACKAGE_NAME ${ZO_PACKAGE_FOLDER}-${ZO_ARCH})
set(ZO_SIGN_CERT "" CACHE FILEPATH "Authenticode certificate (PEM) that the package step signs with")
set(ZO_SIGN_KEY "" CACHE FILEPATH "Its private key (PEM)")
set(ZO_SIGN_PASSWORD_FILE "" CACHE FILEPATH "A file holding the key's pass phrase, if it has one")
set(ZO_SIGN_TIMESTAMP_URL "" CACHE STRING "An RFC 3161 time-stamp server for the signatures")
# A build folder configured when CPack made the archive keeps CPack's files, and CMake then
# reserves the target name.
file(REMOVE ${CMAKE_BINARY_DIR}/CPackConfig.cmake ${CMAKE_BINARY_DIR}/CPackSourceConfig.cmake)
add_custom_target(package
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DNAME=${ZO_PACKAGE_NAME} -DFOLDER=${ZO_PACKAGE_FOLDER}
          -DARCH=${ZO_ARCH} -DOUT=${CMAKE_BINARY_DIR}
          -DSOURCE=${CMAKE_SOURCE_DIR} -DSIGN_CERT=${ZO_SIGN_CERT} -DSIGN_KEY=${ZO_SIGN_KEY}
          -DSIGN_PASSWORD_FILE=${ZO_SIGN_PASSWORD_FILE} -DSIGN_TIMESTAMP_URL=${ZO_SIGN_TIMESTAMP_URL}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/package.cmake
  VERBATIM)
add_dependencies(package ZOVazaRid_UI zovazarid-host ZOVazaRid_UI_def zo_examples)
if(TARGET ZOVazaRid_UI_msvc_lib)
  add_dependencies(package ZOVazaRid_UI_msvc_lib)
endif()
