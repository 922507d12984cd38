// The module's application object. It lives from load to unload and writes a debug line at
// each end.
#pragma once

namespace bridge {

class VazaRidModule {
public:
    VazaRidModule();
    VazaRidModule(const VazaRidModule&) = delete;
    VazaRidModule& operator=(const VazaRidModule&) = delete;

    // The entry point calls this once the module-wide objects exist. It always succeeds.
    bool InitInstance();
    // The entry point calls this at unload, before the module-wide objects are destroyed.
    int ExitInstance();
};

}  // namespace bridge
