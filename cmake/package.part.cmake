# The release archive: `cmake --build build --target package` makes
# ZOVazaRid_UI-<version>-<arch>.zip (x86 or x64), the SDK of this build's architecture as the
# install rules lay it out, under the one folder ZOVazaRid_UI-<version> for both architectures: the
# two archives unpacked in one place are the SDK of both. ZOVazaRid_UI-<version>-<arch>.zip.sha256
# beside it is for `sha256sum -c`.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/docs/THIRD-PARTY-NOTICES ${CMAKE_CURRENT_SOURCE_DIR}/docs/REDISTRIBUTION.md
        DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ZOVazaRid_UI)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ZOVazaRid_UI-${PROJECT_VERSION}-${ZO_ARCH})
# The archive's folder is named without the architecture: no top folder of CPack's own (that
# would be the file's name), the SDK installed below the folder instead.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /ZOVazaRid_UI-${PROJECT_VERSION})
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
