// Walking the lines of a TDic: its resumable enumeration, the longest word, and
// the line table built for random access.

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "dictionary/dic_lines.h"
#include "dictionary/udict.h"

using namespace diclines;

namespace {

constexpr std::size_t kSuffixCopy = 16;

} // namespace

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
    walk_ = WalkFrom(text_, letterStartByte_[FirstLetter - 'a']);
    wordLength_ = 0;
}

TDic::LineWalk TDic::WalkFrom(std::string_view text, std::size_t start) {
    LineWalk walk;
    walk.start = start;
    walk.block = start - start % kBlock;
    if (start < text.size()) {
        const std::uint64_t throughStart = (std::uint64_t{2} << (start % kBlock)) - 1;
        walk.begins = LineBeginsIn(text, walk.block) & ~throughStart;
    }
    return walk;
}

// Where the next line begins comes from the block's bit mask, so finding it
// never waits on reading the line before.
inline std::string_view TDic::WalkLine(std::string_view text, LineWalk& walk) {
    while (!walk.begins && walk.block + kBlock < text.size()) {
        walk.block += kBlock;
        walk.begins = LineBeginsIn(text, walk.block);
    }
    const std::size_t start = walk.start;
    walk.start = walk.begins ? walk.block + std::countr_zero(walk.begins) : text.size();
    walk.begins &= walk.begins - 1;
    return text.substr(start, LineEndBefore(text, start, walk.start) - start);
}

// Passes over the lines from walk.start on that ReadMarksIn leaves out, block
// by block, and returns how many.
inline std::size_t TDic::SkipLines(std::string_view text, LineWalk& walk, std::size_t readLetters) {
    if (walk.start >= text.size())
        return 0;
    const std::uint64_t startBit = std::uint64_t{1} << (walk.start - walk.block);
    if (walk.marksBlock == walk.block && (walk.marks & startBit))
        return 0; // the usual case: the next line is one to read
    if (walk.marksBlock != walk.block) {
        std::uint64_t begins;
        walk.marksBlock = walk.block;
        walk.marks = ReadMarksIn(text, walk.block, readLetters, begins);
    }
    MarkedBlock at{walk.block, walk.begins | startBit, walk.marks};
    std::size_t passed = 0;
    if (!(at.lines & at.marks)) { // else the line to read is in this block
        passed = SkipToLineToRead(text, at, readLetters);
        walk.block = walk.marksBlock = at.block;
        walk.marks = at.marks;
    }
    const std::uint64_t toRead = at.lines & at.marks;
    if (!toRead) {
        walk.start = text.size();
        walk.begins = 0;
        return passed;
    }
    const int first = std::countr_zero(toRead);
    const std::uint64_t throughFirst = (std::uint64_t{2} << first) - 1;
    passed += CountBits(at.lines & (throughFirst >> 1));
    walk.start = walk.block + static_cast<std::size_t>(first);
    walk.begins = at.lines & ~throughFirst;
    return passed;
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
// stay, the line's suffix follows. A word in range has at most maxLength_
// letters and takes its first letters from the words before it, so only the
// first maxLength_ letters of a word are ever read: the letters after them are
// not copied (they hold what an earlier word left there), and a line that
// shares at least that many letters with the word before only has its length
// counted. Most lines of a search's enumeration are of that kind.
bool TDic::GetNextWord(std::string& Word, bool& FlagBit6, bool& FlagBit5, bool& FlagBit4) {
    const auto count = static_cast<std::int32_t>(LineCount());
    const std::int32_t end = std::min(count, lastLetter_ == 'z' || !IsLetter(lastLetter_)
                                                 ? count
                                                 : letterStart_[lastLetter_ - 'a' + 1]);
    // Kept in locals while the word is written: stores through the word's
    // bytes could otherwise change them as far as the compiler knows.
    const std::string_view text = text_;
    LineWalk walk = walk_;
    const auto lastLetter = static_cast<unsigned char>(lastLetter_);
    const std::int64_t minLength = minLength_, maxLength = maxLength_;
    // At least the first letter, which tells when the range is over.
    const std::size_t readLetters = static_cast<std::size_t>(std::max<std::int64_t>(maxLength, 1));
    std::size_t wordLength = wordLength_;
    char* word = word_.get();
    for (std::int32_t index = curIndex_ + 1; index < end; ++index) {
        // While the word has all the letters that are read, a line that shares
        // them all and adds one is out of range and changes none of them: such
        // lines are only counted, and the length of the last one stands for
        // any length beyond readLetters.
        if (wordLength >= readLetters) {
            if (const std::size_t passed = SkipLines(text, walk, readLetters)) {
                index += static_cast<std::int32_t>(passed);
                wordLength = readLetters + 1;
                if (index >= end)
                    break;
            }
        }
        const std::string_view line = WalkLine(text, walk);
        const unsigned flags = line.empty() ? 0 : static_cast<unsigned char>(line[0]);
        const std::size_t keep = std::min<std::size_t>(flags & kPrefixMask, wordLength);
        const std::size_t suffix = line.empty() ? 0 : line.size() - 1;
        wordLength = keep + suffix;
        if (keep < readLetters) {
            const std::size_t copy = std::min(suffix, readLetters - keep);
            if (keep + copy + kSuffixCopy > wordCapacity_) {
                wordLength_ = keep;
                ReserveWord(keep + copy + kSuffixCopy);
                word = word_.get();
            }
            // Suffixes are short: one fixed-size copy (which may take bytes beyond
            // the line, later overwritten) does for nearly all of them.
            if (copy <= kSuffixCopy &&
                static_cast<std::size_t>(line.data() - text.data()) + 1 + kSuffixCopy <=
                    text.size())
                std::memcpy(word + keep, line.data() + 1, kSuffixCopy);
            else
                std::memcpy(word + keep, line.data() + 1, copy);
        } else if (static_cast<std::int64_t>(wordLength) > maxLength) {
            continue; // neither in range nor changing the letters that are read
        }
        if (wordLength > 0 && static_cast<unsigned char>(word[0]) > lastLetter) {
            curIndex_ = count; // the range is over; it stays over until SetRange
            wordLength_ = wordLength;
            return false;
        }
        if (static_cast<std::int64_t>(wordLength) >= minLength &&
            static_cast<std::int64_t>(wordLength) <= maxLength) {
            curIndex_ = index;
            walk_ = walk;
            wordLength_ = wordLength;
            Word.assign(word, wordLength);
            FlagBit6 = flags & kFlagBit6;
            FlagBit5 = flags & kFlagBit5;
            FlagBit4 = flags & kFlagBit4;
            return true;
        }
    }
    curIndex_ = std::max(curIndex_, end);
    wordLength_ = wordLength;
    return false;
}

// Only the tools, the saves and the tests ask for lines by number; the table
// costs 4 bytes a line, so it is made on first use rather than at every load.
std::string_view TDic::Line(std::size_t index) const {
    if (!lineStarts_) {
        lineStarts_.reset(new std::uint32_t[lineCount_ + 1]);
        LineWalk walk = WalkFrom(text_, 0);
        for (std::size_t i = 0; i < lineCount_; ++i) {
            lineStarts_[i] = static_cast<std::uint32_t>(walk.start);
            WalkLine(text_, walk);
        }
        lineStarts_[lineCount_] = static_cast<std::uint32_t>(text_.size());
    }
    const std::uint32_t start = lineStarts_[index];
    return std::string_view(text_).substr(
        start, LineEndBefore(text_, start, lineStarts_[index + 1]) - start);
}

// Read only by the plain-text save, the tools and the tests, so found on first
// use: the word of a line is n letters of the word before plus its suffix.
std::int32_t TDic::MaxWordLength() const {
    if (!maxWordLength_) {
        std::size_t longest = 0;
        LineWalk walk = WalkFrom(text_, 0);
        for (std::size_t i = 0; i < lineCount_; ++i) {
            const std::string_view line = WalkLine(text_, walk);
            if (!line.empty())
                longest = std::max(longest, (line[0] & kPrefixMask) + line.size() - 1);
        }
        maxWordLength_ = static_cast<std::int32_t>(longest);
    }
    return *maxWordLength_;
}

bool TDic::GetNextPlainWord(std::string& Word) {
    bool flagBit6 = false, flagBit5 = false, flagBit4 = false;
    while (GetNextWord(Word, flagBit6, flagBit5, flagBit4))
        if (!flagBit6 && !flagBit5 && !flagBit4)
            return true;
    return false;
}
