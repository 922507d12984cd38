# Shared by scripts/test and scripts/demo: configure and build, a display, the Wine prefix, and
# stopping exactly what was started here. Source it; it defines functions only.

zo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
zo_xvfb_pid=

zo_build() {  # zo_build BUILD_DIR [cmake args...]
  local build=$1; shift
  cmake -S "$zo_root" -B "$build" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$build" --parallel "$(nproc)"
}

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

zo_start_wine() {  # zo_start_wine PREFIX: makes the prefix and keeps its wineserver running
  export WINEPREFIX=$1 WINEARCH=win32 WINEDEBUG=-all
  "$zo_root/scripts/lib/prefix.sh" "$WINEPREFIX"
  wineserver -p
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true  # boots the prefix's services outside the tests
}

zo_stop() {
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
  if [ -n "$zo_xvfb_pid" ]; then kill "$zo_xvfb_pid" 2>/dev/null || true; wait "$zo_xvfb_pid" 2>/dev/null || true; fi
}
