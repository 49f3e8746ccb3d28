// Loading a compressed file: the text is kept as read, and one scan over it, 64
// bytes at a time, finds where its lines end (at CR LF, at a lone LF or at a
// lone CR). The bytes are classified with bit masks (SSE2 where the processor
// has it), so that per line only where it starts is written.

#include <algorithm>
#include <bit>
#include <cstring>

#include "dictionary/dic_lines.h"
#include "dictionary/udict.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using namespace diclines;

#define TESSEL_INLINE inline __attribute__((always_inline))

namespace {

constexpr std::size_t kBlock = 64;

// One bit per byte of a 64-byte block.
struct LineEndBytes {
    std::uint64_t lf = 0, cr = 0;
};

#ifdef __SSE2__
TESSEL_INLINE std::uint64_t Bits(__m128i bytes, int shift) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(bytes)))
           << shift;
}

TESSEL_INLINE LineEndBytes Classify(const unsigned char* block) {
    LineEndBytes m;
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    for (int k = 0; k < 4; ++k) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * k));
        m.lf |= Bits(_mm_cmpeq_epi8(x, lf), 16 * k);
        m.cr |= Bits(_mm_cmpeq_epi8(x, cr), 16 * k);
    }
    return m;
}
#else
TESSEL_INLINE LineEndBytes Classify(const unsigned char* block) {
    LineEndBytes m;
    for (std::size_t i = 0; i < kBlock; ++i) {
        m.lf |= static_cast<std::uint64_t>(block[i] == '\n') << i;
        m.cr |= static_cast<std::uint64_t>(block[i] == '\r') << i;
    }
    return m;
}
#endif

// Walks the text block by block and tells, for each block, where lines begin.
class LineBlocks {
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
        const LineEndBytes m = Classify(block);
        const std::uint64_t valid =
            left >= kBlock ? ~std::uint64_t{0} : (std::uint64_t{1} << left) - 1;
        const std::uint64_t nextIsLf = left > kBlock && text_[base_ + kBlock] == '\n';
        const std::uint64_t crBeforeLf = m.cr & ((m.lf >> 1) | (nextIsLf << 63));
        const std::uint64_t lfAfterCr = m.lf & ((m.cr << 1) | lastWasCr_);
        const std::uint64_t lastOfLineEnd = m.lf | (m.cr & ~crBeforeLf);
        begins = ((lastOfLineEnd << 1) | lineBeginsHere_) & valid;
        lineBeginsHere_ = lastOfLineEnd >> 63;
        lastWasCr_ = m.cr >> 63;
        anyCr |= m.cr;
        notCrLf |= (m.cr & ~crBeforeLf) | (m.lf & ~lfAfterCr);
        base = static_cast<std::uint32_t>(base_);
        base_ += kBlock;
        return true;
    }

    std::uint64_t begins = 0;
    std::uint32_t base = 0;
    // Not zero once a CR, or a line end other than CR LF, has been seen.
    std::uint64_t anyCr = 0, notCrLf = 0;

private:
    const unsigned char* text_;
    std::size_t size_;
    std::size_t base_ = 0;
    std::uint64_t lineBeginsHere_ = 1; // the text's first byte begins a line
    std::uint64_t lastWasCr_ = 0;
};

// A growing array of line starts.
struct LineStarts {
    std::unique_ptr<std::uint32_t[]> at;
    std::size_t count = 0, capacity = 0;
    std::uint32_t lineEndBytes = 0; // 1 or 2 when all line ends are LF, or CR LF

    void Resize(std::size_t newCapacity) {
        std::unique_ptr<std::uint32_t[]> grown(new std::uint32_t[newCapacity]);
        // Entry count too: after the scan it holds where a next line would start.
        if (at)
            std::memcpy(grown.get(), at.get(),
                        std::min(count + 1, capacity) * sizeof(std::uint32_t));
        at = std::move(grown);
        capacity = newCapacity;
    }
};

// Appends base + the position of every set bit. Writes up to 16 entries past the
// new count (the caller keeps room for them), which keeps the common case free
// of branches.
TESSEL_INLINE void WritePositions(LineStarts& starts, std::uint32_t base, std::uint64_t bits) {
    const int total = std::popcount(bits);
    std::uint32_t* o = starts.at.get() + starts.count;
    starts.count += static_cast<std::size_t>(total);
    for (int k = 0; k < 8; ++k, bits &= bits - 1)
        o[k] = base + static_cast<std::uint32_t>(std::countr_zero(bits));
    if (total <= 8)
        return;
    for (int k = 8; k < 16; ++k, bits &= bits - 1)
        o[k] = base + static_cast<std::uint32_t>(std::countr_zero(bits));
    for (int k = 16; bits; ++k, bits &= bits - 1)
        o[k] = base + static_cast<std::uint32_t>(std::countr_zero(bits));
}

// A block adds at most 64 line starts, and WritePositions writes 16 beyond.
constexpr std::size_t kRoomPerBlock = kBlock + 16;

TESSEL_INLINE void FindLineStarts(std::string_view text, LineStarts& starts) {
    // Dictionary lines are short: a fifth of the size is room enough for most.
    starts.Resize(text.size() / 5 + kRoomPerBlock);
    LineBlocks blocks(text);
    while (blocks.Next()) {
        if (starts.count + kRoomPerBlock > starts.capacity)
            starts.Resize(starts.capacity + starts.capacity / 2);
        WritePositions(starts, blocks.base, blocks.begins);
    }
    starts.lineEndBytes = blocks.anyCr == 0 ? 1 : blocks.notCrLf == 0 ? 2 : 0;
    // After the last line: where a line after it would start, past its line end
    // or, for a last line without one, past a line end of the common kind (or
    // of one byte, the closing zero).
    const bool ended = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    starts.at[starts.count] = static_cast<std::uint32_t>(
        text.size() + (ended ? 0 : std::max<std::uint32_t>(starts.lineEndBytes, 1)));
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same code built for processors with population count and bit scan
// instructions, chosen at run time.
__attribute__((target("popcnt,bmi,bmi2"))) void FindLineStartsFast(std::string_view text,
                                                                   LineStarts& starts) {
    FindLineStarts(text, starts);
}

bool HasFastInstructions() {
    static const bool fast = __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi") &&
                             __builtin_cpu_supports("bmi2");
    return fast;
}
#else
void FindLineStartsFast(std::string_view text, LineStarts& starts) {
    FindLineStarts(text, starts);
}
bool HasFastInstructions() {
    return true;
}
#endif

} // namespace

void TDic::StoreCompressedText(std::string&& text) {
    TruncateAt(text, '\0');
    text_ = std::move(text);
    LineStarts starts;
    if (HasFastInstructions())
        FindLineStartsFast(text_, starts);
    else
        FindLineStarts(text_, starts);
    // The store stays within the text plus 8 bytes a line.
    if (starts.capacity > 2 * starts.count)
        starts.Resize(starts.count + 1);
    lineStarts_ = std::move(starts.at);
    lineCount_ = starts.count;
    lineEndBytes_ = starts.lineEndBytes;
    BuildIndex();
}
