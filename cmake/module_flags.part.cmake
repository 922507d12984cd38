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
# would keep them as four file blocks of the DLL. The C run time's import library holds a few
# objects with code (its atexit table) and goes the same way. tests/module/check_toolchain.cmake
# fails on any .eh_frame in the DLL, so a part that is not copied here shows.
set(ZO_MODULE_RUNTIME_DIR ${CMAKE_BINARY_DIR}/module_runtime)
file(MAKE_DIRECTORY ${ZO_MODULE_RUNTIME_DIR})
foreach(part dllcrt2.o libmingw32.a libmingwex.a libgcc.a libmsvcrt.a)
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

# The system DLLs' import libraries in their short form, made again from every name the
# toolchain's (long) library exports. A long import library brings a call thunk with every
# function's import, used or not (lld keeps whatever is not in a COMDAT section: 127 unused
# thunks, 1.5 KB of code and relocations); from short import objects lld makes a thunk only for a
# function that is called. The module's targets find these first (-L in zo_link_as_module);
# tests/module/check_toolchain.cmake fails when a long import object reaches the DLL. msvcrt
# stays the copied long library above: its archive holds code the run time needs.
find_program(ZO_DLLTOOL NAMES llvm-dlltool-14 llvm-dlltool REQUIRED)
set(ZO_SHORT_IMPORT_DIR ${ZO_MODULE_RUNTIME_DIR}/short)
file(MAKE_DIRECTORY ${ZO_SHORT_IMPORT_DIR})
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(zo_dlltool_args -m i386:x86-64)
  set(zo_imp_prefix " I __imp_")
else()
  # -k: the DLL's names are the undecorated ones (CreateWindowExW, not CreateWindowExW@48).
  set(zo_dlltool_args -m i386 -k)
  set(zo_imp_prefix " I __imp__")
endif()
foreach(lib kernel32 user32 gdi32 comctl32 advapi32)
  execute_process(COMMAND ${CMAKE_C_COMPILER} -print-file-name=lib${lib}.a
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  get_filename_component(found ${found} REALPATH)
  if(NOT EXISTS ${found})
    message(FATAL_ERROR "the toolchain's import library lib${lib}.a was not found")
  endif()
  set(short ${ZO_SHORT_IMPORT_DIR}/lib${lib}.a)
  set(def ${ZO_SHORT_IMPORT_DIR}/${lib}.def)
  # The window-subclass functions by ordinal: COMCTL32 before version 6 (the one a host gets
  # without a common-controls 6 context on older systems) exports them by ordinal only, and every
  # version keeps the ordinals. tests/module/check_imports.cmake fails when one is imported by name.
  if(lib STREQUAL "comctl32")
    set(zo_ordinals "SetWindowSubclass 410" "RemoveWindowSubclass 412" "DefSubclassProc 413")
  else()
    set(zo_ordinals "")
  endif()
  if(NOT EXISTS ${short} OR ${found} IS_NEWER_THAN ${short} OR NOT EXISTS ${def}
     OR ${CMAKE_CURRENT_LIST_FILE} IS_NEWER_THAN ${short})
    execute_process(COMMAND ${CMAKE_NM} ${found} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "${zo_imp_prefix}[^\r\n]+" entries "${symbols}")
    list(TRANSFORM entries REPLACE "${zo_imp_prefix}" "")
    list(REMOVE_DUPLICATES entries)
    list(SORT entries)
    if(NOT entries)
      message(FATAL_ERROR "no imports found in ${found}")
    endif()
    foreach(pair IN LISTS zo_ordinals)
      string(REPLACE " " ";" pair "${pair}")
      list(GET pair 0 name)
      list(GET pair 1 ordinal)
      list(FIND entries "${name}" at)
      if(at LESS 0)
        list(FIND entries "${name}@16" at)
      endif()
      if(at LESS 0)
        list(FIND entries "${name}@12" at)
      endif()
      if(at LESS 0)
        message(FATAL_ERROR "lib${lib}.a has no ${name}")
      endif()
      list(GET entries ${at} entry)
      list(REMOVE_AT entries ${at})
      list(APPEND entries "${entry} @${ordinal} NONAME")
    endforeach()
    string(TOUPPER ${lib} dll)
    list(JOIN entries "\n" exports)
    file(WRITE ${def} "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n")
    execute_process(COMMAND ${ZO_DLLTOOL} ${zo_dlltool_args} -d ${def} -l ${short} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

# llvm-readobj reads the built DLL's import and export tables, llvm-pdbutil its PDB (the checks in
# tests/).
find_program(ZO_READOBJ NAMES llvm-readobj-14 llvm-readobj REQUIRED)
find_program(ZO_PDBUTIL NAMES llvm-pdbutil-14 llvm-pdbutil REQUIRED)
# lld 14 writes the export table with ordinal base 0 and an empty slot 0; ordinal_base.pl gives
# it base 1, as every other Windows linker writes it (perl is part of every Debian system).
find_program(ZO_PERL perl REQUIRED)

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
  # -Brepro: the time stamps of the PE header and debug directory, and the PDB's signature, are
  # a hash of the output, so that the same sources give the same bytes, and yet each build its
  # own key on a symbol server.
  # -L first: the short import libraries above take the place of the toolchain's.
  target_link_options(${target} PRIVATE -nostdlib -L${ZO_SHORT_IMPORT_DIR} ${ZO_DLL_STARTUP} -Wl,--gc-sections
                      -Wl,--exclude-all-symbols -Wl,--disable-runtime-pseudo-reloc -Wl,--Xlink=-Brepro)
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:zo_module_runtime>)
  target_link_libraries(${target} PRIVATE -Wl,--start-group ${ZO_MODULE_RUNTIME_DIR}/libmingw32.a
                        ${ZO_MODULE_RUNTIME_DIR}/libmingwex.a ${ZO_MODULE_RUNTIME_DIR}/libmsvcrt.a kernel32
                        ${ZO_MODULE_RUNTIME_DIR}/libgcc.a -Wl,--end-group)
  if(DEFINED ZO_CLANG)
    # lld: small read-only sections go into the read-only data, as each would take a file block
    # of its own: the TLS template (placed after the zero-filled data in .data, it would make
    # that stored in the file) and the debug directory (the build id).
    target_link_options(${target} PRIVATE -Wl,--Xlink=-merge:.tls=.rdata -Wl,--Xlink=-merge:.buildid=.rdata)
  endif()
endfunction()

function(zo_as_module target)
  zo_build_with_clang(${target})
  zo_module_compile_options(${target})
  zo_link_as_module(${target})
endfunction()
