/*
 * Turns the host's argument strings into a HotKeyList and supplies the reply head, column factors
 * and viewer path that the dialog and the viewer start work with. Nothing here keeps state between
 * calls. A step that runs out of memory returns false, and the caller drops what was built so far.
 */
#include "hotkey/hot_key_rules.h"

#include <locale.h>
#include <stdlib.h>
#include <string.h>

#include <utility>

#include "base/number.h"

namespace hotkey {
namespace {

const char* TextOrEmpty(const char* s) { return s ? s : ""; }

}  // namespace

void HotKeyList::Swap(HotKeyList& other) noexcept {
    std::swap(m_bLock, other.m_bLock);
    std::swap(m_nCount, other.m_nCount);
    m_arrName.Swap(other.m_arrName);
    m_arrCheck.Swap(other.m_arrCheck);
}

bool ParseRequest(const char* const* args, HotKeyList& out) {
    HotKeyList r;
    r.m_bLock = base::ReadInt(args[0]);
    const int n = base::ReadInt(args[1]);
    r.m_nCount = n > 0 ? n : 0;
    // The entries are measured first and stored in one go: the count alone is not trusted for a
    // reservation (it comes from the host), the texts it stands for are.
    size_t chars = 0;
    // With a count of 2, the names are args[2] and args[4], the marks args[3] and args[5]; the 1
    // is each name's terminator.
    for (int k = 0; k < r.m_nCount; ++k) chars += ::strlen(TextOrEmpty(args[2 + 2 * k])) + 1;
    const size_t count = static_cast<size_t>(r.m_nCount);
    if (!r.m_arrName.Reserve(count, chars) || !r.m_arrCheck.Reserve(count)) return false;
    for (int k = 0; k < r.m_nCount; ++k) {
        if (!r.m_arrName.Add(TextOrEmpty(args[2 + 2 * k])) ||
            !r.m_arrCheck.Push(static_cast<unsigned long>(base::ReadInt(args[3 + 2 * k]))))
            return false;
    }
    // Nothing earlier touches `out`, and its former entries leave with `r`.
    out.Swap(r);
    return true;
}

bool AppendReplyHead(base::StringList& reply, int lock, int rows) {
    // A failure midway leaves the earlier strings in `reply`, so OnOK builds in a list of its own.
    return reply.Add("VAZARID_STATUS_SAVE") && reply.Add(base::Decimal(lock).c_str()) &&
           reply.Add(base::Decimal(rows).c_str());
}

bool AppendReplyMark(base::StringList& reply, bool ticked) { return reply.Add(ticked ? "1" : "0", 1); }

double ReadDecimal(const char* text) {
    char buffer[64];
    ::strncpy(buffer, TextOrEmpty(text), sizeof buffer - 1);
    // strncpy writes no terminator when the text fills all 63 bytes.
    buffer[sizeof buffer - 1] = '\0';
    const lconv* numeric = ::localeconv();
    const char point = numeric && numeric->decimal_point && numeric->decimal_point[0]
                           ? numeric->decimal_point[0]
                           : '.';
    // Under a comma locale atof would stop at the point and read "0.25" as 0, so it becomes "0,25"
    // first.
    if (point != '.') {
        for (char* c = buffer; *c; ++c)
            if (*c == '.') *c = point;
    }
    return ::atof(buffer);
}

bool ViewerPathFor(const char* executable, base::Text& out) {
    const char* slash = ::strrchr(TextOrEmpty(executable), '\\');
    // The length leaves out the backslash, which the appended name brings back: "C:\App\host.exe"
    // gives 6, "C:\App".
    const size_t folder = slash ? static_cast<size_t>(slash - executable) : 0;
    return out.Assign(executable, folder) && out.Append("\\Ostra.exe");
}

}  // namespace hotkey
