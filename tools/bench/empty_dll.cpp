// Deliberately empty: the baseline that store_bench loads and frees against the module. Compiled
// and linked as the module is (cmake/module_flags.part.cmake) and stripped, so that only the
// start-up code of every such DLL remains.
