#!/usr/bin/env bash
# Runs every example of an installed SDK (examples/*/run.sh, the named blocks of the integration
# guide) exactly as it stands, under Wine, while the window closer plays the user who presses OK.
# ARCH (x86 or x64, the build's) goes to each run.sh, which builds its host for that architecture.
#   run_examples.sh BUILD SDK WORK CLOSER.exe ARCH
set -euo pipefail
build=$1 sdk=$2 work=$3 closer=$4 arch=$5
winearch=win32
[ "$arch" = x64 ] && winearch=win64
export WINEPREFIX=${ZO_WINEPREFIX:-$build/wineprefix} WINEARCH=$winearch WINEDEBUG=-all SDK=$sdk ARCH=$arch
[ -f "$WINEPREFIX/system.reg" ] || { echo "no Wine prefix in $WINEPREFIX" >&2; exit 1; }
# What each example must print: its own replies and results, not merely a zero exit.
declare -A expect=(
  [mingw-host]='reply for UI_DLG_VAZARID: VAZARID_STATUS_SAVE 0 2 Alarm 1 Zoom 0 END_QUERY|device sheet: OK|function-key set 8: ZO_F1 = '
  [msvc-host]='reply for UI_DLG_VAZARID: VAZARID_STATUS_SAVE 0 2 Alarm 1 Zoom 0 END_QUERY|device sheet: OK'
  [host-program]='^zovazarid-host [0-9]+\.[0-9]+\.[0-9]+|  5  Zoom|  7  END_QUERY|function-key table: 8 sets'
)
status=0
ran=0
for dir in "$sdk"/examples/*/; do
  name=$(basename "$dir")
  if [ -z "${expect[$name]+x}" ]; then echo "FAILED: no expectation for example $name" >&2; status=1; continue; fi
  rm -rf "${work:?}/$name"
  mkdir -p "$work"
  cp -r "$dir" "$work/$name"
  log=$work/$name.log
  wine "$closer" 120 >"$work/$name.closer.log" 2>&1 </dev/null &
  closer_pid=$!
  rc=0
  # Output through a file: Wine's helper processes would keep a pipe open.
  (cd "$work/$name" && bash -e run.sh) >"$log" 2>&1 </dev/null || rc=$?
  kill "$closer_pid" 2>/dev/null || true
  wait "$closer_pid" 2>/dev/null || true
  tr -d '\r' <"$log" >"$log.txt"
  echo "== $name (exit $rc)"
  cat "$log.txt"
  if [ "$rc" -ne 0 ]; then echo "FAILED: $name/run.sh exited with $rc" >&2; status=1; fi
  IFS='|' read -r -a patterns <<<"${expect[$name]}"
  for re in "${patterns[@]}"; do
    grep -Eq -- "$re" "$log.txt" || { echo "FAILED: $name printed nothing like: $re" >&2; status=1; }
  done
  ran=$((ran + 1))
done
[ "$ran" -eq "${#expect[@]}" ] || { echo "FAILED: ran $ran examples, expected ${#expect[@]}" >&2; status=1; }
exit $status
