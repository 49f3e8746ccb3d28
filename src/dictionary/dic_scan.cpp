// The first-letter index and the line and flag counts, found in one scan over
// the text 64 bytes at a time. The bytes of a block are classified with bit
// masks (SSE2 where the processor has it): where lines begin, and which bytes
// have each flag bit set or a shared-prefix count of 0. The counts are then
// population counts of the masks; only the few lines that may begin a new
// first letter are looked at one by one. No per-line table is written.

#include <algorithm>
#include <bit>
#include <cstring>

#include "dictionary/dic_lines.h"
#include "dictionary/udict.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace diclines;

#define TESSEL_INLINE inline __attribute__((always_inline))

namespace {

constexpr std::size_t kBlock = 64;
constexpr int kSentinel = 26; // LetterStart entry after 'z'

// One bit per byte of a 64-byte block.
struct BlockBytes {
    std::uint64_t lf = 0, cr = 0;
    std::uint64_t flagBit6 = 0, flagBit5 = 0, flagBit4 = 0;
    std::uint64_t noSharedPrefix = 0; // the low four bits are 0
};

#ifdef __SSE2__
TESSEL_INLINE std::uint64_t Bits(__m128i bytes, int shift) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(bytes)))
           << shift;
}

// Shifting the 16-bit lanes left by s brings bit 7 - s of every byte to its top.
TESSEL_INLINE BlockBytes ClassifyBytes(const unsigned char* block) {
    BlockBytes m;
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    const __m128i lowNibble = _mm_set1_epi8(kPrefixMask), zero = _mm_setzero_si128();
    for (int k = 0; k < 4; ++k) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * k));
        m.lf |= Bits(_mm_cmpeq_epi8(x, lf), 16 * k);
        m.cr |= Bits(_mm_cmpeq_epi8(x, cr), 16 * k);
        m.flagBit6 |= Bits(_mm_slli_epi16(x, 1), 16 * k);
        m.flagBit5 |= Bits(_mm_slli_epi16(x, 2), 16 * k);
        m.flagBit4 |= Bits(_mm_slli_epi16(x, 3), 16 * k);
        m.noSharedPrefix |= Bits(_mm_cmpeq_epi8(_mm_and_si128(x, lowNibble), zero), 16 * k);
    }
    return m;
}
#else
TESSEL_INLINE BlockBytes ClassifyBytes(const unsigned char* block) {
    BlockBytes m;
    for (std::size_t i = 0; i < kBlock; ++i) {
        const unsigned char c = block[i];
        m.lf |= static_cast<std::uint64_t>(c == '\n') << i;
        m.cr |= static_cast<std::uint64_t>(c == '\r') << i;
        m.flagBit6 |= static_cast<std::uint64_t>((c & kFlagBit6) != 0) << i;
        m.flagBit5 |= static_cast<std::uint64_t>((c & kFlagBit5) != 0) << i;
        m.flagBit4 |= static_cast<std::uint64_t>((c & kFlagBit4) != 0) << i;
        m.noSharedPrefix |= static_cast<std::uint64_t>((c & kPrefixMask) == 0) << i;
    }
    return m;
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) inline std::uint64_t Bits(__m256i bytes, int shift) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(bytes)))
           << shift;
}

// The same masks, 32 bytes at a time.
__attribute__((target("avx2"))) inline BlockBytes ClassifyBytesAvx2(const unsigned char* block) {
    BlockBytes m;
    const __m256i lf = _mm256_set1_epi8('\n'), cr = _mm256_set1_epi8('\r');
    const __m256i lowNibble = _mm256_set1_epi8(kPrefixMask), zero = _mm256_setzero_si256();
    for (int k = 0; k < 2; ++k) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + 32 * k));
        m.lf |= Bits(_mm256_cmpeq_epi8(x, lf), 32 * k);
        m.cr |= Bits(_mm256_cmpeq_epi8(x, cr), 32 * k);
        m.flagBit6 |= Bits(_mm256_slli_epi16(x, 1), 32 * k);
        m.flagBit5 |= Bits(_mm256_slli_epi16(x, 2), 32 * k);
        m.flagBit4 |= Bits(_mm256_slli_epi16(x, 3), 32 * k);
        m.noSharedPrefix |= Bits(_mm256_cmpeq_epi8(_mm256_and_si256(x, lowNibble), zero), 32 * k);
    }
    return m;
}
#endif

// Walks the text block by block and tells, for each block, where lines begin
// (a line ends at CR LF, at a lone LF or at a lone CR) and how its bytes look.
template <BlockBytes (*Classify)(const unsigned char*)> class LineBlocks {
public:
    explicit LineBlocks(std::string_view text)
        : text_(reinterpret_cast<const unsigned char*>(text.data())), size_(text.size()) {}

    TESSEL_INLINE bool Next() {
        if (base_ >= size_)
            return false;
        const std::size_t left = size_ - base_;
        const unsigned char* block = text_ + base_;
        unsigned char padded[kBlock];
        if (left < kBlock) {
            std::memset(padded, 'a', kBlock);
            std::memcpy(padded, block, left);
            block = padded;
        }
        bytes = Classify(block);
        const std::uint64_t valid =
            left >= kBlock ? ~std::uint64_t{0} : (std::uint64_t{1} << left) - 1;
        const std::uint64_t nextIsLf = left > kBlock && text_[base_ + kBlock] == '\n';
        const std::uint64_t crBeforeLf = bytes.cr & ((bytes.lf >> 1) | (nextIsLf << 63));
        const std::uint64_t lastOfLineEnd = bytes.lf | (bytes.cr & ~crBeforeLf);
        begins = ((lastOfLineEnd << 1) | lineBeginsHere_) & valid;
        lineBeginsHere_ = lastOfLineEnd >> 63;
        base = base_;
        base_ += kBlock;
        return true;
    }

    BlockBytes bytes;
    std::uint64_t begins = 0;
    std::size_t base = 0;

private:
    const unsigned char* text_;
    std::size_t size_;
    std::size_t base_ = 0;
    std::uint64_t lineBeginsHere_ = 1; // the text's first byte begins a line
};

// What BuildIndex finds in its scan.
struct IndexFigures {
    std::array<std::int32_t, 27> letterStart;
    std::array<std::uint32_t, 27> letterStartByte;
    std::int32_t lines = 0;
    std::int32_t flagBit6 = 0, flagBit5 = 0, flagBit4 = 0;
    int previous = -1; // the letter before 'a'
};

void SetLetterStarts(IndexFigures& index, int from, int to, std::int32_t line, std::uint32_t byte) {
    for (int letter = from; letter <= to; ++letter) {
        index.letterStart[letter] = line;
        index.letterStartByte[letter] = byte;
    }
}

// A line with n = 0 starts the block of its first letter; a line whose first
// letter is not one of a..z (or that has none) stays in the block of the line
// before, so the index never leaves its 27 entries whatever the file holds.
TESSEL_INLINE void StartLetter(IndexFigures& index, int letter, std::int32_t line,
                               std::uint32_t byte) {
    if (letter != index.previous) {
        SetLetterStarts(index, index.previous + 1, letter, line, byte);
        index.previous = letter;
    }
}

// The lines of the block whose flag byte has n = 0: in a well-formed file only
// those that begin a new first letter, so this loop rarely runs.
template <class Blocks>
TESSEL_INLINE void IndexLetterStarts(IndexFigures& index, const unsigned char* text,
                                     const Blocks& blocks) {
    for (std::uint64_t starts = blocks.begins & blocks.bytes.noSharedPrefix; starts;
         starts &= starts - 1) {
        const int at = std::countr_zero(starts);
        // Safe to read: the text is followed by its closing zero.
        const char first = static_cast<char>(text[blocks.base + at + 1]);
        if (!IsLetter(first))
            continue;
        const std::uint64_t before = blocks.begins & ((std::uint64_t{1} << at) - 1);
        StartLetter(index, first - 'a', index.lines + std::popcount(before),
                    static_cast<std::uint32_t>(blocks.base + at));
    }
}

template <BlockBytes (*Classify)(const unsigned char*)>
inline IndexFigures IndexText(std::string_view text) {
    IndexFigures index;
    index.letterStart.fill(-1);
    index.letterStartByte.fill(0);
    if (!text.empty())
        StartLetter(index, 0, 0, 0); // the first line begins the block of 'a' or a later one
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    LineBlocks<Classify> blocks(text);
    while (blocks.Next()) {
        IndexLetterStarts(index, bytes, blocks);
        index.flagBit6 += std::popcount(blocks.begins & blocks.bytes.flagBit6);
        index.flagBit5 += std::popcount(blocks.begins & blocks.bytes.flagBit5);
        index.flagBit4 += std::popcount(blocks.begins & blocks.bytes.flagBit4);
        index.lines += std::popcount(blocks.begins);
    }
    SetLetterStarts(index, index.previous + 1, kSentinel, index.lines,
                    static_cast<std::uint32_t>(text.size()));
    return index;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Built for processors with AVX2 and the bit counting and scanning
// instructions, chosen at run time; everything called is compiled in.
__attribute__((target("avx2,popcnt,bmi,bmi2"), flatten)) IndexFigures
IndexTextAvx2(std::string_view text) {
    return IndexText<ClassifyBytesAvx2>(text);
}

bool HasAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
                             __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    return avx2;
}
#endif

IndexFigures IndexAnyText(std::string_view text) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx2())
        return IndexTextAvx2(text);
#endif
    return IndexText<ClassifyBytes>(text);
}

} // namespace

void TDic::BuildIndex() {
    const IndexFigures index = IndexAnyText(text_);
    lineCount_ = static_cast<std::size_t>(index.lines);
    letterStart_ = index.letterStart;
    letterStartByte_ = index.letterStartByte;
    flagBit6Count_ = index.flagBit6;
    flagBit5Count_ = index.flagBit5;
    flagBit4Count_ = index.flagBit4;
    maxWordLength_.reset();
    lineStarts_.reset();
    indexDirty_ = false;
}
