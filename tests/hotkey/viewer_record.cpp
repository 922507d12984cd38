#include "viewer_record.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace zt {

std::string ViewerRecordFolder() {
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    return std::string(temp) + "zo-viewer-starts";
}

bool RecordViewerStart(const ViewerStart& start) {
    std::string folder = ViewerRecordFolder();
    ::CreateDirectoryA(folder.c_str(), nullptr);
    char name[64];
    std::snprintf(name, sizeof name, "\\start-%lu-%lu.txt", ::GetCurrentProcessId(), ::GetTickCount());
    std::string temp = folder + name + ".part";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    std::string text = start.path + "\n" + start.parameters + "\n" + std::to_string(start.show) + "\n" +
                       start.directory + "\n";
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fclose(f) == 0 && ok;
    // Renamed when complete, so that a reader never sees half a record.
    return ok && ::MoveFileA(temp.c_str(), (folder + name).c_str());
}

std::vector<ViewerStart> ReadViewerStarts() {
    std::vector<ViewerStart> starts;
    std::string folder = ViewerRecordFolder();
    WIN32_FIND_DATAA fd;
    HANDLE h = ::FindFirstFileA((folder + "\\start-*.txt").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return starts;
    do {
        FILE* f = std::fopen((folder + "\\" + fd.cFileName).c_str(), "rb");
        if (!f) continue;
        std::string text;
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
        std::vector<std::string> lines;
        for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(text.substr(at, end - at));
        if (lines.size() < 4) continue;
        starts.push_back({lines[0], lines[1], std::atoi(lines[2].c_str()), lines[3]});
    } while (::FindNextFileA(h, &fd));
    ::FindClose(h);
    return starts;
}

void ClearViewerStarts() {
    std::string folder = ViewerRecordFolder();
    WIN32_FIND_DATAA fd;
    HANDLE h = ::FindFirstFileA((folder + "\\start-*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
        ::DeleteFileA((folder + "\\" + fd.cFileName).c_str());
    } while (::FindNextFileA(h, &fd));
    ::FindClose(h);
}

}  // namespace zt
