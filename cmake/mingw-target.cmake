# What both cross toolchain files share; each sets CMAKE_SYSTEM_PROCESSOR and ZO_TRIPLE first.
# The -posix variants carry the posix thread model, which std::mutex (and so GoogleTest) needs.
set(CMAKE_SYSTEM_NAME Windows)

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
