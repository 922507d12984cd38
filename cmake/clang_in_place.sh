#!/usr/bin/env bash
# clang_in_place.sh CLANG SOURCE_DIR BINARY_DIR COMPILER ARGS...: runs CLANG ARGS..., where
# CMake's rule named COMPILER (the GNU driver) for a target built with clang
# (module_toolchain.part.cmake).
#
# CMake names every file by its absolute path, and clang and lld record their command lines in the
# PDB (each object's build record, the linker's module): two checkouts in different folders would
# give different PDBs. Paths under the build and source folders are therefore passed relative to
# the folder the rule runs in, which the build folder fixes.
clang=$1 source=$2 binary=$3
shift 4
rel() { realpath -m --relative-to="$PWD" "$1"; }
to_binary=$(rel "$binary")
to_source=$(rel "$source")
args=()
for a in "$@"; do
  a=${a//"$binary/"/"$to_binary/"}
  a=${a//"$source/"/"$to_source/"}
  args+=("$a")
done
exec "$clang" "${args[@]}"
