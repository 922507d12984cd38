// The module is built without the C++ library: these are the only allocation functions it has.
// There is no throwing operator new on purpose, so that an allocation that could throw does not
// link; everything allocates through base::New and base::Array, which give back null on failure.
#include <stdlib.h>

#include <cstddef>

void operator delete(void* p) noexcept { ::free(p); }
void operator delete(void* p, std::size_t) noexcept { ::free(p); }
void operator delete[](void* p) noexcept { ::free(p); }
void operator delete[](void* p, std::size_t) noexcept { ::free(p); }

// A pure virtual call can only come from a call during construction or destruction, which the
// module does not make; end the process cleanly instead of running into garbage.
extern "C" void __cxa_pure_virtual() { ::abort(); }
