// The program's output: the module's ANSI texts and the user's names written so that a console,
// a UTF-8 terminal or a file each shows them right.
#include <windows.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host.h"

namespace host {
namespace {

// What a stream can show: ANSI bytes as they are, UTF-8, or UTF-16 through the console.
enum class Charset { kAnsi, kUtf8, kConsole };

bool LocaleIsUtf8() {
    if (::GetConsoleOutputCP() == CP_UTF8) return true;
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        std::string text(v);
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text.find("utf-8") != std::string::npos || text.find("utf8") != std::string::npos;
    }
    return false;
}

Charset CharsetOf(DWORD stdHandle) {
    DWORD mode;
    if (::GetConsoleMode(::GetStdHandle(stdHandle), &mode)) return Charset::kConsole;
    return LocaleIsUtf8() ? Charset::kUtf8 : Charset::kAnsi;
}

void WriteText(FILE* stream, DWORD stdHandle, const char* text) {
    static const Charset charsets[2] = {CharsetOf(STD_OUTPUT_HANDLE), CharsetOf(STD_ERROR_HANDLE)};
    Charset cs = charsets[stdHandle == STD_ERROR_HANDLE];
    bool ascii = true;
    for (const char* p = text; *p; ++p) ascii = ascii && static_cast<unsigned char>(*p) < 0x80;
    if (cs == Charset::kAnsi || ascii) {
        std::fputs(text, stream);
        return;
    }
    int n = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring wide(n > 0 ? n : 1, L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, &wide[0], n);
    if (cs == Charset::kConsole) {
        std::fflush(stream);
        DWORD written;
        ::WriteConsoleW(::GetStdHandle(stdHandle), wide.c_str(), static_cast<DWORD>(wide.size() - 1),
                        &written, nullptr);
        return;
    }
    int m = ::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(m > 0 ? m : 1, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, &utf8[0], m, nullptr, nullptr);
    std::fputs(utf8.c_str(), stream);
}

void VPrint(FILE* stream, DWORD stdHandle, const char* format, va_list args) {
    char buffer[2048];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    WriteText(stream, stdHandle, buffer);
}

}  // namespace

void OutWide(const std::wstring& text) {
    static const Charset cs = CharsetOf(STD_OUTPUT_HANDLE);
    if (cs == Charset::kConsole) {
        std::fflush(stdout);
        DWORD written;
        ::WriteConsoleW(::GetStdHandle(STD_OUTPUT_HANDLE), text.c_str(), static_cast<DWORD>(text.size()),
                        &written, nullptr);
        return;
    }
    const UINT cp = cs == Charset::kUtf8 ? CP_UTF8 : CP_ACP;
    int n = ::WideCharToMultiByte(cp, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(n > 0 ? n : 1, '\0');
    ::WideCharToMultiByte(cp, 0, text.c_str(), -1, &bytes[0], n, nullptr, nullptr);
    std::fputs(bytes.c_str(), stdout);
}

void Out(const char* format, ...) {
    va_list args;
    va_start(args, format);
    VPrint(stdout, STD_OUTPUT_HANDLE, format, args);
    va_end(args);
}

void Err(const char* format, ...) {
    va_list args;
    va_start(args, format);
    VPrint(stderr, STD_ERROR_HANDLE, format, args);
    va_end(args);
}

}  // namespace host
