# The SDK that `cmake --install` lays out, the architecture's files in folders of its own (x86 or
# x64, ZO_ARCH), so that the x86 and the x64 build install into one SDK side by side:
#   bin/<arch>/ZOVazaRid_UI.dll, bin/<arch>/zovazarid-host.exe
#   bin/<arch>/ZOVazaRid_UI.pdb, bin/<arch>/ZOVazaRid_UI.dll.debug (release: its symbols, CodeView
#                                                                  and DWARF)
#   lib/<arch>/libZOVazaRid_UI.dll.a (mingw hosts), lib/<arch>/msvc/ZOVazaRid_UI.lib (Microsoft-ABI
#   hosts), lib/<arch>/ZOVazaRid_UI.def (every export)
#   include/ZOVazaRid_UI.h (one header for both)
#   lib/cmake/ZOVazaRid_UI/ (find_package(ZOVazaRid_UI): ZOVazaRid_UI::ZOVazaRid_UI for mingw hosts,
#                            ZOVazaRid_UI::ZOVazaRid_UI_msvc for Microsoft-ABI hosts, of the
#                            architecture the consumer builds for)
#   docs/integration.md, examples/ (its code blocks), LICENSE, CHANGELOG.md
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZOVazaRid_UI)
set(ZO_BIN_DIR ${CMAKE_INSTALL_BINDIR}/${ZO_ARCH})
set(ZO_LIB_DIR ${CMAKE_INSTALL_LIBDIR}/${ZO_ARCH})
install(TARGETS ZOVazaRid_UI EXPORT ZOVazaRid_UITargets
        RUNTIME DESTINATION ${ZO_BIN_DIR}
        ARCHIVE DESTINATION ${ZO_LIB_DIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/include/ZOVazaRid_UI.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# Made by msvc_lib.part.cmake when llvm-dlltool is there.
install(FILES ${ZO_MSVC_LIB} DESTINATION ${ZO_LIB_DIR}/msvc OPTIONAL)
install(FILES ${ZO_EXPORTS_DEF} DESTINATION ${ZO_LIB_DIR})
if(TARGET zovazarid-host)
  install(TARGETS zovazarid-host RUNTIME DESTINATION ${ZO_BIN_DIR})
endif()
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ZOVazaRid_UI.pdb ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ZOVazaRid_UI.dll.debug
        DESTINATION ${ZO_BIN_DIR} OPTIONAL)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/docs/integration.md DESTINATION docs)
install(DIRECTORY ${ZO_EXAMPLES_DIR}/ DESTINATION examples USE_SOURCE_PERMISSIONS)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md DESTINATION .)

# Each architecture's targets in a file of its own; the one package file picks the file of the
# consumer's architecture.
install(EXPORT ZOVazaRid_UITargets NAMESPACE ZOVazaRid_UI:: DESTINATION ${ZO_CMAKE_DIR}
        FILE ZOVazaRid_UITargets-${ZO_ARCH}.cmake)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZOVazaRid_UIConfig.cmake.in
  ${CMAKE_BINARY_DIR}/ZOVazaRid_UIConfig.cmake
  INSTALL_DESTINATION ${ZO_CMAKE_DIR}
  PATH_VARS CMAKE_INSTALL_INCLUDEDIR CMAKE_INSTALL_LIBDIR CMAKE_INSTALL_BINDIR)
# Independent of the architecture: the package itself says which one it has and refuses the other.
write_basic_package_version_file(${CMAKE_BINARY_DIR}/ZOVazaRid_UIConfigVersion.cmake
  COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES ${CMAKE_BINARY_DIR}/ZOVazaRid_UIConfig.cmake ${CMAKE_BINARY_DIR}/ZOVazaRid_UIConfigVersion.cmake
        DESTINATION ${ZO_CMAKE_DIR})
