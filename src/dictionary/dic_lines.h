#pragma once
// Small pieces of the compressed line format shared by the dictionary's files.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "dictionary/text_buffer.h"

namespace diclines {

constexpr unsigned char kLineMark = 0x80;
constexpr unsigned char kFlagBit6 = 0x40;
constexpr unsigned char kFlagBit5 = 0x20;
constexpr unsigned char kFlagBit4 = 0x10;
constexpr unsigned char kPrefixMask = 0x0F;
constexpr std::size_t kMaxSharedPrefix = 15;
// A plain text ends at its first byte 0x1A, if any.
constexpr char kEndOfText = 0x1A;

// A..Z become a..z; every other byte stays as it is.
inline char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

inline bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

inline bool IsLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// Letters the two words share from their first one on, at most 15.
inline std::size_t SharedPrefix(std::string_view prev, std::string_view word) {
    std::size_t limit = std::min({prev.size(), word.size(), kMaxSharedPrefix});
    std::size_t n = 0;
    while (n < limit && prev[n] == word[n])
        ++n;
    return n;
}

inline char FlagByte(std::size_t sharedPrefix, bool flagBit6, bool flagBit5, bool flagBit4) {
    return static_cast<char>(kLineMark | (flagBit6 ? kFlagBit6 : 0) | (flagBit5 ? kFlagBit5 : 0) |
                             (flagBit4 ? kFlagBit4 : 0) | sharedPrefix);
}

// Finds the next run of letters a..z in line at or after the 0-based position
// from; false when there is none.
inline bool FindWord(std::string_view line, std::size_t from, std::size_t& begin,
                     std::size_t& end) {
    begin = from;
    while (begin < line.size() && !IsLetter(line[begin]))
        ++begin;
    if (begin >= line.size())
        return false;
    end = begin;
    while (end < line.size() && IsLetter(line[end]))
        ++end;
    return true;
}

// Cuts text at the first byte end, which ends the text.
inline void TruncateAt(TextBuffer& text, char end) {
    if (const void* found = std::memchr(text.data(), end, text.size()))
        text.Resize(static_cast<std::size_t>(static_cast<const char*>(found) - text.data()));
}

constexpr std::size_t kBlock = 64;

// The set bits of x, counted without the processor's population-count
// instruction, which the portable build does not assume (std::popcount would
// then be a library call).
inline std::size_t CountBits(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555u);
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<std::size_t>((x * 0x0101010101010101u) >> 56);
}

// A bit for each byte of the block of kBlock bytes from block (a multiple of
// kBlock) that begins a line of the text.
std::uint64_t LineBeginsIn(std::string_view text, std::size_t block);

// A bit for each byte of that block that, if it begins a line, makes it one an
// enumeration holding the first readLetters letters of each word has to read:
// a line sharing fewer letters with the word before, an empty line or a line of
// the flag byte alone; begins is set to LineBeginsIn of the block, found in the
// same reading. The text must be followed by a zero byte.
std::uint64_t ReadMarksIn(std::string_view text, std::size_t block, std::size_t readLetters,
                          std::uint64_t& begins);

// A block of the text, the line starts left to look at in it, and its
// ReadMarksIn.
struct MarkedBlock {
    std::size_t block = 0;
    std::uint64_t lines = 0;
    std::uint64_t marks = 0;
};

// Moves at on, block by block, to the first block where one of the lines left
// is to be read (at.lines & at.marks), and returns how many lines it passed
// over; when none is left, at.lines becomes 0 in the last block.
std::size_t SkipToLineToRead(std::string_view text, MarkedBlock& at, std::size_t readLetters);

// The lines of a text counted with their flag bits, and where the text's first
// byte of 0 is (SIZE_MAX for none): the count stops there.
struct LineCounts {
    std::int32_t lines = 0;
    std::int32_t flagBit6 = 0, flagBit5 = 0, flagBit4 = 0;
    std::size_t firstZero = SIZE_MAX;
};

// What BuildIndex's scan finds in the piece of a text from a line start from:
// its lines counted, and those that may begin a letter's block (a shared-prefix
// count of 0 and another first letter than the one before them in the piece),
// their lines and bytes counted from the piece's start. A piece of a sound text
// has at most 26 of those; full when there were more.
struct PieceScan {
    struct LetterStart {
        int letter;
        std::int32_t line;
        std::uint32_t byte;
    };
    std::size_t from = 0;
    LineCounts counts;
    std::array<LetterStart, 26> starts{};
    std::size_t startCount = 0;
    bool full = false;
};

// The scan of the piece of text from from up to to, both line starts (or the
// text's end).
PieceScan ScanPiece(std::string_view text, std::size_t from, std::size_t to);

// Where the line from start ends, given where the next begins (or the text's
// end): before the line end (CR LF, LF or CR) in front of next, if any.
inline std::size_t LineEndBefore(std::string_view text, std::size_t start, std::size_t next) {
    if (next == start || !IsLineEnd(text[next - 1]))
        return next;
    const bool crLf = text[next - 1] == '\n' && next - 1 > start && text[next - 2] == '\r';
    return next - 1 - crLf;
}

} // namespace diclines
