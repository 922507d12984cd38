# The SDK that `cmake --install` lays out:
#   bin/ZOVazaRid_UI.dll, bin/zovazarid-host.exe
#   bin/ZOVazaRid_UI.pdb, bin/ZOVazaRid_UI.dll.debug (release: its symbols, CodeView and DWARF)
#   lib/libZOVazaRid_UI.dll.a (mingw hosts), lib/msvc/ZOVazaRid_UI.lib (Microsoft-ABI hosts),
#   lib/ZOVazaRid_UI.def (every export)
#   include/ZOVazaRid_UI.h
#   lib/cmake/ZOVazaRid_UI/ (find_package(ZOVazaRid_UI): ZOVazaRid_UI::ZOVazaRid_UI for mingw hosts,
#                            ZOVazaRid_UI::ZOVazaRid_UI_msvc for Microsoft-ABI hosts)
#   docs/integration.md, examples/ (its code blocks), LICENSE, CHANGELOG.md
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZOVazaRid_UI)
install(TARGETS ZOVazaRid_UI EXPORT ZOVazaRid_UITargets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/include/ZOVazaRid_UI.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# Made by msvc_lib.part.cmake when llvm-dlltool is there.
install(FILES ${ZO_MSVC_LIB} DESTINATION ${CMAKE_INSTALL_LIBDIR}/msvc OPTIONAL)
install(FILES ${ZO_EXPORTS_DEF} DESTINATION ${CMAKE_INSTALL_LIBDIR})
if(TARGET zovazarid-host)
  install(TARGETS zovazarid-host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ZOVazaRid_UI.pdb ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ZOVazaRid_UI.dll.debug
        DESTINATION ${CMAKE_INSTALL_BINDIR} OPTIONAL)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/docs/integration.md DESTINATION docs)
install(DIRECTORY ${ZO_EXAMPLES_DIR}/ DESTINATION examples USE_SOURCE_PERMISSIONS)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md DESTINATION .)

install(EXPORT ZOVazaRid_UITargets NAMESPACE ZOVazaRid_UI:: DESTINATION ${ZO_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZOVazaRid_UIConfig.cmake.in
  ${CMAKE_BINARY_DIR}/ZOVazaRid_UIConfig.cmake
  INSTALL_DESTINATION ${ZO_CMAKE_DIR}
  PATH_VARS CMAKE_INSTALL_INCLUDEDIR CMAKE_INSTALL_LIBDIR CMAKE_INSTALL_BINDIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/ZOVazaRid_UIConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/ZOVazaRid_UIConfig.cmake ${CMAKE_BINARY_DIR}/ZOVazaRid_UIConfigVersion.cmake
        DESTINATION ${ZO_CMAKE_DIR})
