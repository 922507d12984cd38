#!/usr/bin/env bash
# Installs what building and testing need on a Debian 12 machine: the mingw-w64 i686 and x86_64
# cross compilers (the x86_64 one with its posix thread model, binutils and headers), 32-bit and
# 64-bit Wine (wine64 beside wine32; Debian's wineserver then serves every prefix with the
# 64-bit server), a virtual display, GoogleTest sources, clang/lld/llvm for the module (its
# PDB), its crash symbols test and the MSVC-ABI host,
# clang's run-time libraries for the native fuzz targets (libFuzzer, the sanitizers),
# imagemagick for screenshots, Liberation Sans, which the platform's font mapper uses for the
# dialogs' "Arial" (same metrics, so the layouts come out as on Windows), Wine's own fonts, whose
# Marlett draws the title bars' close cross and other symbols (without it they show letters), and
# the locale sources from which the demo makes its German UTF-8 locale, and for the release: git
# (the commit in the version resources), zip (the reproducible archive), osslsigncode and openssl
# (Authenticode signing, and the throw-away certificate its test signs with). Does nothing when
# everything is there already.
set -euo pipefail

need=()
have_cmd() { command -v "$1" >/dev/null 2>&1; }
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

for p in cmake g++-mingw-w64-i686 binutils-mingw-w64-i686 \
         g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev \
         wine wine32:i386 wine64 xvfb googletest \
         clang clang-format libclang-rt-dev lld llvm imagemagick x11-utils fonts-liberation fonts-wine locales \
         git zip osslsigncode openssl; do
  have_pkg "$p" || need+=("$p")
done
[ ${#need[@]} -eq 0 ] && exit 0

SUDO=
if [ "$(id -u)" -ne 0 ]; then
  have_cmd sudo || { echo "install: need root or sudo to install: ${need[*]}" >&2; exit 1; }
  SUDO=sudo
fi
export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
echo "install: ${need[*]}" >&2
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
