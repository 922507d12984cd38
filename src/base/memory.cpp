// The module is built without the C++ library, so these are its only allocation functions.
// There is no throwing operator new on purpose: code that could throw on allocation does not
// link. Everything allocates through base::New, base::Array, base::Text and base::StringList,
// which give back null or false when memory runs out.
#include <stdlib.h>

#include <cstddef>

void operator delete(void* p) noexcept { ::free(p); }
void operator delete(void* p, std::size_t) noexcept { ::free(p); }
void operator delete[](void* p) noexcept { ::free(p); }
void operator delete[](void* p, std::size_t) noexcept { ::free(p); }

// A pure virtual call can only happen during construction or destruction, and the module makes
// no such call. If one happens anyway, end the process at once rather than run on garbage.
extern "C" void __cxa_pure_virtual() { ::abort(); }
