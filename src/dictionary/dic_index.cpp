// The first-letter index of a TDic and its resumable enumeration.

#include <algorithm>
#include <array>
#include <cstring>

#include "dictionary/dic_lines.h"
#include "dictionary/udict.h"

using namespace diclines;

namespace {

constexpr int kSentinel = 26; // LetterStart entry after 'z'
constexpr std::size_t kSuffixCopy = 16;

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

} // namespace

namespace {

// What BuildIndex finds in one pass over the lines.
struct IndexFigures {
    std::array<std::int32_t, 27> letterStart;
    std::int32_t flagBit6 = 0, flagBit5 = 0, flagBit4 = 0;
    std::uint32_t longest = 0;
};

void SetLetterStarts(IndexFigures& index, int from, int to, std::int32_t line) {
    for (int letter = from; letter <= to; ++letter)
        index.letterStart[letter] = line;
}

// The three flag bits of a flag byte's upper half, spread over three 21-bit
// fields, so that one addition a line counts all three.
constexpr std::array<std::uint64_t, 16> kSpreadFlags = [] {
    std::array<std::uint64_t, 16> spread{};
    for (unsigned upper = 0; upper < 16; ++upper)
        spread[upper] = ((upper >> 2) & 1) | (std::uint64_t{(upper >> 1) & 1} << 21) |
                        (std::uint64_t{upper & 1} << 42);
    return spread;
}();
constexpr std::size_t kLinesPerFlagSum = 1 << 20; // below the 21-bit fields' limit

void AddFlagSums(IndexFigures& index, std::uint64_t& sums) {
    index.flagBit6 += static_cast<std::int32_t>(sums & 0x1FFFFF);
    index.flagBit5 += static_cast<std::int32_t>((sums >> 21) & 0x1FFFFF);
    index.flagBit4 += static_cast<std::int32_t>(sums >> 42);
    sums = 0;
}

// One pass over the lines. A line with n = 0 starts the block of its first letter;
// a line whose first letter is not one of a..z (or that has none) stays in the
// block of the line before, so the index never leaves its 27 entries whatever
// the file holds. The first line begins the block of 'a' or of a later letter.
template <typename LineEndOf>
IndexFigures IndexLines(std::string_view text, const std::uint32_t* starts, std::size_t lines,
                        LineEndOf lineEnd) {
    IndexFigures index;
    index.letterStart.fill(-1);
    int previous = -1; // the letter before 'a'
    if (lines > 0) {
        index.letterStart[0] = 0;
        previous = 0;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::uint64_t flagSums = 0;
    for (std::size_t i = 0; i < lines; ++i) {
        const std::uint32_t begin = starts[i];
        const std::uint32_t length = lineEnd(i) - begin;
        // An empty line has no flag byte: it counts as the empty word.
        const std::uint32_t present = -static_cast<std::uint32_t>(length != 0);
        const std::uint32_t flags = bytes[begin] & present;
        flagSums += kSpreadFlags[(flags >> 4) & 0xF];
        if ((i + 1) % kLinesPerFlagSum == 0)
            AddFlagSums(index, flagSums);
        const std::uint32_t shared = flags & kPrefixMask;
        index.longest = std::max(index.longest, (shared + length - 1) & present);
        if (shared == 0 && length > 1 && IsLetter(static_cast<char>(bytes[begin + 1]))) {
            const int current = bytes[begin + 1] - 'a';
            if (current != previous) {
                SetLetterStarts(index, previous + 1, current, static_cast<std::int32_t>(i));
                previous = current;
            }
        }
    }
    AddFlagSums(index, flagSums);
    SetLetterStarts(index, previous + 1, kSentinel, static_cast<std::int32_t>(lines));
    return index;
}

} // namespace

void TDic::BuildIndex() {
    const IndexFigures index = IndexLines(text_, lineStarts_.get(), lineCount_,
                                          [this](std::size_t i) { return LineEnd(i); });
    letterStart_ = index.letterStart;
    flagBit6Count_ = index.flagBit6;
    flagBit5Count_ = index.flagBit5;
    flagBit4Count_ = index.flagBit4;
    maxWordLength_ = static_cast<std::int32_t>(index.longest);
    indexDirty_ = false;
}

void TDic::SetRange(char FirstLetter, std::uint8_t MinLength, char LastLetter,
                    std::uint8_t MaxLength) {
    StartRange(FirstLetter, MinLength, LastLetter, MaxLength);
}

void TDic::StartRange(char FirstLetter, int MinLength, char LastLetter, int MaxLength) {
    FirstLetter = LowerAscii(FirstLetter);
    LastLetter = LowerAscii(LastLetter);
    if (!IsLetter(FirstLetter) || !IsLetter(LastLetter)) {
        curIndex_ = static_cast<std::int32_t>(LineCount());
        return;
    }
    lastLetter_ = LastLetter;
    minLength_ = MinLength;
    maxLength_ = MaxLength;
    if (indexDirty_)
        BuildIndex();
    curIndex_ = letterStart_[FirstLetter - 'a'] - 1;
    wordLength_ = 0;
}

void TDic::ReserveWord(std::size_t length) {
    const std::size_t capacity = std::max({length, 2 * wordCapacity_, std::size_t{32}});
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (wordLength_ > 0)
        std::memcpy(grown.get(), word_.get(), wordLength_);
    word_ = std::move(grown);
    wordCapacity_ = capacity;
}

// Each line is expanded onto the word of the line before: its first n letters
// stay, the line's suffix follows.
bool TDic::GetNextWord(std::string& Word, bool& FlagBit6, bool& FlagBit5, bool& FlagBit4) {
    const auto count = static_cast<std::int32_t>(LineCount());
    const std::int32_t end = std::min(count, lastLetter_ == 'z' || !IsLetter(lastLetter_)
                                                 ? count
                                                 : letterStart_[lastLetter_ - 'a' + 1]);
    for (std::int32_t index = curIndex_ + 1; index < end; ++index) {
        const std::string_view line = Line(static_cast<std::size_t>(index));
        const unsigned flags = line.empty() ? 0 : static_cast<unsigned char>(line[0]);
        const std::size_t keep = std::min<std::size_t>(flags & kPrefixMask, wordLength_);
        const std::size_t suffix = line.empty() ? 0 : line.size() - 1;
        const std::size_t length = keep + suffix;
        if (length + kSuffixCopy > wordCapacity_)
            ReserveWord(length + kSuffixCopy);
        char* word = word_.get();
        // Suffixes are short: one fixed-size copy (which may take bytes beyond the
        // line, later overwritten) does for nearly all of them.
        if (suffix <= kSuffixCopy &&
            static_cast<std::size_t>(line.data() - text_.data()) + 1 + kSuffixCopy <= text_.size())
            std::memcpy(word + keep, line.data() + 1, kSuffixCopy);
        else
            std::memcpy(word + keep, line.data() + 1, suffix);
        wordLength_ = length;
        FlagBit6 = flags & kFlagBit6;
        FlagBit5 = flags & kFlagBit5;
        FlagBit4 = flags & kFlagBit4;
        if (length > 0 &&
            static_cast<unsigned char>(word[0]) > static_cast<unsigned char>(lastLetter_)) {
            curIndex_ = count; // the range is over; it stays over until SetRange
            return false;
        }
        if (static_cast<std::int64_t>(length) >= minLength_ &&
            static_cast<std::int64_t>(length) <= maxLength_) {
            curIndex_ = index;
            Word.assign(word, length);
            return true;
        }
    }
    curIndex_ = std::max(curIndex_, end);
    return false;
}
