// The base layer's containers at the edges a fuzzer does not reach by chance: sizes at the end
// of the address space, a container's own contents handed back to it, a container moved from.
// Built and run natively with the fuzz targets, under the address and undefined-behaviour
// sanitizers, so that a write before a block or a read of a freed one ends the run.
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "base/array.h"
#include "base/handle.h"
#include "base/string_list.h"
#include "base/text.h"
#include "fuzz_text.h"
#include "hotkey/hot_key_rules.h"

// A size nobody can allocate is refused, not a reason to end the process.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

constexpr size_t kMax = SIZE_MAX;

std::string Joined(const base::StringList& list) {
    std::string all;
    for (size_t i = 0; i < list.size(); ++i) all += std::string(list[i]) + "|";
    return all;
}

void CommitOfAnyLengthStaysInsideWhatWasPrepared() {
    for (const size_t length : {kMax, kMax - 1, kMax - 4, size_t{6}}) {
        base::StringList list;
        FUZZ_CHECK(list.Add("ab"));
        char* at = list.Prepare(4);
        FUZZ_CHECK(at != nullptr);
        ::memcpy(at, "wxyz", 4);
        FUZZ_CHECK(!list.Commit(length));
        FUZZ_CHECK(Joined(list) == "ab|" && list.chars() == 3);
    }
    base::StringList list;
    FUZZ_CHECK(!list.Commit(0));  // nothing prepared
    char* at = list.Prepare(4);
    FUZZ_CHECK(at != nullptr);
    ::memcpy(at, "wxyz", 4);
    FUZZ_CHECK(list.Commit(4) && Joined(list) == "wxyz|");
}

void ReserveOfMoreThanTheAddressSpaceIsRefused() {
    base::StringList list;
    FUZZ_CHECK(list.Add("ab"));
    FUZZ_CHECK(!list.Reserve(kMax, 0));
    FUZZ_CHECK(!list.Reserve(1, kMax - 1));
    FUZZ_CHECK(Joined(list) == "ab|");
    base::Array<uint32_t> array;
    FUZZ_CHECK(array.Push(7));
    FUZZ_CHECK(!array.ReserveMore(kMax) && !array.Reserve(kMax / 2));
    FUZZ_CHECK(array.Extend(kMax) == nullptr && !array.Append(array.begin(), kMax));
    FUZZ_CHECK(array.size() == 1 && array[0] == 7);
    base::Text text;
    FUZZ_CHECK(text.Assign("abc"));
    FUZZ_CHECK(!text.Append("x", kMax - 1) && !text.Assign("x", kMax - 1));
    FUZZ_CHECK(::strcmp(text.c_str(), "abc") == 0);
}

// A list's texts sit at 32-bit offsets: where the address space is wider, a text that would
// end beyond them is refused before anything is allocated, and the list stays as it was.
void TextsBeyondTheOffsetsAreRefused() {
    if (sizeof(size_t) <= sizeof(uint32_t)) return;  // the address space is the bound there
    const size_t beyond = static_cast<size_t>(UINT32_MAX) + 1;
    base::StringList list;
    FUZZ_CHECK(list.Add("ab"));
    FUZZ_CHECK(list.Prepare(beyond - 3) == nullptr);  // 3 + (beyond - 3) + 1 characters
    FUZZ_CHECK(!list.Reserve(1, beyond - 3 + 1));
    FUZZ_CHECK(!list.AddMeasured(
        1, [](size_t) { return "x"; }, beyond - 3 + 1));
    FUZZ_CHECK(!list.Add("x", beyond - 3));
    FUZZ_CHECK(Joined(list) == "ab|" && list.chars() == 3 && list.Add("cd") && Joined(list) == "ab|cd|");
    // A request whose names would pass the offsets (257 names of 16 MB, one text) is refused as
    // one that does not fit: the list before it stays.
    hotkey::HotKeyList keys;
    const char* earlier[] = {"1", "1", "F1", "1"};
    FUZZ_CHECK(hotkey::ParseRequest(earlier, keys));
    const std::string name(size_t{16} << 20, 'n');
    const int count = 257;
    std::vector<const char*> request{"0", "257"};
    for (int k = 0; k < count; ++k) {
        request.push_back(name.c_str());
        request.push_back("1");
    }
    FUZZ_CHECK(!hotkey::ParseRequest(request.data(), keys));
    FUZZ_CHECK(keys.m_bLock == 1 && keys.m_nCount == 1 && keys.m_arrName.size() == 1);
    FUZZ_CHECK(::strcmp(keys.m_arrName[0], "F1") == 0 && keys.m_arrCheck[0] == 1);
}

// Doubling stops at the address space instead of wrapping to a small block.
void GrowthNeverWraps() {
    FUZZ_CHECK(base::GrownCapacity(0, 1, 1, 8) == 8);
    FUZZ_CHECK(base::GrownCapacity(8, 9, 4, 8) == 16);
    FUZZ_CHECK(base::GrownCapacity(kMax / 2 + 1, kMax / 2 + 2, 1, 0) == kMax);
    FUZZ_CHECK(base::GrownCapacity(kMax / 8, kMax / 8 + 1, 4, 0) == kMax / 8 * 2);
    FUZZ_CHECK(base::GrownCapacity(kMax / 8, kMax / 4 + 1, 4, 0) == 0);
}

void TextAppendedToItselfAfterGrowing() {
    base::Text text;
    FUZZ_CHECK(text.Assign("abcdefgh"));  // exactly the room it needs: the append must grow
    FUZZ_CHECK(text.Append(text.c_str()));
    FUZZ_CHECK(::strcmp(text.c_str(), "abcdefghabcdefgh") == 0);
    FUZZ_CHECK(text.Append(text.c_str() + 12, 4) && text.Append(text.c_str(), 0));
    FUZZ_CHECK(::strcmp(text.c_str(), "abcdefghabcdefghefgh") == 0);
}

void ArrayAppendedToItselfAfterGrowing() {
    base::Array<uint32_t> array;
    for (uint32_t i = 0; i < 8; ++i) FUZZ_CHECK(array.Push(i));  // a full first block
    FUZZ_CHECK(array.Append(array.begin(), 8) && array.Append(array.begin() + 14, 2));
    FUZZ_CHECK(array.size() == 18);
    for (uint32_t i = 0; i < 16; ++i) FUZZ_CHECK(array[i] == i % 8);
    FUZZ_CHECK(array[16] == 6 && array[17] == 7);
}

void ListMovedFromIsEmptyAndTakesTexts() {
    base::StringList from;
    FUZZ_CHECK(from.Add("eins") && from.Add("zwei"));
    base::StringList to(std::move(from));
    FUZZ_CHECK(from.size() == 0 && from.chars() == 0 && from.Add("drei") && Joined(from) == "drei|");
    FUZZ_CHECK(Joined(to) == "eins|zwei|");
    to = std::move(from);
    FUZZ_CHECK(Joined(to) == "drei|" && from.size() == 0 && from.Add("vier") && Joined(from) == "vier|");
    base::StringList& same = to;
    to = std::move(same);
    FUZZ_CHECK(Joined(to) == "drei|");
    // The hot-key list holds its names in one: a list moved from is a fresh one.
    const char* request[] = {"1", "1", "F1", "1"};
    hotkey::HotKeyList keys;
    FUZZ_CHECK(hotkey::ParseRequest(request, keys));
    hotkey::HotKeyList kept(std::move(keys));
    FUZZ_CHECK(keys.m_arrName.Add("F2") && keys.m_arrName.size() == 1);
    FUZZ_CHECK(kept.m_arrName.size() == 1 && ::strcmp(kept.m_arrName[0], "F1") == 0);
}

int g_closed = 0;
struct CountingTraits {
    using Handle = int;
    static Handle None() { return 0; }
    static void Close(Handle) { ++g_closed; }
};

void ResetWithTheHandleHeldKeepsItOpen() {
    {
        base::UniqueHandle<CountingTraits> handle(5);
        handle.reset(5);
        FUZZ_CHECK(g_closed == 0 && handle.get() == 5);
        handle.reset(6);
        FUZZ_CHECK(g_closed == 1 && handle.get() == 6);
    }
    FUZZ_CHECK(g_closed == 2);
}

}  // namespace

int main() {
    const struct {
        const char* name;
        void (*run)();
    } cases[] = {
        {"CommitOfAnyLengthStaysInsideWhatWasPrepared", CommitOfAnyLengthStaysInsideWhatWasPrepared},
        {"ReserveOfMoreThanTheAddressSpaceIsRefused", ReserveOfMoreThanTheAddressSpaceIsRefused},
        {"TextsBeyondTheOffsetsAreRefused", TextsBeyondTheOffsetsAreRefused},
        {"GrowthNeverWraps", GrowthNeverWraps},
        {"TextAppendedToItselfAfterGrowing", TextAppendedToItselfAfterGrowing},
        {"ArrayAppendedToItselfAfterGrowing", ArrayAppendedToItselfAfterGrowing},
        {"ListMovedFromIsEmptyAndTakesTexts", ListMovedFromIsEmptyAndTakesTexts},
        {"ResetWithTheHandleHeldKeepsItOpen", ResetWithTheHandleHeldKeepsItOpen},
    };
    for (const auto& c : cases) {
        ::printf("%s\n", c.name);
        c.run();
    }
    ::printf("%zu cases passed\n", sizeof cases / sizeof cases[0]);
    return 0;
}
