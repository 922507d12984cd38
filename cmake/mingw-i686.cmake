# Cross toolchain: 32-bit Windows through mingw-w64. The -posix variants carry the posix thread
# model, which std::mutex (and so GoogleTest) needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(ZO_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER   ${ZO_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZO_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  ${ZO_TRIPLE}-windres)
set(CMAKE_AR           ${ZO_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB       ${ZO_TRIPLE}-ranlib CACHE FILEPATH "")
set(CMAKE_STRIP        ${ZO_TRIPLE}-strip CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${ZO_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
