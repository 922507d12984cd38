// A DLL linked as the module is, whose code needs the compiler's arithmetic helpers (64-bit
// division and remainder on x86, 128-bit on x64): those must come from the static libgcc, so
// that the DLL still imports nothing but system DLLs.
#include <windows.h>

#if defined(_WIN64)
typedef __int128 ZoProbeWide;
typedef unsigned __int128 ZoProbeUnsignedWide;
#else
typedef long long ZoProbeWide;
typedef unsigned long long ZoProbeUnsignedWide;
#endif

extern "C" __declspec(dllexport) ZoProbeWide ZoProbeDivide(ZoProbeWide a, ZoProbeWide b) {
    return b ? a / b : 0;
}
extern "C" __declspec(dllexport) ZoProbeUnsignedWide
    ZoProbeRemainder(ZoProbeUnsignedWide a, ZoProbeUnsignedWide b) {
    return b ? a % b : 0;
}
