# Shared by scripts/test and scripts/demo: configure and build, a display, the Wine prefix, and
# stopping exactly what was started here. Source it; it defines functions only.

zo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
zo_xvfb_pid=

zo_build() {  # zo_build BUILD_DIR [cmake args...]
  local build=$1; shift
  cmake -S "$zo_root" -B "$build" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$build" --parallel "$(nproc)"
}

# The build folder of an architecture: x86 (the 32-bit DLL) in BUILD itself, x64 in BUILD/x64,
# configured with the second toolchain file.
zo_arch_build_dir() {  # zo_arch_build_dir BUILD ARCH
  if [ "$2" = x64 ]; then echo "$1/x64"; else echo "$1"; fi
}
zo_build_arch() {  # zo_build_arch BUILD ARCH [cmake args...]: builds that architecture's folder
  local build=$1 arch=$2; shift 2
  local toolchain=mingw-i686.cmake
  [ "$arch" = x64 ] && toolchain=mingw-x86_64.cmake
  zo_build "$(zo_arch_build_dir "$build" "$arch")" -DCMAKE_TOOLCHAIN_FILE="$zo_root/cmake/$toolchain" "$@"
}
# Wine's name of an architecture's prefixes.
zo_wine_arch() { if [ "$1" = x64 ]; then echo win64; else echo win32; fi; }

zo_start_display() {  # uses $DISPLAY when set, else starts Xvfb on a free display number
  if [ -n "${DISPLAY:-}" ]; then return 0; fi
  local n=99 i
  while [ "$n" -lt 200 ]; do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
      zo_xvfb_pid=$!
      for i in $(seq 1 100); do
        if [ -e "/tmp/.X11-unix/X$n" ]; then export DISPLAY=":$n"; return 0; fi
        kill -0 "$zo_xvfb_pid" 2>/dev/null || break   # lost the race for this number
        sleep 0.1
      done
      kill "$zo_xvfb_pid" 2>/dev/null || true
      zo_xvfb_pid=
    fi
    n=$((n + 1))
  done
  echo "could not start Xvfb" >&2
  return 1
}

zo_wine_prefixes=()

# zo_start_wine PREFIX [LOCALE [WINEARCH]]: makes the prefix (in LOCALE, of WINEARCH, win32 by
# default; see prefix.sh) and keeps its wineserver running; WINEPREFIX is left pointing at it.
# zo_stop ends the server of each.
zo_start_wine() {
  local locale=${2:-}
  local run=()
  [ -n "$locale" ] && run=(env "LC_ALL=$locale")
  export WINEPREFIX=$1 WINEARCH=${3:-win32} WINEDEBUG=-all
  "$zo_root/scripts/lib/prefix.sh" "$WINEPREFIX" "$locale" "$WINEARCH"
  wineserver -p
  zo_wine_prefixes+=("$WINEPREFIX")
  "${run[@]}" wine cmd /c exit >/dev/null 2>&1 </dev/null || true  # boots the prefix's services outside the tests
}

# The prefixes of one architecture's build folder: the one every test uses, and a second whose
# user locale is Russian (ANSI code page 1251), which the tests run by wine-run-cp1251 use. The
# main one is started last, so that WINEPREFIX names it.
zo_start_wine_prefixes() {  # zo_start_wine_prefixes BUILD_DIR [WINEARCH [MAIN_PREFIX]]
  zo_start_wine "$1/wineprefix-cp1251" ru_RU.UTF-8 "${2:-win32}"
  zo_start_wine "${3:-$1/wineprefix}" "" "${2:-win32}"
}

zo_stop() {
  local p
  for p in "${zo_wine_prefixes[@]}"; do WINEPREFIX=$p wineserver -k 2>/dev/null || true; done
  if [ -n "$zo_xvfb_pid" ]; then kill "$zo_xvfb_pid" 2>/dev/null || true; wait "$zo_xvfb_pid" 2>/dev/null || true; fi
}
