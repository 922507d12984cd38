#include "mini_rt.h"

extern "C" {
void* __cdecl memset(void* p, int c, decltype(sizeof 0) n) {
    unsigned char* b = static_cast<unsigned char*>(p);
    while (n--) *b++ = static_cast<unsigned char>(c);
    return p;
}
void* __cdecl memcpy(void* d, const void* s, decltype(sizeof 0) n) {
    unsigned char* to = static_cast<unsigned char*>(d);
    const unsigned char* from = static_cast<const unsigned char*>(s);
    while (n--) *to++ = *from++;
    return d;
}
}

// A host's new and delete; new-expressions of the module's classes go through these.
void* operator new(decltype(sizeof 0) size) { return HeapAlloc(GetProcessHeap(), 0, size ? size : 1); }
void operator delete(void* p) noexcept {
    if (p) HeapFree(GetProcessHeap(), 0, p);
}
void operator delete(void* p, unsigned) noexcept { operator delete(p); }

namespace rt {
namespace {
int g_failures = 0;
}

unsigned Length(const char* s) {
    unsigned n = 0;
    while (s[n]) ++n;
    return n;
}

bool Equal(const char* a, const char* b) {
    if (!a || !b) return a == b;
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

int Find(const char* text, const char* needle) {
    unsigned n = Length(needle);
    for (int i = 0; text[i]; ++i) {
        unsigned k = 0;
        while (k < n && text[i + k] == needle[k]) ++k;
        if (k == n) return i;
    }
    return -1;
}

void Copy(char* to, unsigned size, const char* from) {
    unsigned i = 0;
    for (; i + 1 < size && from[i]; ++i) to[i] = from[i];
    if (size) to[i] = 0;
}

void Out(const char* s) {
    DWORD written = 0;
    WriteFile(GetStdHandle(static_cast<DWORD>(-11)), s, Length(s), &written, nullptr);
}

void OutInt(int v) {
    char buf[16];
    char* p = buf + sizeof buf;
    *--p = 0;
    unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
    do *--p = static_cast<char>('0' + u % 10);
    while (u /= 10);
    if (v < 0) *--p = '-';
    Out(p);
}

void Check(bool ok, const char* what, int line) {
    if (ok) return;
    ++g_failures;
    Out("FAILED line ");
    OutInt(line);
    Out(": ");
    Out(what);
    Out("\n");
}

int Failures() { return g_failures; }

}  // namespace rt
