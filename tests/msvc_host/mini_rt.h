// What a host program built with the Microsoft C++ ABI needs when it brings no C runtime: the
// few system functions it calls, the memory functions the compiler may call by itself, output,
// and a check that counts failures.
#pragma once
#include "host_classes.h"

typedef unsigned long DWORD;
typedef unsigned int UINT;
#if defined(_M_X64)
typedef unsigned __int64 UINT_PTR;
typedef __int64 LONG_PTR;
#else
typedef unsigned int UINT_PTR;
typedef long LONG_PTR;
#endif
typedef void* HANDLE;
typedef struct HKEY__* HKEY;
typedef struct HINSTANCE__* HMODULE;
typedef int BOOL;

#define ZO_IMPORT __declspec(dllimport)
#define ZO_WINAPI __stdcall
typedef void(__stdcall* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);
typedef BOOL(__stdcall* WNDENUMPROC)(HWND, LONG_PTR);

extern "C" {
ZO_IMPORT void ZO_WINAPI ExitProcess(UINT code);
ZO_IMPORT HANDLE ZO_WINAPI GetStdHandle(DWORD which);
ZO_IMPORT BOOL ZO_WINAPI WriteFile(HANDLE file, const void* data, DWORD size, DWORD* written,
                                   void* overlapped);
ZO_IMPORT BOOL ZO_WINAPI ReadFile(HANDLE file, void* data, DWORD size, DWORD* read, void* overlapped);
ZO_IMPORT HANDLE ZO_WINAPI CreateFileA(const char* name, DWORD access, DWORD share, void* security,
                                       DWORD disposition, DWORD flags, HANDLE templ);
ZO_IMPORT BOOL ZO_WINAPI CloseHandle(HANDLE h);
ZO_IMPORT BOOL ZO_WINAPI DeleteFileA(const char* name);
ZO_IMPORT UINT ZO_WINAPI GetWindowsDirectoryA(char* buffer, UINT size);
ZO_IMPORT HANDLE ZO_WINAPI GetProcessHeap();
ZO_IMPORT void* ZO_WINAPI HeapAlloc(HANDLE heap, DWORD flags, unsigned size);
ZO_IMPORT BOOL ZO_WINAPI HeapFree(HANDLE heap, DWORD flags, void* p);
ZO_IMPORT DWORD ZO_WINAPI GetCurrentThreadId();
ZO_IMPORT HMODULE ZO_WINAPI GetModuleHandleA(const char* name);
ZO_IMPORT void* ZO_WINAPI GetProcAddress(HMODULE module, const char* name);
ZO_IMPORT BOOL ZO_WINAPI WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                                    const char* file);
ZO_IMPORT DWORD ZO_WINAPI GetPrivateProfileSectionA(const char* section, char* buffer, DWORD size,
                                                    const char* file);

ZO_IMPORT UINT_PTR ZO_WINAPI SetTimer(HWND hwnd, UINT_PTR id, UINT ms, TIMERPROC proc);
ZO_IMPORT BOOL ZO_WINAPI KillTimer(HWND hwnd, UINT_PTR id);
ZO_IMPORT BOOL ZO_WINAPI EnumThreadWindows(DWORD thread, WNDENUMPROC proc, LONG_PTR param);
ZO_IMPORT int ZO_WINAPI GetClassNameA(HWND hwnd, char* name, int size);
ZO_IMPORT BOOL ZO_WINAPI IsWindowVisible(HWND hwnd);
ZO_IMPORT BOOL ZO_WINAPI PostMessageA(HWND hwnd, UINT msg, UINT_PTR wparam, LONG_PTR lparam);
ZO_IMPORT HWND ZO_WINAPI GetDlgItem(HWND dialog, int id);

ZO_IMPORT long ZO_WINAPI RegCreateKeyExA(HKEY key, const char* sub, DWORD reserved, char* cls, DWORD options,
                                         DWORD access, void* security, HKEY* result, DWORD* disposition);
ZO_IMPORT long ZO_WINAPI RegSetValueExA(HKEY key, const char* name, DWORD reserved, DWORD type,
                                        const void* data, DWORD size);
ZO_IMPORT long ZO_WINAPI RegDeleteKeyA(HKEY key, const char* sub);
ZO_IMPORT long ZO_WINAPI RegCloseKey(HKEY key);

// The compiler may emit calls to these for copies and zeroing.
void* __cdecl memset(void* p, int c, decltype(sizeof 0) n);
void* __cdecl memcpy(void* d, const void* s, decltype(sizeof 0) n);
}

#define ZO_HKEY_CURRENT_USER ((HKEY)(LONG_PTR)0x80000001)
#define ZO_INVALID_HANDLE    ((HANDLE)(LONG_PTR)-1)

namespace rt {

unsigned Length(const char* s);
bool Equal(const char* a, const char* b);
// Position of `needle` in `text`, or -1.
int Find(const char* text, const char* needle);
void Copy(char* to, unsigned size, const char* from);

void Out(const char* s);
void OutInt(int v);

// Counts and prints a failed check; the process exit code is the number of failures.
void Check(bool ok, const char* what, int line);
int Failures();

}  // namespace rt

#define CHECK(cond) rt::Check((cond), #cond, __LINE__)
