// Linked into every DLL built as the module is (cmake/module_flags.part.cmake), in place of the
// run time's own relocator.
//
// The run time's start-up calls _pei386_runtime_relocator to patch references to data that a
// DLL imported without marking it so (runtime pseudo-relocations). These DLLs are linked with
// --disable-runtime-pseudo-reloc: the link fails on any such reference, so there is never a
// pseudo-relocation to apply and nothing for the relocator to do. The run time's version would
// still bring its section walking and its error report through the C library's stdio (and
// abort) into every such DLL: 3.5 KB of a 60 KB module.
//
// The list the start-up would hand the relocator is still named here, so that the linker keeps
// its two ends in the PDB's public symbols: the module's toolchain check (tests/module) fails
// unless they enclose less than the run time's smallest entry, i.e. unless the list is empty.
extern "C" char __RUNTIME_PSEUDO_RELOC_LIST__[];
extern "C" char __RUNTIME_PSEUDO_RELOC_LIST_END__[];

extern "C" void _pei386_runtime_relocator() {
    __asm__ volatile("" : : "r"(__RUNTIME_PSEUDO_RELOC_LIST__), "r"(__RUNTIME_PSEUDO_RELOC_LIST_END__));
}
