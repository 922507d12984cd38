// Linked into every DLL that is built like the module (cmake/module_flags.part.cmake), in place
// of the run time's own relocator.
//
// The run time's start-up calls _pei386_runtime_relocator to patch references to imported data
// that were not marked as imports (runtime pseudo-relocations). These DLLs are linked with
// --disable-runtime-pseudo-reloc, so the link fails on any such reference. There is never a
// pseudo-relocation to apply, and nothing for the relocator to do. Yet the run time's version
// would bring its section walking, and its error report through the C library's stdio and
// abort, into every such DLL: about 3.5 KB of a module of about 60 KB.
//
// The list that the start-up hands the relocator is still named here. The linker then keeps the
// list's two ends in the PDB's public symbols, and the module's toolchain check (tests/module)
// fails unless they are closer than the run time's smallest entry, that is, unless the list is
// empty.
extern "C" char __RUNTIME_PSEUDO_RELOC_LIST__[];
extern "C" char __RUNTIME_PSEUDO_RELOC_LIST_END__[];

extern "C" void _pei386_runtime_relocator() {
    __asm__ volatile("" : : "r"(__RUNTIME_PSEUDO_RELOC_LIST__), "r"(__RUNTIME_PSEUDO_RELOC_LIST_END__));
}
