#!/bin/sh
# extract_blocks.sh GUIDE OUTDIR: writes every fenced block of GUIDE whose info string names a
# file ("```cpp mingw-host/host.cpp") to OUTDIR/<that file>, exactly as it stands. The guide is
# the only copy of the examples. Unnamed blocks must be excerpts ("cpp" or "text"): a command
# line or CMake file without a name would go untested, so it is an error.
set -eu
guide=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
awk -v out="$out" '
  function fail(msg) { print FILENAME ":" NR ": " msg > "/dev/stderr"; bad = 1; exit 1 }
  /^```/ {
    if (inside) { inside = 0; if (file != "") close(file); file = ""; next }
    inside = 1
    lang = $1; sub(/^```/, "", lang)
    if (NF >= 2) {
      if ($2 ~ /(^\/|\.\.)/) fail("block file name must stay inside the examples: " $2)
      file = out "/" $2
      dir = file; sub(/\/[^\/]*$/, "", dir)
      system("mkdir -p \"" dir "\"")
      printf "" > file
      names++
    } else if (lang != "cpp" && lang != "text") {
      fail("a ```" lang " block without a file name: name it (it is then built and run) or mark it text")
    }
    next
  }
  inside && file != "" { print > file }
  END {
    if (bad) exit 1
    if (inside) fail("unterminated block")
    if (names == 0) fail("no named blocks")
  }
' "$guide"
