// Walking the lines of a TDic: its resumable enumeration, the longest word, and
// the line table built for random access.

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "dictionary/dic_lines.h"
#include "dictionary/udict.h"
#include "util/letters.h"

using namespace diclines;

namespace {

constexpr unsigned kFlagBits = kFlagBit6 | kFlagBit5 | kFlagBit4;

#ifdef __SSE2__
// A bit for each of the 16 bytes that ends a line: a line end, or the zero
// after the text.
inline unsigned LineEnds(__m128i bytes) {
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    const __m128i ends =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)),
                     _mm_cmpeq_epi8(bytes, _mm_setzero_si128()));
    return static_cast<unsigned>(_mm_movemask_epi8(ends));
}

inline __m128i Load16(const void* at) {
    return _mm_loadu_si128(static_cast<const __m128i*>(at));
}

// The usual line, whose word has fewer than 16 letters and keeps all the n
// letters its flag byte says, in one go: the 16 bytes of the text that put its
// suffix (from suffix) after n letters give the suffix's length and, under a
// mask, the word's first 16 bytes, written at once (so that reading them back
// is never held up). Where those bytes are read depends on the line alone, not
// on the word before. False, and nothing written, for any other line.
inline bool ExpandShortWord(std::string_view text, std::size_t suffix, std::size_t n, bool keepsN,
                            char* word, std::size_t& wordLength) {
    static constexpr unsigned char kKeptBytes[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                     0xFF, 0xFF, 0xFF, 0xFF};
    if (!keepsN || suffix < n || suffix - n + 16 > text.size() + 1)
        return false;
    const __m128i bytes = Load16(text.data() + suffix - n);
    const unsigned ends = LineEnds(bytes) >> n;
    if (!ends)
        return false;
    const __m128i kept = Load16(kKeptBytes + 16 - n);
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(word),
        _mm_or_si128(_mm_and_si128(kept, Load16(word)), _mm_andnot_si128(kept, bytes)));
    wordLength = n + static_cast<std::size_t>(std::countr_zero(ends));
    return true;
}
#endif

// Where the line whose suffix begins at from ends: at its line end, or at the
// text's end. The text holds no byte of 0 (BuildIndex cut it there), so the zero
// after it is where the last line ends; 16 bytes are looked at at once where
// the text, its zero included, has them.
inline std::size_t SuffixEnd(std::string_view text, std::size_t from) {
    std::size_t at = from;
#ifdef __SSE2__
    for (; at + 16 <= text.size() + 1; at += 16)
        if (const unsigned ends = LineEnds(Load16(text.data() + at)))
            return at + static_cast<std::size_t>(std::countr_zero(ends));
#endif
    while (at < text.size() && !IsLineEnd(text[at]))
        ++at;
    return at;
}

// The first readLetters letters of the word of the line at start, expanded onto
// the word before (wordLength letters, of which those are held in word), and
// the new word's length; returns the line's flag byte (0 for an empty line).
// word has room for 16 letters and readLetters.
inline unsigned ExpandLine(std::string_view text, std::size_t start, std::size_t readLetters,
                           char* word, std::size_t& wordLength) {
    if (IsLineEnd(text[start])) { // an empty line stands for an empty word
        wordLength = 0;
        return 0;
    }
    const auto flags = static_cast<unsigned char>(text[start]);
    const std::size_t n = flags & kPrefixMask, keep = std::min(n, wordLength);
#ifdef __SSE2__
    if (ExpandShortWord(text, start + 1, n, keep == n, word, wordLength))
        return flags;
#endif
    const std::size_t suffix = SuffixEnd(text, start + 1) - start - 1;
    wordLength = keep + suffix;
    if (keep < readLetters)
        std::memcpy(word + keep, text.data() + start + 1, std::min(suffix, readLetters - keep));
    return flags;
}

// Moves the walk on from a block whose lines left are none to read: past those
// lines and, while the word holds all letters read, past every block without a
// line to read. False when no line is left.
bool NextBlockToRead(std::string_view text, std::size_t readLetters, std::size_t& block,
                     std::uint64_t& lines, std::uint64_t& marks, std::size_t& wordLength) {
    if (wordLength >= readLetters) {
        MarkedBlock at{block, lines, marks};
        if (SkipToLineToRead(text, at, readLetters) > 0)
            wordLength = readLetters + 1;
        block = at.block;
        lines = at.lines;
        marks = at.marks;
        return lines != 0;
    }
    if (block + kBlock >= text.size())
        return false;
    block += kBlock;
    marks = ReadMarksIn(text, block, readLetters, lines);
    return true;
}

// A line the enumeration has read: the first letters of its word (all of them
// when it is in range), the word's length and the line's flag byte.
struct ReadWord {
    const char* letters;
    std::size_t length;
    unsigned flags;
    bool inRange;
    bool IsPlainInRange() const { return inRange & !(flags & kFlagBits); }
};

// The letters a word list takes of each word at once, upper-casing them
// together; the enumeration's word always has room for them.
constexpr std::size_t kStagedLetters = 16;

// Turns a..z into A..Z in the 16 bytes from letters; every other byte stays.
inline void UpperLetters16(char* letters) {
#ifdef __SSE2__
    const __m128i bytes = Load16(letters);
    const __m128i lower = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('a' - 1)),
                                        _mm_cmplt_epi8(bytes, _mm_set1_epi8('z' + 1)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(letters),
                     _mm_xor_si128(bytes, _mm_and_si128(lower, _mm_set1_epi8('a' - 'A'))));
#else
    for (char* c = letters; c != letters + 16; ++c)
        *c = IsLetter(*c) ? static_cast<char>(*c - 'a' + 'A') : *c;
#endif
}

// Words for a list, upper-cased; staged words are taken at Flush or when the
// stage is full.
class WordStage {
public:
    explicit WordStage(std::vector<std::string>& words) : words_(words) {}
    // Writes the first kStagedLetters letters of word to the next slot, which
    // is kept when stage is set.
    void Offer(const char* word, std::size_t length, bool stage) {
        std::memcpy(slots_[staged_].data(), word, kStagedLetters);
        lengths_[staged_] = static_cast<std::uint8_t>(length);
        staged_ += stage;
        if (staged_ == kSlots)
            Flush();
    }
    void Flush() {
        for (std::size_t i = 0; i < staged_; ++i) {
            UpperLetters16(slots_[i].data());
            words_.emplace_back(slots_[i].data(), lengths_[i]);
        }
        staged_ = 0;
    }
    // Takes a word of any length at once.
    void Take(std::string_view word) { words_.push_back(UpperLetters(std::string(word))); }

private:
    static constexpr std::size_t kSlots = 64;

    std::vector<std::string>& words_;
    std::array<std::array<char, kStagedLetters>, kSlots> slots_;
    std::array<std::uint8_t, kSlots> lengths_;
    std::size_t staged_ = 0;
};

// Every word is wanted.
struct AllWords {
    static std::size_t UnwantedLetters(const char*, std::size_t letters) { return letters + 1; }
    static bool Wanted() { return true; }
};

// The words a speller spells, upper-cased: a word's first letters that it
// cannot spell rule out every word that begins with them.
class SpelledWords {
public:
    explicit SpelledWords(PoolSpeller& speller) : speller_(speller) {}
    std::size_t UnwantedLetters(const char* word, std::size_t letters) {
        std::size_t spelled = 0;
        if (letters <= kStagedLetters) {
            char upper[kStagedLetters];
            std::memcpy(upper, word, kStagedLetters);
            UpperLetters16(upper);
            spelled = speller_.SpelledPrefix(std::string_view(upper, letters));
        } else {
            spelled = speller_.SpelledPrefix(UpperLetters(std::string(word, letters)));
        }
        wanted_ = spelled == letters;
        return spelled + 1;
    }
    // Whether the word asked about last is spelled, all its letters asked.
    bool Wanted() const { return wanted_; }

private:
    PoolSpeller& speller_;
    bool wanted_ = false;
};

} // namespace

void TDic::SetRange(char FirstLetter, std::uint8_t MinLength, char LastLetter,
                    std::uint8_t MaxLength) {
    StartRange(FirstLetter, MinLength, LastLetter, MaxLength);
}

void TDic::StartRange(char FirstLetter, int MinLength, char LastLetter, int MaxLength) {
    FirstLetter = LowerAscii(FirstLetter);
    LastLetter = LowerAscii(LastLetter);
    if (!IsLetter(FirstLetter) || !IsLetter(LastLetter)) {
        range_.over = true;
        return;
    }
    lastLetter_ = LastLetter;
    minLength_ = MinLength;
    maxLength_ = MaxLength;
    if (indexDirty_)
        BuildIndex();
    const std::size_t start = letterStartByte_[FirstLetter - 'a'];
    rangeEnd_ = letterStartByte_[LastLetter - 'a' + 1];
    range_ = RangeWalk{};
    range_.over = start >= std::min(rangeEnd_, text_.size());
    if (range_.over)
        return;
    range_.block = start - start % kBlock;
    range_.marks = ReadMarksIn(text_, range_.block, ReadLetters(), range_.lines);
    range_.lines &= ~((std::uint64_t{1} << (start % kBlock)) - 1);
    const std::size_t capacity = std::max<std::size_t>(ReadLetters(), 16);
    if (wordCapacity_ < capacity) {
        word_.reset(new char[capacity]);
        wordCapacity_ = capacity;
    }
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

// Each line is expanded onto the word of the line before: its first n letters
// stay, the line's suffix follows. A word in range has at most maxLength_
// letters and takes its first letters from the words before it, so only the
// first readLetters (maxLength_, at least 1) letters of a word are ever read.
// While the word has that many letters, a line that shares at least as many
// with it and adds some is out of range and changes none of them: such lines
// are passed over unread, a block's ReadMarksIn telling which they are, and
// readLetters + 1 stands for the length of the last one, which only ever meets
// shared-prefix counts of at most 15 and the length range. Lines sharing the
// first letters that make the word unwanted are passed over the same way, with
// that count in place of readLetters.
template <typename OnWord> bool TDic::WalkRange(OnWord&& onWord) {
    AllWords all;
    return WalkRange(onWord, all);
}

template <typename OnWord, typename Wanted> bool TDic::WalkRange(OnWord&& onWord, Wanted& wanted) {
    if (range_.over)
        return false;
    // Kept in locals while the word is written: stores through the word's
    // bytes could otherwise change them as far as the compiler knows.
    const std::string_view text = text_;
    const std::size_t readLetters = ReadLetters(), end = rangeEnd_;
    const auto minLength = static_cast<std::size_t>(minLength_);
    const auto maxLength = static_cast<std::size_t>(maxLength_);
    const auto lastLetter = static_cast<unsigned char>(lastLetter_);
    char* const word = word_.get();
    std::size_t block = range_.block, wordLength = range_.wordLength;
    std::uint64_t lines = range_.lines, marks = range_.marks;
    // Lines that share this many letters with the word and add some are
    // passed over: out of range, or unwanted.
    std::size_t passOver = readLetters;
    for (;;) {
        const std::uint64_t toRead = wordLength >= passOver ? lines & marks : lines;
        if (!toRead) {
            if (!NextBlockToRead(text, passOver, block, lines, marks, wordLength))
                break;
            continue;
        }
        const int bit = std::countr_zero(toRead);
        if (lines & ((std::uint64_t{1} << bit) - 1))
            wordLength = passOver + 1; // lines passed over
        lines &= ~((std::uint64_t{2} << bit) - 1);
        const std::size_t start = block + static_cast<std::size_t>(bit);
        if (start >= end)
            break;
        const unsigned flags = ExpandLine(text, start, readLetters, word, wordLength);
        if (wordLength > 0 && static_cast<unsigned char>(word[0]) > lastLetter)
            break;
        // Past letters the word shares with those before, the ones left
        // behind by lines passed over for being unwanted may be stale: only
        // lines that share the unwanted letters read them, and they are
        // unwanted too.
        const std::size_t letters = std::min(wordLength, readLetters);
        const std::size_t unwanted =
            wanted.UnwantedLetters(static_cast<const char*>(word), letters);
        if (onWord(ReadWord{word, wordLength, flags,
                            wordLength >= minLength && wordLength <= maxLength})) {
            range_ = {block, lines, marks, wordLength, false};
            return true;
        }
        const std::size_t next = unwanted <= letters ? unwanted : readLetters;
        if (next != passOver) {
            passOver = next;
            std::uint64_t begins = 0;
            marks = ReadMarksIn(text, block, passOver, begins);
        }
    }
    range_.over = true; // it stays over until SetRange
    return false;
}

bool TDic::GetNextWord(std::string& Word, bool& FlagBit6, bool& FlagBit5, bool& FlagBit4) {
    return WalkRange([&](const ReadWord& word) {
        if (!word.inRange)
            return false;
        Word.assign(word.letters, word.length);
        FlagBit6 = word.flags & kFlagBit6;
        FlagBit5 = word.flags & kFlagBit5;
        FlagBit4 = word.flags & kFlagBit4;
        return true;
    });
}

bool TDic::GetNextPlainWord(std::string& Word) {
    return WalkRange([&](const ReadWord& word) {
        if (!word.IsPlainInRange())
            return false;
        Word.assign(word.letters, word.length);
        return true;
    });
}

// The words are staged kStagedLetters letters a slot, whether they are to be
// taken or not, for asking that branch by branch would go wrong for many lines:
// a word's length is known only late in its line's reading.
template <typename Wanted>
void TDic::AppendPlainWordsWhere(std::vector<std::string>& words, Wanted& wanted) {
    WordStage stage(words);
    if (ReadLetters() <= kStagedLetters)
        WalkRange(
            [&](const ReadWord& word) {
                stage.Offer(word.letters, word.length, word.IsPlainInRange() && wanted.Wanted());
                return false;
            },
            wanted);
    else
        WalkRange(
            [&](const ReadWord& word) {
                if (word.IsPlainInRange() && wanted.Wanted())
                    stage.Take(std::string_view(word.letters, word.length));
                return false;
            },
            wanted);
    stage.Flush();
}

void TDic::AppendPlainWords(std::vector<std::string>& words) {
    AllWords all;
    AppendPlainWordsWhere(words, all);
}

void TDic::AppendPlainWordsSpelled(std::vector<std::string>& words, PoolSpeller& speller) {
    SpelledWords spelled(speller);
    AppendPlainWordsWhere(words, spelled);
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
