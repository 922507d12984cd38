// Where the stand-in viewer records its starts: one file per start in a folder under TEMP.
#pragma once
#include <string>
#include <vector>

namespace zt {

struct ViewerStart {
    std::string path;        // the program's own full path
    std::string parameters;  // its command line after the program name
    int show = -1;           // the show command it was given, -1 when none
    std::string directory;   // its working directory
};

std::string ViewerRecordFolder();
// Each start writes one file; returns true when written.
bool RecordViewerStart(const ViewerStart& start);
std::vector<ViewerStart> ReadViewerStarts();
void ClearViewerStarts();

}  // namespace zt
