// What the tests expect differently on the two architectures, said once: ZT_ARCH(x86, x64) is the
// value for the architecture the test is built for.
#pragma once

#if defined(_WIN64)
#define ZT_ARCH(x86, x64) (x64)
#else
#define ZT_ARCH(x86, x64) (x86)
#endif
