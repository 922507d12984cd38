// Linked into every DLL built as the module is (cmake/module_flags.part.cmake), in place of the
// run time's own relocator.
//
// The run time's start-up calls _pei386_runtime_relocator to patch references to data that a
// DLL imported without marking it so (runtime pseudo-relocations). These DLLs are linked with
// --disable-runtime-pseudo-reloc: the link fails on any such reference, so there is never a
// pseudo-relocation to apply and nothing for the relocator to do. The run time's version would
// still bring its section walking and its error report through the C library's stdio (and
// abort) into every such DLL: 3.5 KB of a 60 KB module.
extern "C" void _pei386_runtime_relocator() {}
