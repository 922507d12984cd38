#!/usr/bin/env bash
# Makes a private Wine prefix (argument 1) for tests and the demo: no Mono or Gecko installers
# (they cannot be downloaded here), unmanaged X11 windows, which close in 0.1 s instead of 2 s
# without a window manager, and no crash debugger: Wine's default one (winedbg --auto) waits for
# good on a 64-bit crash, so a crashing test would cost its whole time-out. With an empty
# Debugger under AeDebug (and Auto on, so that no "debug it?" box asks first) a crashed program
# ends at once with its exception code. Argument 2, when given, is the prefix's Unix locale
# (LC_ALL for Wine, e.g. ru_RU.UTF-8 for ANSI code page 1251); the prefix is booted in it, so
# that its registry holds that locale's settings from the start. Argument 3 is its architecture,
# win32 (the default) or win64.
set -euo pipefail
locale=${2:-}
export WINEPREFIX="$1" WINEARCH=${3:-win32} WINEDEBUG=-all
run=()
[ -n "$locale" ] && run=(env "LC_ALL=$locale")
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  WINEDLLOVERRIDES="mscoree,mshtml=" "${run[@]}" wineboot -i >/dev/null 2>&1
  "${run[@]}" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
fi
# Settings added since prefixes were first made here are applied once to an older prefix too.
if [ ! -f "$WINEPREFIX/.zo-no-crash-debugger" ]; then
  # A 64-bit prefix has a registry view for each architecture, and `wine reg` is the 32-bit tool.
  views=("")
  [ "$WINEARCH" = win64 ] && views=(/reg:64 /reg:32)
  for view in "${views[@]}"; do
    "${run[@]}" wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger \
      /t REG_SZ /d '' /f ${view:+"$view"} >/dev/null 2>&1
    "${run[@]}" wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto \
      /t REG_SZ /d 1 /f ${view:+"$view"} >/dev/null 2>&1
  done
  touch "$WINEPREFIX/.zo-no-crash-debugger"
fi
wineserver -w
