// The first-letter index and the line and flag counts, found in one scan over
// the text 64 bytes at a time. A byte begins a line when the byte before it is
// a LF, or a CR that is not followed by LF (the text's first byte counts as
// following a LF). Each block gives a bit mask of its line starts and of those
// with a shared-prefix count of 0: the line count is a population count, and
// only the few lines that may begin a new first letter are looked at one by
// one. The flag bits are counted only in blocks where some line has one. No
// per-line table is written. A byte of 0 ends a compressed text: the scan finds
// the first one too, and the text is cut there and scanned again.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "dictionary/dic_lines.h"
#include "dictionary/udict.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// The C library's header declares its answers with C's _Bool, which only
// GCC accepts in C++.
#if __has_include(<sys/platform/x86.h>) && !defined(__clang__)
#include <sys/platform/x86.h>
#define TESSEL_LIBC_CPU_FEATURES 1
#endif
#define TESSEL_AVX2 1
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace diclines;

#define TESSEL_INLINE inline __attribute__((always_inline))

namespace {

constexpr int kSentinel = 26; // LetterStart entry after 'z'
constexpr std::size_t kNoZero = SIZE_MAX;

// One bit per byte of a block, and the flag bits of its lines.
struct BlockLines {
    std::uint64_t begins = 0;
    std::uint64_t noSharedPrefix = 0; // lines whose flag byte's low four bits are 0
    std::uint64_t zeros = 0;          // bytes of 0, which end a compressed text
    std::int32_t flagBit6 = 0, flagBit5 = 0, flagBit4 = 0;
};

#ifndef __SSE2__
TESSEL_INLINE bool BeginsLine(unsigned char before, unsigned char at) {
    return before == '\n' || (before == '\r' && at != '\n');
}

// The portable scan of a block: block[-1] is the byte before it.
TESSEL_INLINE BlockLines ScanBlock(const unsigned char* block) {
    BlockLines b;
    for (std::size_t i = 0; i < kBlock; ++i) {
        const unsigned char c = block[i];
        b.zeros |= static_cast<std::uint64_t>(c == 0) << i;
        if (!BeginsLine(block[i - 1], c))
            continue;
        b.begins |= std::uint64_t{1} << i;
        b.noSharedPrefix |= static_cast<std::uint64_t>((c & kPrefixMask) == 0) << i;
        b.flagBit6 += (c & kFlagBit6) != 0;
        b.flagBit5 += (c & kFlagBit5) != 0;
        b.flagBit4 += (c & kFlagBit4) != 0;
    }
    return b;
}
#else
TESSEL_INLINE std::uint64_t Bits(__m128i bytes) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(bytes));
}

// The flag bytes of 16 bytes: the bytes that begin a line, others 0.
TESSEL_INLINE __m128i FlagBytes(const unsigned char* at, __m128i& begins) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at - 1));
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    begins = _mm_or_si128(_mm_cmpeq_epi8(before, lf),
                          _mm_andnot_si128(_mm_cmpeq_epi8(x, lf), _mm_cmpeq_epi8(before, cr)));
    return _mm_and_si128(x, begins);
}

// Shifting the 16-bit lanes left by s brings bit 7 - s of every byte to its top.
template <int kShift> TESSEL_INLINE std::int32_t CountBit(const __m128i (&flags)[4]) {
    std::int32_t count = 0;
    for (const __m128i f : flags)
        count += std::popcount(Bits(_mm_slli_epi16(f, kShift)));
    return count;
}

// The same scan 16 bytes at a time. A byte of 0 (the padding after the text)
// begins no line with a flag, and its bit is cut off by the caller.
TESSEL_INLINE BlockLines ScanBlockSse2(const unsigned char* block) {
    const __m128i prefix = _mm_set1_epi8(kPrefixMask), zero = _mm_setzero_si128();
    __m128i flags[4];
    __m128i any = zero;
    BlockLines b;
    std::uint64_t noPrefix = 0;
    for (int k = 0; k < 4; ++k) {
        __m128i begins;
        flags[k] = FlagBytes(block + 16 * k, begins);
        b.begins |= Bits(begins) << (16 * k);
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * k));
        b.zeros |= Bits(_mm_cmpeq_epi8(x, zero)) << (16 * k);
        noPrefix |= Bits(_mm_cmpeq_epi8(_mm_and_si128(flags[k], prefix), zero)) << (16 * k);
        any = _mm_or_si128(any, flags[k]);
    }
    b.noSharedPrefix = b.begins & noPrefix;
    const __m128i flagBits = _mm_set1_epi8(kFlagBit6 | kFlagBit5 | kFlagBit4);
    if (Bits(_mm_cmpeq_epi8(_mm_and_si128(any, flagBits), zero)) != 0xFFFF) {
        b.flagBit6 = CountBit<1>(flags);
        b.flagBit5 = CountBit<2>(flags);
        b.flagBit4 = CountBit<3>(flags);
    }
    return b;
}
#endif

#ifdef TESSEL_AVX2
#define TESSEL_AVX2_INLINE __attribute__((target("avx2,popcnt"), always_inline)) inline

TESSEL_AVX2_INLINE std::uint64_t Bits(__m256i bytes) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(bytes));
}

TESSEL_AVX2_INLINE __m256i FlagBytes(const unsigned char* at, __m256i& begins) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at - 1));
    const __m256i lf = _mm256_set1_epi8('\n'), cr = _mm256_set1_epi8('\r');
    begins = _mm256_or_si256(
        _mm256_cmpeq_epi8(before, lf),
        _mm256_andnot_si256(_mm256_cmpeq_epi8(x, lf), _mm256_cmpeq_epi8(before, cr)));
    return _mm256_and_si256(x, begins);
}

template <int kShift> TESSEL_AVX2_INLINE std::int32_t CountBit(const __m256i (&flags)[2]) {
    std::int32_t count = 0;
    for (const __m256i f : flags)
        count += std::popcount(Bits(_mm256_slli_epi16(f, kShift)));
    return count;
}

// The same scan 32 bytes at a time, for processors that have AVX2.
__attribute__((target("avx2,popcnt"))) inline BlockLines ScanBlockAvx2(const unsigned char* block) {
    const __m256i prefix = _mm256_set1_epi8(kPrefixMask), zero = _mm256_setzero_si256();
    __m256i flags[2];
    __m256i any = zero;
    BlockLines b;
    std::uint64_t noPrefix = 0;
    for (int k = 0; k < 2; ++k) {
        __m256i begins;
        flags[k] = FlagBytes(block + 32 * k, begins);
        b.begins |= Bits(begins) << (32 * k);
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + 32 * k));
        b.zeros |= Bits(_mm256_cmpeq_epi8(x, zero)) << (32 * k);
        noPrefix |= Bits(_mm256_cmpeq_epi8(_mm256_and_si256(flags[k], prefix), zero)) << (32 * k);
        any = _mm256_or_si256(any, flags[k]);
    }
    b.noSharedPrefix = b.begins & noPrefix;
    if (!_mm256_testz_si256(any, _mm256_set1_epi8(kFlagBit6 | kFlagBit5 | kFlagBit4))) {
        b.flagBit6 = CountBit<1>(flags);
        b.flagBit5 = CountBit<2>(flags);
        b.flagBit4 = CountBit<3>(flags);
    }
    return b;
}
#endif

// The first-letter index, its entries set as the lines that begin a letter's
// block are found.
struct LetterIndex {
    std::array<std::int32_t, 27> letterStart;
    std::array<std::uint32_t, 27> letterStartByte;
    int previous = -1; // the letter before 'a'

    LetterIndex() {
        letterStart.fill(-1);
        letterStartByte.fill(0);
    }

    void Set(int from, int to, std::int32_t line, std::uint32_t byte) {
        for (int letter = from; letter <= to; ++letter) {
            letterStart[letter] = line;
            letterStartByte[letter] = byte;
        }
    }

    // A line with n = 0 starts the block of its first letter; a line whose
    // first letter is not one of a..z (or that has none) stays in the block of
    // the line before, so the index never leaves its 27 entries whatever the
    // file holds.
    TESSEL_INLINE void Start(int letter, std::int32_t line, std::uint32_t byte) {
        if (letter != previous) {
            Set(previous + 1, letter, line, byte);
            previous = letter;
        }
    }

    // The letters after the last one found, and the sentinel, begin at the end.
    void Close(std::int32_t lines, std::size_t bytes) {
        Set(previous + 1, kSentinel, lines, static_cast<std::uint32_t>(bytes));
    }
};

// The lines of a piece that may begin a letter's block, kept in its scan to be
// given to the index later; one of the same letter as the one before is left
// out, as the index would pass it over.
struct KeptLetterStarts {
    PieceScan& scan;
    int previous = -1;

    TESSEL_INLINE void Start(int letter, std::int32_t line, std::uint32_t byte) {
        if (letter == previous)
            return;
        previous = letter;
        if (scan.startCount == scan.starts.size())
            scan.full = true;
        else
            scan.starts[scan.startCount++] = {letter, line, byte};
    }
};

// The lines of the block whose flag byte has n = 0: in a well-formed file only
// those that begin a new first letter, so this loop rarely runs.
template <class Letters>
TESSEL_INLINE void IndexLetterStarts(Letters& letters, std::string_view text, std::size_t base,
                                     const BlockLines& block, std::int32_t linesBefore) {
    for (std::uint64_t starts = block.noSharedPrefix; starts; starts &= starts - 1) {
        const int at = std::countr_zero(starts);
        // Safe to read: the text is followed by its closing zero.
        const char first = text.data()[base + at + 1];
        if (!IsLetter(first))
            continue;
        const std::uint64_t before = block.begins & ((std::uint64_t{1} << at) - 1);
        letters.Start(first - 'a', linesBefore + std::popcount(before),
                      static_cast<std::uint32_t>(base + at));
    }
}

// The first block (which has no byte before it) and the last one (which may be
// short) are scanned from a copy, after a LF and followed by zeros.
template <BlockLines (*Scan)(const unsigned char*)>
TESSEL_INLINE BlockLines ScanCopy(std::string_view text, std::size_t base) {
    unsigned char copy[1 + kBlock] = {};
    copy[0] = base == 0 ? '\n' : static_cast<unsigned char>(text[base - 1]);
    std::memcpy(copy + 1, text.data() + base, std::min(kBlock, text.size() - base));
    BlockLines block = Scan(copy + 1);
    if (text.size() - base < kBlock) {
        const std::uint64_t inText = (std::uint64_t{1} << (text.size() - base)) - 1;
        block.begins &= inText;
        block.noSharedPrefix &= inText;
        block.zeros &= inText;
    }
    return block;
}

// The block of the text that begins at base, a multiple of kBlock.
template <BlockLines (*Scan)(const unsigned char*)>
TESSEL_INLINE BlockLines ScanAt(std::string_view text, std::size_t base) {
    return base == 0 || text.size() - base < kBlock
               ? ScanCopy<Scan>(text, base)
               : Scan(reinterpret_cast<const unsigned char*>(text.data()) + base);
}

// The lines of text (one that begins at a line start) counted, with their flag
// bits, and those that may begin a letter's block handed to letters; the count
// stops at the first byte of 0.
template <BlockLines (*Scan)(const unsigned char*), class Letters>
TESSEL_INLINE LineCounts CountLines(std::string_view text, Letters& letters) {
    // Counted in locals, which stay in registers while the index is written.
    std::int32_t lines = 0, flagBit6 = 0, flagBit5 = 0, flagBit4 = 0;
    for (std::size_t base = 0; base < text.size(); base += kBlock) {
        const BlockLines block = ScanAt<Scan>(text, base);
        if (block.zeros) // the text ends there: the caller cuts it and scans again
            return {lines, flagBit6, flagBit5, flagBit4,
                    base + static_cast<std::size_t>(std::countr_zero(block.zeros))};
        if (block.noSharedPrefix)
            IndexLetterStarts(letters, text, base, block, lines);
        lines += std::popcount(block.begins);
        flagBit6 += block.flagBit6;
        flagBit5 += block.flagBit5;
        flagBit4 += block.flagBit4;
    }
    return {lines, flagBit6, flagBit5, flagBit4, kNoZero};
}

#ifdef TESSEL_AVX2
// Built for processors with AVX2, chosen at run time; everything it calls is
// compiled into it.
template <class Letters>
__attribute__((target("avx2,popcnt"), flatten)) LineCounts CountLinesAvx2(std::string_view text,
                                                                          Letters& letters) {
    return CountLines<ScanBlockAvx2>(text, letters);
}

// The C library has asked the processor already, at start: its answer costs
// nothing, while the compiler's own asks again at start, which in a virtual
// machine takes tens of microseconds.
bool HasAvx2() {
#ifdef TESSEL_LIBC_CPU_FEATURES
    static const bool avx2 = CPU_FEATURE_ACTIVE(AVX2) && CPU_FEATURE_ACTIVE(POPCNT);
#else
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
#endif
    return avx2;
}
#endif

#ifdef __SSE2__
constexpr auto kScanBlock = ScanBlockSse2;
#else
constexpr auto kScanBlock = ScanBlock;
#endif

template <class Letters> LineCounts CountAnyLines(std::string_view text, Letters& letters) {
#ifdef TESSEL_AVX2
    if (HasAvx2())
        return CountLinesAvx2(text, letters);
#endif
    return CountLines<kScanBlock>(text, letters);
}

} // namespace

// What BuildIndex finds in its scan.
struct diclines::IndexFigures {
    LetterIndex letters;
    LineCounts counts;

    // The first line begins the block of 'a' or a later one.
    explicit IndexFigures(std::size_t bytes) {
        if (bytes > 0)
            letters.Start(0, 0, 0);
    }
};

namespace {

IndexFigures IndexAnyText(std::string_view text) {
    IndexFigures index(text.size());
    index.counts = CountAnyLines(text, index.letters);
    index.letters.Close(index.counts.lines, text.size());
    return index;
}

// The index of a text from the scans of its pieces, in order; nothing when a
// piece has a byte of 0 or more letter starts than it kept.
std::optional<IndexFigures> IndexOfPieces(const std::vector<PieceScan>& pieces, std::size_t bytes) {
    IndexFigures index(bytes);
    LineCounts& total = index.counts;
    for (const PieceScan& piece : pieces) {
        if (piece.counts.firstZero != kNoZero || piece.full)
            return std::nullopt;
        for (std::size_t k = 0; k < piece.startCount; ++k) {
            const PieceScan::LetterStart& start = piece.starts[k];
            index.letters.Start(start.letter, total.lines + start.line,
                                static_cast<std::uint32_t>(piece.from + start.byte));
        }
        total.lines += piece.counts.lines;
        total.flagBit6 += piece.counts.flagBit6;
        total.flagBit5 += piece.counts.flagBit5;
        total.flagBit4 += piece.counts.flagBit4;
    }
    index.letters.Close(total.lines, bytes);
    return index;
}

// A bit for each byte of the 64 from at that, were it the flag byte of a line,
// would make a line an enumeration holding readLetters letters has to read:
// fewer shared letters than that, a line end (an empty line), or a line end or
// the text's end after it (the flag byte alone). Sets begins to the bytes that
// begin a line, as ScanBlock finds them. at[-1] and at[64] must be readable.
TESSEL_INLINE std::uint64_t ReadMarks(const unsigned char* at, std::size_t readLetters,
                                      std::uint64_t& begins) {
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), zero = _mm_setzero_si128();
    const __m128i prefix = _mm_set1_epi8(kPrefixMask);
    const __m128i limit = _mm_set1_epi8(static_cast<char>(std::min<std::size_t>(readLetters, 16)));
    std::uint64_t marks = 0;
    begins = 0;
    for (int k = 0; k < 4; ++k) {
        const unsigned char* const bytes = at + 16 * k;
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes - 1));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 1));
        const __m128i xLf = _mm_cmpeq_epi8(x, lf);
        const __m128i xEnd = _mm_or_si128(xLf, _mm_cmpeq_epi8(x, cr));
        const __m128i nextEnd =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(next, lf), _mm_cmpeq_epi8(next, cr)),
                         _mm_cmpeq_epi8(next, zero));
        const __m128i few = _mm_cmplt_epi8(_mm_and_si128(x, prefix), limit);
        marks |= Bits(_mm_or_si128(few, _mm_or_si128(xEnd, nextEnd))) << (16 * k);
        begins |= Bits(_mm_or_si128(_mm_cmpeq_epi8(before, lf),
                                    _mm_andnot_si128(xLf, _mm_cmpeq_epi8(before, cr))))
                  << (16 * k);
    }
    return marks;
#else
    std::uint64_t marks = 0;
    begins = 0;
    for (std::size_t i = 0; i < kBlock; ++i) {
        const bool read = (at[i] & kPrefixMask) < readLetters || IsLineEnd(at[i]) ||
                          IsLineEnd(at[i + 1]) || at[i + 1] == 0;
        marks |= static_cast<std::uint64_t>(read) << i;
        begins |= static_cast<std::uint64_t>(BeginsLine(at[i - 1], at[i])) << i;
    }
    return marks;
#endif
}

#ifdef TESSEL_AVX2
// The same 32 bytes at a time, for processors that have AVX2.
__attribute__((target("avx2,popcnt"))) inline std::uint64_t
ReadMarksAvx2(const unsigned char* at, std::size_t readLetters, std::uint64_t& begins) {
    const __m256i lf = _mm256_set1_epi8('\n'), cr = _mm256_set1_epi8('\r');
    const __m256i zero = _mm256_setzero_si256(), prefix = _mm256_set1_epi8(kPrefixMask);
    const __m256i limit =
        _mm256_set1_epi8(static_cast<char>(std::min<std::size_t>(readLetters, 16)));
    std::uint64_t marks = 0;
    begins = 0;
    for (int k = 0; k < 2; ++k) {
        const unsigned char* const bytes = at + 32 * k;
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
        const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes - 1));
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 1));
        const __m256i xLf = _mm256_cmpeq_epi8(x, lf);
        const __m256i xEnd = _mm256_or_si256(xLf, _mm256_cmpeq_epi8(x, cr));
        const __m256i nextEnd = _mm256_or_si256(
            _mm256_or_si256(_mm256_cmpeq_epi8(next, lf), _mm256_cmpeq_epi8(next, cr)),
            _mm256_cmpeq_epi8(next, zero));
        const __m256i few = _mm256_cmpgt_epi8(limit, _mm256_and_si256(x, prefix));
        marks |= Bits(_mm256_or_si256(few, _mm256_or_si256(xEnd, nextEnd))) << (32 * k);
        begins |= Bits(_mm256_or_si256(_mm256_cmpeq_epi8(before, lf),
                                       _mm256_andnot_si256(xLf, _mm256_cmpeq_epi8(before, cr))))
                  << (32 * k);
    }
    return marks;
}
#endif

using MarksOf = std::uint64_t (*)(const unsigned char*, std::size_t, std::uint64_t&);

template <MarksOf Marks>
TESSEL_INLINE std::uint64_t ReadMarksAt(std::string_view text, std::size_t block,
                                        std::size_t readLetters, std::uint64_t& begins) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    if (block > 0 && text.size() - block >= kBlock)
        return Marks(bytes + block, readLetters, begins); // text[size] is the closing zero
    // The first block (which has no byte before it) and the last one (which may
    // be short) are read from a copy, after a LF and followed by zeros.
    unsigned char copy[1 + kBlock + 1] = {};
    copy[0] = block == 0 ? '\n' : bytes[block - 1];
    const std::size_t inText = std::min(kBlock, text.size() - block);
    std::memcpy(copy + 1, bytes + block, inText);
    const std::uint64_t marks = Marks(copy + 1, readLetters, begins);
    if (inText < kBlock)
        begins &= (std::uint64_t{1} << inText) - 1;
    return marks;
}

template <MarksOf Marks>
TESSEL_INLINE std::size_t SkipBlocks(std::string_view text, MarkedBlock& at,
                                     std::size_t readLetters) {
    std::size_t passed = 0;
    while (!(at.lines & at.marks)) {
        passed += static_cast<std::size_t>(std::popcount(at.lines));
        if (at.block + kBlock >= text.size()) {
            at.lines = 0;
            return passed;
        }
        at.block += kBlock;
        at.marks = ReadMarksAt<Marks>(text, at.block, readLetters, at.lines);
    }
    return passed;
}

#ifdef TESSEL_AVX2
// Built for processors with AVX2, whose population count is one instruction.
__attribute__((target("avx2,popcnt"), flatten)) std::size_t
SkipBlocksAvx2(std::string_view text, MarkedBlock& at, std::size_t readLetters) {
    return SkipBlocks<ReadMarksAvx2>(text, at, readLetters);
}
#endif

} // namespace

std::uint64_t diclines::ReadMarksIn(std::string_view text, std::size_t block,
                                    std::size_t readLetters, std::uint64_t& begins) {
    return ReadMarksAt<ReadMarks>(text, block, readLetters, begins);
}

std::size_t diclines::SkipToLineToRead(std::string_view text, MarkedBlock& at,
                                       std::size_t readLetters) {
#ifdef TESSEL_AVX2
    if (HasAvx2())
        return SkipBlocksAvx2(text, at, readLetters);
#endif
    return SkipBlocks<ReadMarks>(text, at, readLetters);
}

std::uint64_t diclines::LineBeginsIn(std::string_view text, std::size_t block) {
    return ScanAt<kScanBlock>(text, block).begins;
}

void TDic::BuildIndex() {
    IndexFigures index = IndexAnyText(text_);
    if (index.counts.firstZero != kNoZero) {
        text_.Resize(index.counts.firstZero);
        index = IndexAnyText(text_);
    }
    StoreIndex(index);
}

PieceScan diclines::ScanPiece(std::string_view text, std::size_t from, std::size_t to) {
    PieceScan scan;
    scan.from = from;
    KeptLetterStarts letters{scan};
    scan.counts = CountAnyLines(text.substr(from, to - from), letters);
    return scan;
}

void TDic::BuildIndexFrom(const std::vector<PieceScan>& pieces) {
    if (const std::optional<IndexFigures> index = IndexOfPieces(pieces, text_.size()))
        StoreIndex(*index);
    else
        BuildIndex();
}

void TDic::StoreIndex(const IndexFigures& index) {
    lineCount_ = static_cast<std::size_t>(index.counts.lines);
    letterStart_ = index.letters.letterStart;
    letterStartByte_ = index.letters.letterStartByte;
    flagBit6Count_ = index.counts.flagBit6;
    flagBit5Count_ = index.counts.flagBit5;
    flagBit4Count_ = index.counts.flagBit4;
    maxWordLength_.reset();
    lineStarts_.reset();
    indexDirty_ = false;
}
