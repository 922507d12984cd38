#include "hotkey/hot_key_rules.h"

#include <clocale>
#include <cstdlib>

namespace hotkey {
namespace {

const char* TextOrEmpty(const char* s) { return s ? s : ""; }

}  // namespace

HotKeyRequest ParseRequest(const char* const* args) {
    HotKeyRequest r;
    r.lock = std::atoi(TextOrEmpty(args[0]));
    int n = std::atoi(TextOrEmpty(args[1]));
    r.count = n > 0 ? n : 0;
    // Not reserved ahead: the count comes from the host and may be far larger than the vector.
    for (int k = 0; k < r.count; ++k) {
        HotKeyEntry e;
        e.name = TextOrEmpty(args[2 + 2 * k]);
        e.mark = static_cast<unsigned long>(std::atoi(TextOrEmpty(args[3 + 2 * k])));
        e.shown = !e.name.empty();
        r.entries.push_back(std::move(e));
    }
    return r;
}

std::vector<std::string> BuildReply(int lock, const std::vector<HotKeyRow>& rows) {
    std::vector<std::string> reply;
    reply.reserve(rows.size() * 2 + 4);
    reply.push_back("VAZARID_STATUS_SAVE");
    reply.push_back(std::to_string(lock));
    reply.push_back(std::to_string(rows.size()));
    for (const HotKeyRow& row : rows) {
        reply.push_back(row.name);
        reply.push_back(std::to_string(row.mark));
    }
    return reply;
}

double ReadDecimal(std::string text) {
    const lconv* numeric = std::localeconv();
    const char point = numeric && numeric->decimal_point && numeric->decimal_point[0]
                           ? numeric->decimal_point[0]
                           : '.';
    if (point != '.') {
        for (char& c : text)
            if (c == '.') c = point;
    }
    return std::atof(text.c_str());
}

std::string ViewerPathFor(const std::string& executable) {
    size_t slash = executable.rfind('\\');
    std::string folder = slash == std::string::npos ? std::string() : executable.substr(0, slash);
    return folder + "\\Ostra.exe";
}

}  // namespace hotkey
