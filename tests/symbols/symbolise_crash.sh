#!/usr/bin/env bash
# Crashes a host inside the module and symbolises the crash with each toolchain's tools, from the
# files a vendor keeps: the DLL with its PDB (and nothing else) for winedbg and llvm-symbolizer,
# the DWARF file for addr2line. Each must name the module's function and its source file, by a
# path relative to the source tree.
#   symbolise_crash.sh WINE_RUN CRASH_HOST.exe DLL_DIR WORK LLVM_SYMBOLIZER LLVM_READOBJ LLVM_PDBUTIL
#                      SOURCE_DIR TRIPLE
# TRIPLE names the cross binutils of the DLL's architecture (i686-w64-mingw32, x86_64-w64-mingw32).
set -euo pipefail
wine_run=$1 host=$2 dll_dir=$3 work=$4 symbolizer=$5 readobj=$6 pdbutil=$7 source=$8 triple=$9
fail() { echo "FAILED: $*" >&2; exit 1; }
function_re='hotkey::ParseRequest|_ZN6hotkey12ParseRequest'
# What a support engineer reads after the guide's demangling step.
demangled='hotkey::ParseRequest(char const* const*, hotkey::HotKeyList&)'
cxxfilt=${symbolizer/symbolizer/cxxfilt}

rm -rf "$work"
mkdir -p "$work/pdb" "$work/dwarf"
cp "$host" "$dll_dir/ZOVazaRid_UI.dll" "$dll_dir/ZOVazaRid_UI.pdb" "$work/pdb/"
cp "$dll_dir/ZOVazaRid_UI.dll.debug" "$work/dwarf/"

# The DLL names its PDB by file name alone, so it is found wherever the two are kept together.
"$readobj" --coff-debug-directory "$work/pdb/ZOVazaRid_UI.dll" >"$work/debugdir.txt"
grep -Eq '^ *PDBFileName: ZOVazaRid_UI\.pdb$' "$work/debugdir.txt" \
  || fail "the DLL's CodeView record does not name ZOVazaRid_UI.pdb alone: $(grep PDBFileName "$work/debugdir.txt")"

# And the PDB beside it is the one made with it: same GUID and age.
read -r -a g <<<"$(sed -n 's/^ *PDBGUID: (\(.*\))$/\1/p' "$work/debugdir.txt")"
[ "${#g[@]}" -eq 16 ] || fail "no PDB GUID in the DLL's CodeView record"
dll_guid="{${g[3]}${g[2]}${g[1]}${g[0]}-${g[5]}${g[4]}-${g[7]}${g[6]}-${g[8]}${g[9]}-${g[10]}${g[11]}${g[12]}${g[13]}${g[14]}${g[15]}}"
dll_age=$(sed -n 's/^ *PDBAge: \([0-9]*\)$/\1/p' "$work/debugdir.txt")
"$pdbutil" dump --summary "$work/pdb/ZOVazaRid_UI.pdb" >"$work/pdb-summary.txt"
grep -q "^ *GUID: $dll_guid\$" "$work/pdb-summary.txt" && grep -q "^ *Age: $dll_age\$" "$work/pdb-summary.txt" \
  || fail "the PDB does not match the DLL ($dll_guid, age $dll_age):
$(cat "$work/pdb-summary.txt")"

# winedbg, as a vendor debugs the host: its first frame is the module's function, at its line.
cd "$work/pdb"
# The commands come on its input: 64-bit winedbg cannot open a --file (a sharing violation).
printf 'cont\nbt\nquit\n' >commands.txt
ZO_WINE_STDIN=commands.txt "$wine_run" winedbg "$(basename "$host")" | tr -d '\r' >winedbg.txt || true
frame=$(grep -m1 '^=>0 ' winedbg.txt || true)
echo "winedbg: $frame"
[[ $frame =~ $function_re ]] || { cat winedbg.txt; fail "winedbg does not name the module's function"; }
[[ $frame =~ \\src\\hotkey\\hot_key_rules\.cpp:[0-9]+\]\ in\ zovazarid_ui ]] \
  || fail "winedbg does not name the source line in the module"

# The host's own report of where it crashed, resolved offline.
where=$("$wine_run" "$(basename "$host")" --where | tr -d '\r' || true)
[[ $where =~ ^crash\ at\ ZOVazaRid_UI\.dll\+(0x[0-9a-f]+)\ \(code\ 0xc0000005\) ]] \
  || fail "the host did not crash inside the module: $where"
offset=${BASH_REMATCH[1]}
pdb=$("$symbolizer" --obj="$work/pdb/ZOVazaRid_UI.dll" --relative-address "$offset")
echo "llvm-symbolizer (PDB): $(echo $pdb)"
[[ $pdb =~ $function_re ]] || fail "llvm-symbolizer with the PDB does not name the function"
[[ $pdb =~ (^|[[:space:]])src\\hotkey\\hot_key_rules\.cpp:[0-9]+ ]] || fail "the PDB's source path is not relative to the tree"
# The PDB holds the GNU-mangled name; the guide pipes it through llvm-cxxfilt.
pdb_demangled=$("$symbolizer" --obj="$work/pdb/ZOVazaRid_UI.dll" --relative-address "$offset" | "$cxxfilt")
echo "llvm-symbolizer | llvm-cxxfilt: $(echo $pdb_demangled)"
[[ $pdb_demangled == *"$demangled"* ]] || fail "llvm-symbolizer | llvm-cxxfilt does not print $demangled"

# gdb's side: the DWARF file, at the DLL's image base plus the offset.
base=$("$triple-objdump" -p "$work/pdb/ZOVazaRid_UI.dll" | awk '$1 == "ImageBase" { print $2 }')
address=$(printf '0x%x' $((0x$base + offset)))
dwarf=$("$triple-addr2line" -f -e "$work/dwarf/ZOVazaRid_UI.dll.debug" "$address")
echo "addr2line (DWARF): $(echo $dwarf)"
[[ $dwarf =~ ParseRequest ]] || fail "addr2line does not name the function"
[[ $dwarf =~ (^|[[:space:]])(\./)?src/hotkey/hot_key_rules\.cpp:[0-9]+ ]] || fail "the DWARF source path is not relative to the tree"
# The target's c++filt strips a leading underscore, which the DWARF name does not have: -n.
dwarf_demangled=$("$triple-addr2line" -f -e "$work/dwarf/ZOVazaRid_UI.dll.debug" "$address" | "$triple-c++filt" -n)
echo "addr2line | c++filt -n: $(echo $dwarf_demangled)"
[[ $dwarf_demangled == *"$demangled"* ]] || fail "addr2line | c++filt -n does not print $demangled"
if grep -qF "$source" "$work/dwarf/ZOVazaRid_UI.dll.debug"; then fail "the DWARF file holds the build's source path $source"; fi
echo "symbolised with both toolchains"
