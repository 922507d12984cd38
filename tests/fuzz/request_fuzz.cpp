// hotkey::ParseRequest on a vector of exactly 2 + 2N elements, N being what element 1 reads as:
// the vector and every string sit in allocations of their exact size, so a read past either is
// caught. The reply built from the parsed list must read back, through ParseRequest again, as
// the shown rows with their marks. ViewerPathFor and ReadDecimal get fuzz text as well.
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_text.h"
#include "hotkey/hot_key_rules.h"

namespace {

struct Element {
    bool null;
    std::string text;  // up to its first NUL, as the module sees it
};

Element Take(FuzzedDataProvider& in) {
    const bool null = in.ConsumeIntegral<uint8_t>() % 16 == 0;
    const std::string raw = in.ConsumeRandomLengthString(64);
    return {null, null ? std::string() : std::string(raw.c_str())};
}

// Owns exact copies of the elements and the vector of pointers to them.
struct Vector {
    explicit Vector(const std::vector<Element>& elements) : pointers(new const char*[elements.size()]) {
        for (size_t i = 0; i < elements.size(); ++i) {
            if (elements[i].null) {
                pointers[i] = nullptr;
                continue;
            }
            copies.push_back(fuzz::Exact(elements[i].text));
            pointers[i] = copies.back().get();
        }
    }
    std::vector<std::unique_ptr<char[]>> copies;
    std::unique_ptr<const char*[]> pointers;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    std::vector<Element> request{Take(in), Take(in)};
    const int n = fuzz::ReferenceInt(request[1].text);
    const int count = n > 0 ? n : 0;
    if (count > 512) return 0;  // a vector that large says nothing more, and the run stays fast
    for (int i = 0; i < 2 * count; ++i) request.push_back(Take(in));
    const Vector args(request);

    // A list that held an earlier request, to show that nothing of it survives.
    hotkey::HotKeyList list;
    const char* const earlier[] = {"1", "2", "Alarm", "1", "Zoom", "0"};
    FUZZ_CHECK(hotkey::ParseRequest(earlier, list));
    FUZZ_CHECK(hotkey::ParseRequest(args.pointers.get(), list));

    FUZZ_CHECK(list.m_bLock == fuzz::ReferenceInt(request[0].text));
    FUZZ_CHECK(list.m_nCount == count);
    FUZZ_CHECK(list.m_arrName.size() == static_cast<size_t>(count));
    FUZZ_CHECK(list.m_arrCheck.size() == static_cast<size_t>(count));
    std::vector<std::pair<std::string, bool>> shown;
    for (int k = 0; k < count; ++k) {
        const Element& name = request[2 + 2 * k];
        FUZZ_CHECK(name.text == list.m_arrName[k]);
        FUZZ_CHECK(list.Shown(k) == !name.text.empty());
        const int mark = fuzz::ReferenceInt(request[3 + 2 * k].text);
        FUZZ_CHECK(list.m_arrCheck[k] == static_cast<unsigned long>(mark));
        if (list.Shown(k)) shown.emplace_back(name.text, mark != 0);
    }
    FUZZ_CHECK(list.m_nShown == static_cast<int>(shown.size()));

    // The reply as OK builds it (lock, row count, then name and mark per shown row), read back.
    base::StringList reply;
    FUZZ_CHECK(hotkey::AppendReplyHead(reply, list.m_bLock, static_cast<int>(shown.size())));
    for (const auto& row : shown)
        FUZZ_CHECK(reply.Add(row.first.c_str()) && hotkey::AppendReplyMark(reply, row.second));
    FUZZ_CHECK(reply.size() == 3 + 2 * shown.size());
    FUZZ_CHECK(::strcmp(reply[0], "VAZARID_STATUS_SAVE") == 0);
    std::unique_ptr<const char*[]> block(new const char*[reply.size()]);
    for (size_t i = 0; i < reply.size(); ++i) block[i] = reply[i];
    hotkey::HotKeyList back;
    FUZZ_CHECK(hotkey::ParseRequest(block.get() + 1, back));
    FUZZ_CHECK(back.m_bLock == list.m_bLock);
    FUZZ_CHECK(back.m_nCount == static_cast<int>(shown.size()));
    for (size_t r = 0; r < shown.size(); ++r) {
        FUZZ_CHECK(shown[r].first == back.m_arrName[r]);
        FUZZ_CHECK(::strcmp(reply[4 + 2 * r], shown[r].second ? "1" : "0") == 0);
        FUZZ_CHECK(back.m_arrCheck[r] == (shown[r].second ? 1u : 0u));
    }

    // Beside the request: the viewer's path and the column factors' reader.
    const std::string executable = in.ConsumeRandomLengthString(300);
    base::Text viewer;
    const bool none = executable.empty() && in.ConsumeBool();
    FUZZ_CHECK(hotkey::ViewerPathFor(none ? nullptr : fuzz::Exact(executable).get(), viewer));
    const size_t slash = std::string(executable.c_str()).rfind('\\');
    const std::string folder = slash == std::string::npos ? std::string() : executable.substr(0, slash);
    FUZZ_CHECK(folder + "\\Ostra.exe" == viewer.c_str());
    const std::string factor = in.ConsumeRemainingBytesAsString();
    const double read = hotkey::ReadDecimal(fuzz::Exact(factor).get());
    const double expected = ::strtod(std::string(factor.c_str()).substr(0, 63).c_str(), nullptr);
    FUZZ_CHECK(read == expected || (read != read && expected != expected));
    return 0;
}
