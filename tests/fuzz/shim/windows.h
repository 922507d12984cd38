// The native fuzz build compiles the pure rules on this machine, where the platform header does
// not exist. The public header and the handle owner's traits need only these names from it.
#pragma once
#define __stdcall
#define WINAPI
typedef struct HWND__* HWND;
typedef void* HGDIOBJ;
typedef struct HFONT__* HFONT;
typedef struct HBRUSH__* HBRUSH;
extern "C" int WINAPI DeleteObject(HGDIOBJ);
typedef void* HANDLE;
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(-1))
extern "C" int WINAPI CloseHandle(HANDLE);
typedef struct HICON__* HICON;
extern "C" int WINAPI DestroyIcon(HICON);
typedef struct HKEY__* HKEY;
extern "C" long WINAPI RegCloseKey(HKEY);
