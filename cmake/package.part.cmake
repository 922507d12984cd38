# The release archive: `cmake --build build --target package` makes
# ZOVazaRid_UI-<version>-win32.zip, the SDK as the install rules lay it out under one folder of
# that name, and ZOVazaRid_UI-<version>-win32.zip.sha256 beside it for `sha256sum -c`.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/docs/THIRD-PARTY-NOTICES ${CMAKE_CURRENT_SOURCE_DIR}/docs/REDISTRIBUTION.md
        DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ZOVazaRid_UI)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ZOVazaRid_UI-${PROJECT_VERSION}-win32)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
