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
// the file holds.
void TDic::BuildIndex() {
    letterStart_.fill(-1);
    maxWordLength_ = flagBit6Count_ = flagBit5Count_ = flagBit4Count_ = 0;
    int previous = -1; // the letter before 'a'
    int current = 0;   // 'a'
    const std::size_t count = LineCount();
    for (std::size_t i = 0; i < count; ++i) {
        std::string_view line = Line(i);
        const auto flags = line.empty() ? 0 : static_cast<unsigned char>(line[0]);
        flagBit6Count_ += (flags & kFlagBit6) != 0;
        flagBit5Count_ += (flags & kFlagBit5) != 0;
        flagBit4Count_ += (flags & kFlagBit4) != 0;
        const std::size_t shared = flags & kPrefixMask;
        if (!line.empty()) {
            const std::size_t length = shared + line.size() - 1;
            maxWordLength_ = static_cast<std::int32_t>(
                std::max<std::size_t>(static_cast<std::size_t>(maxWordLength_), length));
        }
        if (shared == 0 && line.size() > 1 && IsLetter(line[1]))
            current = line[1] - 'a';
        if (current != previous) {
            for (int letter = previous + 1; letter <= current; ++letter)
                letterStart_[letter] = static_cast<std::int32_t>(i);
            previous = current;
        }
    }
    for (int letter = previous + 1; letter <= kSentinel; ++letter)
        letterStart_[letter] = static_cast<std::int32_t>(count);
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
