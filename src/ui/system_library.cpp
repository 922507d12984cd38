#include "ui/system_library.h"

namespace ui {

HMODULE LoadSystemLibrary(const wchar_t* name) {
    wchar_t path[MAX_PATH + 32];
    const UINT folder = ::GetSystemDirectoryW(path, MAX_PATH);
    if (folder == 0 || folder >= MAX_PATH) return nullptr;
    size_t n = folder;
    path[n++] = L'\\';
    for (const wchar_t* c = name; *c; ++c) {
        if (n + 1 >= sizeof path / sizeof path[0]) return nullptr;
        path[n++] = *c;
    }
    path[n] = L'\0';
    // This makes the library's own imports be searched for beside it, in the system folder, too.
    return ::LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace ui
