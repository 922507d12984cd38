// The request and reply rules of the hot-key dialog, free of any window.
#pragma once
#include <string>
#include <vector>

namespace hotkey {

struct HotKeyEntry {
    std::string name;
    unsigned long mark;  // 0 clear, anything else ticked
    bool shown;          // only entries with a name get a row
};

struct HotKeyRequest {
    int lock = 0;
    int count = 0;
    std::vector<HotKeyEntry> entries;  // `count` of them
};

struct HotKeyRow {
    std::string name;
    int mark;  // 1 ticked, 0 clear
};

// Reads the host's argument vector: lock switch, entry count N, then N pairs of name and mark.
// Exactly 2 + 2N elements are read; a null element reads as "". A negative count reads as 0.
HotKeyRequest ParseRequest(const char* const* args);

// The reply the host receives after OK, without its closing "END_QUERY".
std::vector<std::string> BuildReply(int lock, const std::vector<HotKeyRow>& rows);

// Reads a number written with a decimal point as atof does in the "C" locale, whatever locale
// the host has set in the runtime it shares with the module.
double ReadDecimal(std::string text);

// Full path of the key-layout viewer beside the given executable path.
std::string ViewerPathFor(const std::string& executable);

}  // namespace hotkey
