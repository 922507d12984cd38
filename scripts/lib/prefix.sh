#!/usr/bin/env bash
# Makes a private 32-bit Wine prefix (argument 1) for tests and the demo: no Mono or Gecko
# installers (they cannot be downloaded here), and unmanaged X11 windows, which close in 0.1 s
# instead of 2 s without a window manager. Argument 2, when given, is the prefix's Unix locale
# (LC_ALL for Wine, e.g. ru_RU.UTF-8 for ANSI code page 1251); the prefix is booted in it, so that
# its registry holds that locale's settings from the start.
set -euo pipefail
export WINEPREFIX="$1" WINEARCH=win32 WINEDEBUG=-all
locale=${2:-}
run=()
[ -n "$locale" ] && run=(env "LC_ALL=$locale")
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  WINEDLLOVERRIDES="mscoree,mshtml=" "${run[@]}" wineboot -i >/dev/null 2>&1
  "${run[@]}" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  wineserver -w
fi
