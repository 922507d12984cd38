#!/usr/bin/env bash
# Makes a private 32-bit Wine prefix (argument 1) for tests and the demo: no Mono or Gecko
# installers (they cannot be downloaded here), and unmanaged X11 windows, which close in 0.1 s
# instead of 2 s without a window manager.
set -euo pipefail
export WINEPREFIX="$1" WINEARCH=win32 WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  wineserver -w
fi
