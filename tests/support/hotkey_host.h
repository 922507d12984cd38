// What a host of the hot-key dialog needs in the tests: a request vector, a recording
// callback, and reading and clicking the dialog's list as a user sees it.
#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "ZOVazaRid_UI.h"

namespace zt {

// Argument vector of strings; an empty optional is a null element.
class Request {
public:
    Request(std::initializer_list<std::optional<std::string>> elements);
    char** args() { return pointers_.data(); }
    int size() const { return static_cast<int>(pointers_.size()); }

private:
    std::vector<std::optional<std::string>> texts_;
    std::vector<char*> pointers_;
};

// Everything the host's callback was given, copied during the call.
struct Reply {
    const char* name_pointer = nullptr;
    std::string name;
    int count = 0;
    std::vector<std::string> entries;
};

void __stdcall RecordingCallback(const char* name, int count, char** entries);
// Replies seen since the last ClearReplies().
std::vector<Reply>& Replies();
void ClearReplies();

// One row of the hot-key list as it is shown.
struct Row {
    std::string name;  // column 1
    int state_image;   // 1 clear mark, 2 ticked mark
    bool operator==(const Row& o) const { return name == o.name && state_image == o.state_image; }
};

HWND ListOf(HWND dialog);
std::vector<Row> RowsOf(HWND list);
int StateImage(HWND list, int row);
int ColumnWidth(HWND list, int column);
std::string ColumnTitle(HWND list, int column);
std::wstring ColumnTitleW(HWND list, int column);
// The text of one cell as a program reads it through LVM_GETITEMTEXTA / W. The buffer is filled
// with 0x7f first, so that a text the list leaves unterminated shows as such.
std::string ItemTextA(HWND list, int row, int column);
std::wstring ItemTextW(HWND list, int row, int column);
int HeaderCount(HWND list);

// Client point in the middle of a row, at `fraction` of the width of `column`.
POINT CellPoint(HWND list, int row, int column, double fraction = 0.5);
// A mouse click at a client point of the list, as the list sees one from the user.
void PostedClick(HWND list, POINT client);

}  // namespace zt
