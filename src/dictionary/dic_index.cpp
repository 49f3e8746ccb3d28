// The first-letter index of a TDic and its resumable enumeration.

#include <algorithm>

#include "dictionary/dic_lines.h"
#include "dictionary/udict.h"

using namespace diclines;

namespace {

constexpr int kSentinel = 26; // LetterStart entry after 'z'

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

} // namespace

// One pass over the lines. A line with n = 0 starts the block of its first letter;
// a line whose first letter is not one of a..z (or that has none) stays in the
// block of the line before, so the index never leaves its 27 entries whatever
// the file holds. The first line begins the block of 'a' or of a later letter.
void TDic::BuildIndex() {
    letterStart_.fill(-1);
    int previous = -1; // the letter before 'a'
    if (lineCount_ > 0) {
        letterStart_[0] = 0;
        previous = 0;
    }
    std::int32_t flagBit6 = 0, flagBit5 = 0, flagBit4 = 0;
    std::uint32_t longest = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
    const std::uint32_t* starts = lineStarts_.get();
    for (std::size_t i = 0; i < lineCount_; ++i) {
        const std::uint32_t begin = starts[i];
        const std::uint32_t length = LineEndBefore(text_, starts[i + 1]) - begin;
        // An empty line has no flag byte: it counts as the empty word.
        const std::uint32_t present = -static_cast<std::uint32_t>(length != 0);
        const std::uint32_t flags = bytes[begin] & present;
        flagBit6 += (flags >> 6) & 1;
        flagBit5 += (flags >> 5) & 1;
        flagBit4 += (flags >> 4) & 1;
        const std::uint32_t shared = flags & kPrefixMask;
        longest = std::max(longest, (shared + length - 1) & present);
        if (shared == 0 && length > 1 && IsLetter(static_cast<char>(bytes[begin + 1]))) {
            const int current = bytes[begin + 1] - 'a';
            if (current != previous) {
                SetLetterStarts(previous + 1, current, static_cast<std::int32_t>(i));
                previous = current;
            }
        }
    }
    SetLetterStarts(previous + 1, kSentinel, static_cast<std::int32_t>(lineCount_));
    flagBit6Count_ = flagBit6;
    flagBit5Count_ = flagBit5;
    flagBit4Count_ = flagBit4;
    maxWordLength_ = static_cast<std::int32_t>(longest);
    indexDirty_ = false;
}

void TDic::SetLetterStarts(int from, int to, std::int32_t line) {
    for (int letter = from; letter <= to; ++letter)
        letterStart_[letter] = line;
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
    firstLetter_ = FirstLetter;
    lastLetter_ = LastLetter;
    minLength_ = MinLength;
    maxLength_ = MaxLength;
    if (indexDirty_)
        BuildIndex();
    curIndex_ = letterStart_[FirstLetter - 'a'] - 1;
    curWord_.clear();
}

bool TDic::GetNextWord(std::string& Word, bool& FlagBit6, bool& FlagBit5, bool& FlagBit4) {
    const auto count = static_cast<std::int32_t>(LineCount());
    const std::int32_t end =
        lastLetter_ == 'z' || !IsLetter(lastLetter_) ? count : letterStart_[lastLetter_ - 'a' + 1];
    while (curIndex_ + 1 < std::min(end, count)) {
        ++curIndex_;
        ExpandOnto(curWord_, Line(static_cast<std::size_t>(curIndex_)), FlagBit6, FlagBit5,
                   FlagBit4);
        if (!curWord_.empty() &&
            static_cast<unsigned char>(curWord_[0]) > static_cast<unsigned char>(lastLetter_)) {
            curIndex_ = count; // the range is over; it stays over until SetRange
            return false;
        }
        const auto length = static_cast<std::int64_t>(curWord_.size());
        if (length >= minLength_ && length <= maxLength_) {
            Word = curWord_;
            return true;
        }
    }
    curIndex_ = std::max(curIndex_, std::min(end, count));
    return false;
}
