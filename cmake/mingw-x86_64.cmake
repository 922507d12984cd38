# Cross toolchain: 64-bit Windows through mingw-w64, for the same sources as mingw-i686.cmake.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZO_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-target.cmake)
