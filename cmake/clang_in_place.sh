#!/bin/sh
# clang_in_place.sh CLANG COMPILER ARGS...: runs CLANG ARGS..., where CMake's rule named COMPILER
# (the GNU driver) for a target built with clang (module_toolchain.part.cmake).
clang=$1
shift 2
exec "$clang" "$@"
