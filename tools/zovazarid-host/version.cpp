#include "version.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#include "zo_build_id.h"

namespace host {

const char* BuildId() { return ZO_BUILD_ID; }

std::string FileVersionText(const char* dll) {
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(dll, &ignored);
    if (size == 0) return "";
    std::vector<char> info(size);
    if (!::GetFileVersionInfoA(dll, 0, size, info.data())) return "";
    // The texts live in the block of the resource's first language and code page.
    struct Translation {
        WORD language;
        WORD codePage;
    }* translation = nullptr;
    UINT length = 0;
    if (!::VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                          &length) ||
        length < sizeof *translation)
        return "";
    char path[64];
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\FileVersion", translation->language,
                  translation->codePage);
    char* text = nullptr;
    if (!::VerQueryValueA(info.data(), path, reinterpret_cast<void**>(&text), &length) || text == nullptr ||
        length == 0)
        return "";
    return std::string(text);
}

}  // namespace host
