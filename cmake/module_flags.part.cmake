# How the module is compiled and linked, in one place: the DLL, the empty DLLs its loading is
# measured against and the probe that proves the link line all take it from here.
#
# zo_as_module(target): all of the below, with the module's compiler and linker
#   (module_toolchain.part.cmake).
# zo_module_compile_options(target): no C++ library, no exceptions, no unwind tables, sized for
#   weight (-Oz), every function and datum in a section of its own so that the link can drop what
#   nothing uses.
# zo_link_as_module(target): a DLL linked by the C driver with exactly the run time it needs:
#   the DLL start-up object, the mingw-w64 C run time over msvcrt, libgcc for the arithmetic
#   helpers (64-bit division), and the system libraries the target names itself. No crtbegin or
#   crtend: their start-up asks for libgcc_s_dw2-1.dll at every load to register unwind tables,
#   which a module without exceptions never reads. No C++ library, no libgcc_s (its import
#   library would make a 64-bit division import libgcc_s_dw2-1.dll). No runtime
#   pseudo-relocations, and so none of the run time's relocator (src/runtime).

# The module is the only target linked by the C driver. For such a target CMake adds the GNU C++
# driver's own libraries (-lstdc++ -lgcc_s, the latter the import library of libgcc_s_dw2-1.dll,
# from which either linker would take a 64-bit division) and its default list of system
# libraries; both are left out here, and the link options below name the libraries instead.
set(CMAKE_CXX_IMPLICIT_LINK_LIBRARIES "")
set(CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES "")
set(CMAKE_C_STANDARD_LIBRARIES "")

# The run time's start-up object and libraries, copied into the build without their unwind tables
# (.eh_frame): with no crtbegin nothing registers them and nothing in the module unwinds, yet lld
# would keep them as four file blocks of the DLL.
set(ZO_MODULE_RUNTIME_DIR ${CMAKE_BINARY_DIR}/module_runtime)
file(MAKE_DIRECTORY ${ZO_MODULE_RUNTIME_DIR})
foreach(part dllcrt2.o libmingw32.a libmingwex.a libgcc.a)
  execute_process(COMMAND ${CMAKE_C_COMPILER} -print-file-name=${part}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  get_filename_component(found ${found} REALPATH)
  if(NOT EXISTS ${found})
    message(FATAL_ERROR "the run time's ${part} of ${CMAKE_C_COMPILER} was not found")
  endif()
  if(NOT EXISTS ${ZO_MODULE_RUNTIME_DIR}/${part} OR ${found} IS_NEWER_THAN ${ZO_MODULE_RUNTIME_DIR}/${part})
    execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.eh_frame ${found} ${ZO_MODULE_RUNTIME_DIR}/${part}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
set(ZO_DLL_STARTUP ${ZO_MODULE_RUNTIME_DIR}/dllcrt2.o)

# llvm-readobj reads the built DLL's import and export tables (the checks in tests/).
find_program(ZO_READOBJ NAMES llvm-readobj-14 llvm-readobj REQUIRED)

function(zo_module_compile_options target)
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:C,CXX>:-Oz -ffunction-sections -fdata-sections>
    $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti -fno-threadsafe-statics -fno-asynchronous-unwind-tables>)
endfunction()

# What every DLL built as the module links in place of parts of the run time (src/runtime). Built
# once, with the module's compiler and flags; an object library, so that its definitions are
# always the ones taken, never the run time's archive members.
set(ZO_RUNTIME_SOURCES src/runtime/relocator.cpp)
add_library(zo_module_runtime OBJECT ${ZO_RUNTIME_SOURCES})
zo_build_with_clang(zo_module_runtime)
zo_module_compile_options(zo_module_runtime)

function(zo_link_as_module target)
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE C)
  # The driver's start files and libraries stay out; the order of the libraries is the one the
  # run time needs (mingw32 calls into the module and msvcrt, mingwex into msvcrt and kernel32).
  target_link_options(${target} PRIVATE -nostdlib ${ZO_DLL_STARTUP} -Wl,--gc-sections
                      -Wl,--exclude-all-symbols -Wl,--disable-runtime-pseudo-reloc)
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:zo_module_runtime>)
  target_link_libraries(${target} PRIVATE -Wl,--start-group ${ZO_MODULE_RUNTIME_DIR}/libmingw32.a
                        ${ZO_MODULE_RUNTIME_DIR}/libmingwex.a msvcrt kernel32 ${ZO_MODULE_RUNTIME_DIR}/libgcc.a -Wl,--end-group)
  if(DEFINED ZO_CLANG)
    # lld: small read-only sections go into the read-only data, as each would take a file block
    # of its own: the TLS template (placed after the zero-filled data in .data, it would make
    # that stored in the file), the debug directory (the build id) and what unwind tables the
    # import libraries' few objects still bring.
    target_link_options(${target} PRIVATE -Wl,--Xlink=-merge:.tls=.rdata -Wl,--Xlink=-merge:.buildid=.rdata
                        -Wl,--Xlink=-merge:.eh_frame=.rdata)
  endif()
endfunction()

function(zo_as_module target)
  zo_build_with_clang(${target})
  zo_module_compile_options(${target})
  zo_link_as_module(${target})
endfunction()
