// The module's application object: exists from load to unload and announces both.
#pragma once

namespace bridge {

class VazaRidModule {
public:
    VazaRidModule();
    VazaRidModule(const VazaRidModule&) = delete;
    VazaRidModule& operator=(const VazaRidModule&) = delete;

    // Called by the entry point after the module-wide objects exist; always succeeds.
    bool InitInstance();
    // Called by the entry point at unload, before the module-wide objects are destroyed.
    int ExitInstance();
};

}  // namespace bridge
