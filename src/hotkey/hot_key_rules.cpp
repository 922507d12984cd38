#include "hotkey/hot_key_rules.h"

#include <locale.h>
#include <stdlib.h>
#include <string.h>

#include <utility>

#include "base/number.h"

namespace hotkey {
namespace {

const char* TextOrEmpty(const char* s) { return s ? s : ""; }

// Whether `room` takes `need` and is at most twice that: what the module keeps stays in
// proportion to the last request, and an empty request gives everything back.
bool RoomFor(size_t room, size_t need) { return need > 0 && room >= need && room - need <= need; }

}  // namespace

void HotKeyList::Swap(HotKeyList& other) noexcept {
    std::swap(m_bLock, other.m_bLock);
    std::swap(m_nCount, other.m_nCount);
    std::swap(m_nShown, other.m_nShown);
    m_arrName.Swap(other.m_arrName);
    m_arrCheck.Swap(other.m_arrCheck);
}

bool ParseRequest(const char* const* args, HotKeyList& out) {
    const int n = base::ReadInt(args[1]);
    const size_t count = static_cast<size_t>(n > 0 ? n : 0);
    const char* const* entries = args + 2;
    const auto name = [entries](size_t k) { return entries[2 * k]; };
    // The names are measured first and stored in one go: the count alone is not trusted for a
    // reservation (it comes from the host), the texts it stands for are.
    size_t chars = 0;
    int shown = 0;
    bool wide = false;
    for (size_t k = 0; k < count; ++k) {
        const size_t length = base::CopyText(nullptr, entries[2 * k], base::StringList::kNoLimit);
        if (length + 1 >= base::StringList::kNoLimit - chars) return false;
        chars += length + 1;
        shown += length != 0;
        wide = wide || !Marks::Small(entries[2 * k + 1]);
    }
    HotKeyList r;
    // A host mostly sends the same list again: the last request's room takes the new one where it
    // is enough and not much more, so that the names need no pages that the system hands out
    // afresh. Nothing can fail in that room; a request that needs new room leaves the last one
    // as it was until it is complete.
    if (RoomFor(out.m_arrName.charCapacity(), chars) && RoomFor(out.m_arrName.textCapacity(), count) &&
        RoomFor(out.m_arrCheck.capacity(), Marks::Bytes(count, wide))) {
        r.Swap(out);
        r.m_arrName.Empty();
        r.m_arrCheck.Empty();
    }
    r.m_bLock = base::ReadInt(args[0]);
    r.m_nCount = static_cast<int>(count);
    r.m_nShown = shown;
    if (!r.m_arrName.AddMeasured(count, name, chars) || !r.m_arrCheck.Resize(count, wide)) return false;
    for (size_t k = 0; k < count; ++k)
        r.m_arrCheck.Set(k, static_cast<unsigned long>(base::ReadInt(entries[2 * k + 1])));
    out.Swap(r);
    return true;
}

bool Reply::Reserve(size_t count, size_t chars) {
    return m_arrEntry.Reserve(count) && m_arrChars.Reserve(chars);
}

bool Reply::Add(const char* text) {
    char* at = Append(text, ::strlen(text) + 1);
    return at != nullptr && Point(at);
}

char* Reply::Append(const char* bytes, size_t n) {
    if (n > m_arrChars.capacity() - m_arrChars.size()) return nullptr;
    char* at = m_arrChars.Extend(n);
    ::memcpy(at, bytes, n);
    return at;
}

bool AppendReplyMark(base::StringList& reply, bool ticked) { return reply.Add(ticked ? "1" : "0", 1); }

double ReadDecimal(const char* text) {
    char buffer[64];
    ::strncpy(buffer, TextOrEmpty(text), sizeof buffer - 1);
    buffer[sizeof buffer - 1] = '\0';
    const lconv* numeric = ::localeconv();
    const char point =
        numeric && numeric->decimal_point && numeric->decimal_point[0] ? numeric->decimal_point[0] : '.';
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
