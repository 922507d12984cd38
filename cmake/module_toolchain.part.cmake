# The module is compiled by clang and linked by lld, for the same mingw-w64 target, with the same
# mingw-w64 headers, C++ library headers and run-time objects as everything else here: that pair
# writes a PDB (CodeView), which the Microsoft toolchain's debuggers and winedbg read, and DWARF
# for gdb beside it. GNU ld cannot make a PDB of either. Test programs stay on the GNU compiler;
# the ABI is one (Itanium C++ ABI, thiscall members), so they link the module's objects as they are.
#
# zo_build_with_clang(target): the target's C++ is compiled, and the target linked, by clang.
# CMake still names the GNU compiler in its rules; clang_in_place.sh puts clang in its place, and
# passes the build's own paths relative (the PDB records the command lines). Include paths and
# libraries stay on the command line, not in response files, so that it sees them.
set(CMAKE_C_USE_RESPONSE_FILE_FOR_INCLUDES 0)
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES 0)
set(CMAKE_C_USE_RESPONSE_FILE_FOR_LIBRARIES 0)
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_LIBRARIES 0)
find_program(ZO_CLANG NAMES clang-14 clang REQUIRED)
execute_process(COMMAND ${CMAKE_C_COMPILER} -print-libgcc-file-name
                OUTPUT_VARIABLE zo_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# The run time of the GNU driver this build names (its crt objects, libgcc), not another variant.
get_filename_component(ZO_GCC_LIB_DIR ${zo_libgcc} DIRECTORY)
set(ZO_MINGW_ROOT /usr/${ZO_TRIPLE})
set(ZO_CLANG_TARGET --target=${ZO_TRIPLE} --sysroot=${ZO_MINGW_ROOT})

function(zo_build_with_clang target)
  set(in_place bash ${CMAKE_SOURCE_DIR}/cmake/clang_in_place.sh ${ZO_CLANG} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${in_place}" C_LINKER_LAUNCHER "${in_place}"
                                             CXX_LINKER_LAUNCHER "${in_place}")
  # The C++ library's headers (<new>, <utility>, <type_traits>) of that same GNU compiler; none of
  # its code is linked.
  target_compile_options(${target} PRIVATE ${ZO_CLANG_TARGET}
    $<$<COMPILE_LANGUAGE:CXX>:-isystem${ZO_GCC_LIB_DIR}/include/c++ -isystem${ZO_GCC_LIB_DIR}/include/c++/${ZO_TRIPLE}>)
  target_link_options(${target} PRIVATE ${ZO_CLANG_TARGET} -fuse-ld=lld -B${ZO_GCC_LIB_DIR} -L${ZO_GCC_LIB_DIR}
    -Wno-unused-command-line-argument)
endfunction()
