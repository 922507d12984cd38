#!/bin/sh
# Runs the full-disk test with RukFKey.ini on a small tmpfs that the test fills: the prefix's file
# becomes a link onto it. Mounting needs root (or the right to mount); where that is missing the
# test is skipped with exit code 77 and says why.
# usage: full_disk.sh BUILD_DIR TEST_PROGRAM
build=$1
program=$2
skip() { echo "SKIPPED: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "a full disk needs a small tmpfs, and mounting one needs root"
mnt=$build/full-disk
ini=${ZO_WINEPREFIX:-$build/wineprefix}/drive_c/windows/RukFKey.ini
mkdir -p "$mnt" || skip "cannot make $mnt"
mountpoint -q "$mnt" && umount "$mnt"
mount -t tmpfs -o size=64k zo-full-disk "$mnt" 2>/dev/null || skip "mounting a tmpfs is not allowed here"
cleanup() {
  rm -f "$ini"
  umount "$mnt" 2>/dev/null || umount -l "$mnt"
}
trap cleanup EXIT
rm -f "$ini"
ln -s "$mnt/RukFKey.ini" "$ini"
# The tmpfs as the Windows program sees it, through the drive that maps the Unix root.
ZO_FULL_DISK="Z:$(printf '%s' "$mnt" | tr / '\\')" "$build/wine-run" "$program"
