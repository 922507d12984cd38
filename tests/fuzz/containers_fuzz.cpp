// The base layer's containers (base::Text and its wide twin, base::StringList, base::Array) driven
// by a fuzz-chosen sequence of operations beside a standard-library model; the sanitizers watch
// the moves, growth and appends of a container's own contents, the model the contents.
#include <utility>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "base/array.h"
#include "base/string_list.h"
#include "base/text.h"
#include "fuzz_text.h"

namespace {

void Check(const base::Text& text, const std::string& model) {
    FUZZ_CHECK(text.size() == model.size() && text.empty() == model.empty());
    FUZZ_CHECK(::memcmp(text.c_str(), model.c_str(), model.size() + 1) == 0);
}

void Check(const base::WideText& text, const std::wstring& model) {
    FUZZ_CHECK(text.size() == model.size() && text.empty() == model.empty());
    FUZZ_CHECK(::memcmp(text.c_str(), model.c_str(), (model.size() + 1) * sizeof(wchar_t)) == 0);
}

std::wstring Widened(const std::string& s) {
    std::wstring out;
    for (char c : s) out += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return out;
}

void Check(const base::StringList& list, const std::vector<std::string>& model) {
    FUZZ_CHECK(list.size() == model.size());
    for (size_t i = 0; i < model.size(); ++i)
        FUZZ_CHECK(::memcmp(list[i], model[i].c_str(), model[i].size() + 1) == 0);
}

void Check(const base::Array<unsigned>& array, const std::vector<unsigned>& model) {
    FUZZ_CHECK(array.size() == model.size());
    for (size_t i = 0; i < model.size(); ++i) FUZZ_CHECK(array[i] == model[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    base::Text text[2];
    std::string textModel[2];
    // The wide twin of each text takes every operation of its narrow one, widened.
    base::WideText wide[2];
    std::wstring wideModel[2];
    base::StringList list[2];
    std::vector<std::string> listModel[2];
    base::Array<unsigned> array;
    std::vector<unsigned> arrayModel;

    while (in.remaining_bytes() > 0) {
        const int which = in.ConsumeBool();
        const std::string s = in.ConsumeRandomLengthString(40);
        // The texts' and the list's readers of a whole C string take a null one as "".
        const char* whole = s.empty() && in.ConsumeBool() ? nullptr : s.c_str();
        // A prefix of s, from a buffer of exactly that length: nothing past it may be read.
        const size_t length = in.ConsumeIntegralInRange<size_t>(0, s.size());
        std::unique_ptr<char[]> prefix(new char[length ? length : 1]);
        ::memcpy(prefix.get(), s.data(), length);
        const std::wstring ws = Widened(s);
        const wchar_t* wideWhole = whole ? ws.c_str() : nullptr;
        std::unique_ptr<wchar_t[]> widePrefix(new wchar_t[length ? length : 1]);
        ::memcpy(widePrefix.get(), ws.data(), length * sizeof(wchar_t));
        switch (in.ConsumeIntegralInRange(0, 17)) {
        case 0:
            FUZZ_CHECK(text[which].Assign(whole));
            textModel[which] = s.c_str();
            FUZZ_CHECK(wide[which].Assign(wideWhole));
            wideModel[which] = Widened(s.c_str());
            break;
        case 1:
            FUZZ_CHECK(text[which].Assign(prefix.get(), length));
            textModel[which].assign(s, 0, length);
            FUZZ_CHECK(wide[which].Assign(widePrefix.get(), length));
            wideModel[which].assign(ws, 0, length);
            break;
        case 2:
            FUZZ_CHECK(text[which].Append(whole));
            textModel[which] += s.c_str();
            FUZZ_CHECK(wide[which].Append(wideWhole));
            wideModel[which] += Widened(s.c_str());
            break;
        case 3:
            FUZZ_CHECK(text[which].Append(prefix.get(), length));
            textModel[which].append(s, 0, length);
            FUZZ_CHECK(wide[which].Append(widePrefix.get(), length));
            wideModel[which].append(ws, 0, length);
            break;
        case 4: {
            const long long v = in.ConsumeIntegral<long long>();
            FUZZ_CHECK(text[which].AppendInt(v));
            textModel[which] += std::to_string(v);
            FUZZ_CHECK(wide[which].AppendInt(v));
            wideModel[which] += std::to_wstring(v);
            break;
        }
        case 5:
            text[which].Clear();
            textModel[which].clear();
            wide[which].Clear();
            wideModel[which].clear();
            break;
        case 6: {  // moved into the other text or into itself; the source is then cleared
            const int to = in.ConsumeBool() ? which : !which;
            text[to] = std::move(text[which]);
            textModel[to] = textModel[which];
            wide[to] = std::move(wide[which]);
            wideModel[to] = wideModel[which];
            if (to != which) {
                text[which].Clear();
                textModel[which].clear();
                wide[which].Clear();
                wideModel[which].clear();
            }
            break;
        }
        case 7:
            FUZZ_CHECK(list[which].Add(whole));
            listModel[which].push_back(s.c_str());
            break;
        case 8:  // a prefix with its NULs kept: the list stores the bytes as given
            FUZZ_CHECK(list[which].Add(prefix.get(), length));
            listModel[which].push_back(s.substr(0, length));
            break;
        case 9:
            FUZZ_CHECK(list[which].Reserve(length, s.size()));
            break;
        case 10:
            list[0].Swap(list[1]);
            std::swap(listModel[0], listModel[1]);
            break;
        case 11:
            list[which].Clear();
            listModel[which].clear();
            break;
        case 12: {
            const unsigned v = in.ConsumeIntegral<unsigned>();
            FUZZ_CHECK(array.Push(v));
            arrayModel.push_back(v);
            break;
        }
        case 13: {  // a few new values, or a run of the array's own
            const unsigned fresh[] = {static_cast<unsigned>(length), 7u, 0xFFFFFFFFu};
            const size_t count = length % 4;
            if (in.ConsumeBool() && !arrayModel.empty()) {
                const size_t from = length % arrayModel.size();
                const size_t n = count < arrayModel.size() - from ? count : arrayModel.size() - from;
                const std::vector<unsigned> copy(arrayModel.begin() + from, arrayModel.begin() + from + n);
                FUZZ_CHECK(array.Append(array.begin() + from, n));
                arrayModel.insert(arrayModel.end(), copy.begin(), copy.end());
            } else {
                FUZZ_CHECK(array.Append(fresh, count < 3 ? count : 3));
                arrayModel.insert(arrayModel.end(), fresh, fresh + (count < 3 ? count : 3));
            }
            break;
        }
        case 14:
            if (in.ConsumeBool()) {
                array.Clear();
                arrayModel.clear();
            } else {
                base::Array<unsigned> moved(std::move(array));
                array = std::move(moved);
            }
            break;
        case 15: {  // written in place, as the hot-key reply reads names: room, then the length
            const size_t room = length + in.ConsumeIntegralInRange<size_t>(0, 8);
            char* at = list[which].Prepare(room);
            FUZZ_CHECK(at != nullptr);
            ::memcpy(at, s.data(), length);
            if (in.ConsumeBool()) {
                FUZZ_CHECK(list[which].Commit(length));
                listModel[which].push_back(s.substr(0, length));
            } else {
                // More than was prepared is refused, up to lengths that would wrap around.
                const size_t beyond = in.ConsumeIntegralInRange<size_t>(room + 1, SIZE_MAX);
                FUZZ_CHECK(!list[which].Commit(beyond));
            }
            break;
        }
        case 16: {  // a text appended to itself, or a piece of it
            const std::string self = textModel[which];
            const size_t from = self.empty() ? 0 : length % self.size();
            const size_t n = self.size() - from < length ? self.size() - from : length;
            FUZZ_CHECK(text[which].Append(text[which].c_str() + from, n));
            textModel[which] += self.substr(from, n);
            const std::wstring wideSelf = wideModel[which];
            const size_t wideFrom = wideSelf.empty() ? 0 : length % wideSelf.size();
            const size_t wideN = wideSelf.size() - wideFrom < length ? wideSelf.size() - wideFrom : length;
            FUZZ_CHECK(wide[which].Append(wide[which].c_str() + wideFrom, wideN));
            wideModel[which] += wideSelf.substr(wideFrom, wideN);
            break;
        }
        case 17: {  // a list moved into the other, or into itself; the one moved from is empty
            const int to = in.ConsumeBool() ? which : !which;
            list[to] = std::move(list[which]);
            if (to != which) {
                listModel[to] = std::move(listModel[which]);
                listModel[which].clear();
            }
            break;
        }
        }
        for (int i = 0; i < 2; ++i) {
            Check(text[i], textModel[i]);
            Check(wide[i], wideModel[i]);
            Check(list[i], listModel[i]);
        }
        Check(array, arrayModel);
    }
    return 0;
}
