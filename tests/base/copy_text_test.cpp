// The text scanner that measures and copies the host's names, against what a reading byte by
// byte gives: every length around two words at every alignment, cut at every limit, and never a
// read into the page after a text's last byte (that page faults here).
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/string_list.h"
#include "support/guard_page.h"

namespace {

constexpr std::size_t kWord = sizeof(std::uintptr_t);
constexpr std::size_t kLongest = 2 * kWord + 1;
constexpr std::size_t kNoLimit = base::StringList::kNoLimit;

// A text of `n` bytes none of which is zero, mixed from bytes that a wrong test for a zero byte
// takes for one: high bits set, 0x01, 0x80, 0xFF.
std::string Text(std::size_t n) {
    static const char kBytes[] = "\x80\x01\xFF\x7F\x81q\xFE\x02";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += kBytes[(i * 3 + n) % (sizeof kBytes - 1)];
    return s;
}

// The bytes before the faulting page that put a text of `bytes` bytes at `align` past a word.
std::size_t GapFor(std::size_t bytes, std::size_t align) {
    return (2 * kWord - (bytes + align) % kWord) % kWord;
}

// Copies into a buffer of marked bytes at `offset`; gives the count and what the buffer holds.
struct Copied {
    std::size_t n;
    std::string buffer;
};
Copied CopyInto(const char* from, std::size_t limit, std::size_t offset) {
    std::string buffer(kLongest + 2 * kWord, '#');
    const std::size_t n = base::CopyText(&buffer[offset], from, limit);
    return {n, buffer};
}
std::string Expected(const std::string& text, std::size_t offset) {
    std::string buffer(kLongest + 2 * kWord, '#');
    buffer.replace(offset, text.size(), text);
    return buffer;
}

TEST(CopyText, EveryLengthAtEveryAlignmentEndsAtItsTerminator) {
    zt::GuardedPage page;
    ASSERT_TRUE(page.ok());
    for (std::size_t length = 0; length <= kLongest; ++length) {
        for (std::size_t align = 0; align < kWord; ++align) {
            SCOPED_TRACE(testing::Message() << "length " << length << ", alignment " << align);
            const std::string text = Text(length);
            // The terminator within the last word of the page, and for one alignment per length
            // its very last byte.
            const char* at = page.Place(text.c_str(), length + 1, GapFor(length + 1, align));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % kWord, align);
            EXPECT_EQ(base::CopyText(nullptr, at, kNoLimit), length);
            // Whatever the destination's alignment: the text's bytes, no terminator, nothing beyond.
            const Copied copied = CopyInto(at, kNoLimit, align);
            EXPECT_EQ(copied.n, length);
            EXPECT_EQ(copied.buffer, Expected(text, align));
        }
    }
}

TEST(CopyText, ALimitCutsWhereItSays) {
    zt::GuardedPage page;
    ASSERT_TRUE(page.ok());
    for (std::size_t length = 0; length <= kLongest; ++length) {
        const std::string text = Text(length);
        for (std::size_t align = 0; align < kWord; ++align) {
            const char* at = page.Place(text.c_str(), length + 1, GapFor(length + 1, align));
            for (std::size_t limit = 0; limit <= length + 1; ++limit) {
                SCOPED_TRACE(testing::Message()
                             << "length " << length << ", alignment " << align << ", limit " << limit);
                const std::size_t kept = limit < length ? limit : length;
                EXPECT_EQ(base::CopyText(nullptr, at, limit), kept);
                const Copied copied = CopyInto(at, limit, 1);
                EXPECT_EQ(copied.n, kept);
                EXPECT_EQ(copied.buffer, Expected(text.substr(0, kept), 1));
            }
        }
        // No terminator at all, the text's last byte the page's last: the limit alone stops it.
        SCOPED_TRACE(testing::Message() << "unterminated, length " << length);
        const char* at = page.Place(text.data(), length);
        EXPECT_EQ(base::CopyText(nullptr, at, length), length);
        EXPECT_EQ(CopyInto(at, length, 0).buffer, Expected(text, 0));
    }
}

TEST(CopyText, ANullTextHasNoCharacters) {
    EXPECT_EQ(base::CopyText(nullptr, nullptr, kNoLimit), 0u);
    const Copied copied = CopyInto(nullptr, kNoLimit, 0);
    EXPECT_EQ(copied.n, 0u);
    EXPECT_EQ(copied.buffer, Expected("", 0));
}

// The list's one-go append reads texts through the scanner: texts at the end of their pages,
// cut to the limit, and a null text, as the list keeps them.
TEST(CopyText, TheListKeepsTextsThatEndAtAFaultingPage) {
    std::vector<std::string> texts = {"", Text(1), Text(kWord), Text(kLongest)};
    std::vector<zt::GuardedPage> pages(texts.size());
    std::vector<const char*> at;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_TRUE(pages[i].ok());
        at.push_back(pages[i].Place(texts[i].c_str(), texts[i].size() + 1));
    }
    at.push_back(nullptr);
    for (const std::size_t limit : {kNoLimit, kWord + 1}) {
        SCOPED_TRACE(testing::Message() << "limit " << limit);
        base::StringList list;
        ASSERT_TRUE(list.AddAll(
            at.size(), [&](std::size_t i) { return at[i]; }, limit));
        ASSERT_EQ(list.size(), at.size());
        std::size_t chars = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string kept = texts[i].substr(0, limit);
            EXPECT_EQ(list[i], kept);
            chars += kept.size() + 1;
        }
        EXPECT_STREQ(list[texts.size()], "");
        EXPECT_EQ(list.chars(), chars + 1);
    }
}

}  // namespace
