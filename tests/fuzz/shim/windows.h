// The native fuzz build compiles the pure rules on this machine, where the platform header does
// not exist. The public header needs only these two names from it.
#pragma once
#define __stdcall
typedef struct HWND__* HWND;
