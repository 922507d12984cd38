// Deliberately empty: the baseline that store_bench loads and frees against the module. Built with
// the same toolchain and runtime options, so only the start-up code of every DLL remains.
