// A DLL linked as the module is, whose code needs the compiler's arithmetic helpers (64-bit
// division and remainder on i686): those must come from the static libgcc, so that the DLL
// still imports nothing but system DLLs.
#include <windows.h>

extern "C" __declspec(dllexport) long long ZoProbeDivide(long long a, long long b) { return b ? a / b : 0; }
extern "C" __declspec(dllexport) unsigned long long ZoProbeRemainder(unsigned long long a, unsigned long long b) {
    return b ? a % b : 0;
}
