// The check of a compressed text before it is taken as a dictionary: every
// line starts with a flag byte, shares no more letters than the word before
// has, adds only the letters a to z, holds a word, and does not come before
// the line above it in dictionary order (equal words may follow each other).
//
// A pass over the lines, each expanded onto the first 16 letters of the word
// before: a shared-prefix count is at most 15, so the letter a line's suffix
// is compared with first is always among them, and the letters of the word
// before from the 16th on all come from its own suffix. A large text is
// checked in pieces at once, each from the word of its first line, whose
// shared letters it does not know: the few lines that compare with one of
// those are compared once the pieces before have given them.

#include "dictionary/dic_check.h"

#include <pthread.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "dictionary/dic_lines.h"
#include "util/usable_cores.h"

using namespace diclines;

namespace {

// Where the run of letters a..z from s ends: at the first other byte, at the
// latest the zero after the text (end). 16 bytes are looked at at once where
// the text, its zero included, has them.
inline const char* LettersEnd(const char* s, const char* end) {
#ifdef __SSE2__
    const __m128i a = _mm_set1_epi8('a'), last = _mm_set1_epi8('z' - 'a');
    for (; s + 16 <= end + 1; s += 16) {
        const __m128i offset =
            _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), a);
        const __m128i letter = _mm_cmpeq_epi8(_mm_max_epu8(offset, last), last);
        const unsigned others = static_cast<unsigned>(_mm_movemask_epi8(letter)) ^ 0xFFFFu;
        if (others)
            return s + __builtin_ctz(others);
    }
#endif
    while (s < end && IsLetter(*s))
        ++s;
    return s;
}

// Copies the 16 bytes from s to to, or as many as the text has with its zero
// (end): one store of fixed size, which the next line's reading of a letter
// takes straight from the processor's store queue.
inline void CopyFirstLetters(const char* s, const char* end, char* to) {
    if (s + 16 <= end + 1)
        std::memcpy(to, s, 16);
    else
        std::memcpy(to, s, static_cast<std::size_t>(end + 1 - s));
}

// The word of the line before: its length, its first 16 letters, and its line,
// whose suffix holds its letters from the 16th on.
struct WordBefore {
    std::size_t length = 0;
    char first[16 + 16] = {};
    const char* line = nullptr; // its flag byte
    char At(std::size_t k) const {
        return k < 16 ? first[k] : line[1 + k - (static_cast<unsigned char>(*line) & kPrefixMask)];
    }
};

// A letter of the word of a piece's first line that the piece does not give:
// one it shares with the word before. No letter a..z, and above them all, so
// that the quick test sends a line compared with it to be looked at closely.
constexpr char kUnknown = '\xFF';

// A line of a piece that is compared with a letter the piece does not give,
// and the word before it as the piece has it.
struct LaterTest {
    WordBefore before;
    const char* suffix;
    std::size_t shared, added;
};

// The lines of a piece left to compare. Each shares fewer letters than every
// line of the piece before it, the first one included (which shares at most
// 15), so there are at most 15 of them in a piece that keeps to the format.
struct LaterTests {
    std::array<LaterTest, kMaxSharedPrefix> tests;
    std::size_t count = 0;
    // False when full, which a piece that keeps to the format never is.
    bool Add(const LaterTest& test) {
        if (count == tests.size())
            return false;
        tests[count++] = test;
        return true;
    }
};

// How the word of suffix after n shared letters compares with the word before
// from its letter n on: below 0 when it comes first.
int CompareFrom(const WordBefore& before, std::size_t n, const char* suffix, std::size_t length) {
    for (std::size_t i = 0; i < length && n + i < before.length; ++i)
        if (suffix[i] != before.At(n + i))
            return static_cast<unsigned char>(suffix[i]) <
                           static_cast<unsigned char>(before.At(n + i))
                       ? -1
                       : 1;
    return n + length < before.length ? -1 : (n + length > before.length);
}

FormatBreak Break(std::size_t line, std::string reason) {
    return {line, std::move(reason)};
}

// What is wrong with a line that the quick test let through to be looked at
// closely; nothing when, looked at closely, it keeps to the format.
std::optional<std::string> LineFault(const WordBefore& before, const char* line,
                                     const char* suffixEnd, const char* end) {
    const auto flags = static_cast<unsigned char>(*line);
    if (IsLineEnd(*line))
        return "is empty";
    if (!(flags & kLineMark))
        return "does not begin with a flag byte (0x80 or above)";
    if (suffixEnd < end && !IsLineEnd(*suffixEnd))
        return "holds a character other than the letters a to z";
    const std::size_t n = flags & kPrefixMask;
    const auto length = static_cast<std::size_t>(suffixEnd - line - 1);
    if (n > before.length)
        return "shares " + std::to_string(n) + " letters with the word before, which has " +
               std::to_string(before.length);
    if (n + length == 0)
        return "holds no word";
    if (CompareFrom(before, n, line + 1, length) < 0)
        return "comes before the line above it in dictionary order";
    return std::nullopt;
}

// The first line that breaks the format, the lines walked one after the other
// and each looked at closely: only a text found broken is walked so.
std::optional<FormatBreak> FirstFormatBreak(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    WordBefore before;
    for (std::size_t line = 1; p < end; ++line) {
        const char* const suffixEnd = LettersEnd(p + 1, end);
        if (std::optional<std::string> fault = LineFault(before, p, suffixEnd, end))
            return Break(line, std::move(*fault));
        const std::size_t n = static_cast<unsigned char>(*p) & kPrefixMask;
        CopyFirstLetters(p + 1, end, before.first + n);
        before.length = n + static_cast<std::size_t>(suffixEnd - p - 1);
        before.line = p;
        const bool cr = *suffixEnd == '\r';
        p = suffixEnd + (suffixEnd < end);
        if (cr && *p == '\n')
            ++p;
    }
    return std::nullopt;
}

// The bytes of the block of kBlock bytes from block (a multiple of kBlock) by
// their kind, a bit for each: those that begin a line (as BuildIndex finds
// them), those that have bit 7 set, and those in the text that are neither a
// letter a..z nor a line end.
struct ByteKinds {
    std::uint64_t begins = 0, high = 0, others = 0;
    // Of the bytes that begin a line, those after a CR LF.
    std::uint64_t afterCrLf = 0;
};

// The kinds of the 64 bytes from bytes, whose two bytes before are readable.
inline __attribute__((always_inline)) ByteKinds KindsAt(const unsigned char* bytes) {
    ByteKinds kinds;
#ifdef __SSE2__
    const __m128i a = _mm_set1_epi8('a'), last = _mm_set1_epi8('z' - 'a');
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    for (int k = 0; k < 4; ++k) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * k));
        const __m128i before =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * k - 1));
        const __m128i xLf = _mm_cmpeq_epi8(x, lf);
        const __m128i letter = _mm_cmpeq_epi8(_mm_max_epu8(_mm_sub_epi8(x, a), last), last);
        const __m128i kept = _mm_or_si128(letter, _mm_or_si128(xLf, _mm_cmpeq_epi8(x, cr)));
        const __m128i beforeLf = _mm_cmpeq_epi8(before, lf);
        const __m128i begins =
            _mm_or_si128(beforeLf, _mm_andnot_si128(xLf, _mm_cmpeq_epi8(before, cr)));
        const __m128i twoBefore =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * k - 2));
        const __m128i afterCrLf = _mm_and_si128(beforeLf, _mm_cmpeq_epi8(twoBefore, cr));
        const auto bits = [](__m128i mask) {
            return std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(mask))};
        };
        kinds.others |= (bits(kept) ^ 0xFFFFu) << (16 * k);
        kinds.high |= bits(x) << (16 * k);
        kinds.begins |= bits(begins) << (16 * k);
        kinds.afterCrLf |= bits(afterCrLf) << (16 * k);
    }
#else
    for (std::size_t i = 0; i < kBlock; ++i) {
        const char c = static_cast<char>(bytes[i]), before = static_cast<char>(bytes[i - 1]);
        kinds.others |= std::uint64_t{!IsLetter(c) && !IsLineEnd(c)} << i;
        kinds.high |= std::uint64_t{(bytes[i] & kLineMark) != 0} << i;
        kinds.begins |= std::uint64_t{before == '\n' || (before == '\r' && c != '\n')} << i;
        kinds.afterCrLf |= std::uint64_t{before == '\n' && bytes[i - 2] == '\r'} << i;
    }
#endif
    return kinds;
}

// The first block (which has no byte before it) and the last one (which may be
// short) are read from a copy, after a LF and followed by zeros.
__attribute__((noinline)) ByteKinds KindsOfCopy(std::string_view text, std::size_t block) {
    unsigned char copy[2 + kBlock] = {};
    const std::size_t inText = std::min(kBlock, text.size() - block);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data()) + block;
    copy[0] = block == 0 ? '\n' : bytes[-2];
    copy[1] = block == 0 ? '\n' : bytes[-1];
    std::memcpy(copy + 2, bytes, inText);
    ByteKinds kinds = KindsAt(copy + 2);
    if (inText < kBlock) {
        const std::uint64_t inTextBits = (std::uint64_t{1} << inText) - 1;
        kinds.others &= inTextBits;
        kinds.begins &= inTextBits;
    }
    return kinds;
}

inline __attribute__((always_inline)) ByteKinds KindsOfBytes(std::string_view text,
                                                             std::size_t block) {
    if (block == 0 || text.size() - block < kBlock)
        return KindsOfCopy(text, block);
    return KindsAt(reinterpret_cast<const unsigned char*>(text.data()) + block);
}

// Whether every line keeps to the format. The lines are found from bit masks
// of the bytes that begin them, block by block, so that reading a line never
// waits on reading the one before, and the bytes of a block are put to the
// test of their kind all at once: a line's first byte has bit 7 set, and every
// other byte is a letter a..z or a line end. Each line is then put to a quick
// test, without a branch of its own for each rule, that every line keeping to
// the format passes save those whose suffix begins with the letter they share
// beyond n (a count that could be larger, or one of 15 with more letters
// shared): those are looked at closely. before holds the word before the
// text's first line, and then the word of its last line; its length is kept
// apart from its letters meanwhile, so that it stays in a register while they
// are written. A line compared with a letter before does not know (kUnknown)
// is put on later instead.
bool KeepsToFormat(std::string_view text, WordBefore& before, LaterTests& later) {
    char first[sizeof before.first];
    std::memcpy(first, before.first, sizeof first);
    std::size_t length = before.length;
    const char* lineBefore = before.line;
    const char* const data = text.data();
    const char* const end = data + text.size();
    // The line from start that adds added letters after its flag byte; away
    // from the text's end (nearEnd false) the 16 bytes after its flag byte are
    // all in the text or its zero.
    const auto fits = [&](std::size_t start, std::size_t added, auto nearEnd)
        __attribute__((always_inline)) {
        const char* const line = data + start;
        const std::size_t n = static_cast<unsigned char>(*line) & kPrefixMask;
        // Below length, first[n] is a letter: a byte above it is one too, and
        // the line then adds letters. At length, below 16, it is the line end
        // after the word before (or the zero after the text), below any letter.
        const bool ordered =
            static_cast<unsigned char>(line[1]) > static_cast<unsigned char>(first[n]);
        if (!((n <= length) & (n + added > 0) & ordered)) {
            WordBefore word{length, {}, lineBefore};
            std::memcpy(word.first, first, sizeof first);
            if (n > length || n + added == 0)
                return false;
            if (first[n] == kUnknown ? !later.Add({word, line + 1, n, added})
                                     : CompareFrom(word, n, line + 1, added) < 0)
                return false;
        }
        if constexpr (decltype(nearEnd)::value)
            CopyFirstLetters(line + 1, end, first + n);
        else
            std::memcpy(first + n, line + 1, 16);
        length = n + added;
        lineBefore = line;
        return true;
    };
    // The line whose end is not known yet: the text's first, whose start is
    // not taken as the end of a line before.
    std::size_t pending = 0;
    const auto blockKeeps = [&](std::size_t block, auto nearEnd) __attribute__((always_inline)) {
        const ByteKinds kinds = KindsOfBytes(text, block);
        bool keeps = !((kinds.begins & ~kinds.high) | (kinds.others & ~kinds.begins));
        // A line that ends before the next one begins ends in a line end: one
        // byte, or two for a CR LF.
        for (std::uint64_t starts = kinds.begins & ~std::uint64_t{block == 0}; keeps && starts;
             starts &= starts - 1) {
            const auto bit = static_cast<unsigned>(std::countr_zero(starts));
            const std::size_t start = block + bit;
            keeps = fits(pending, start - pending - 2 - ((kinds.afterCrLf >> bit) & 1), nearEnd);
            pending = start;
        }
        return keeps;
    };
    // The lines a block tests begin before its end: away from the text's end
    // by 16 bytes more, a block's are away from it.
    bool keeps = true;
    std::size_t block = 0;
    for (; keeps && block + kBlock + 16 <= text.size(); block += kBlock)
        keeps = blockKeeps(block, std::false_type{});
    for (; keeps && block < text.size(); block += kBlock)
        keeps = blockKeeps(block, std::true_type{});
    keeps = keeps &&
            (text.empty() || fits(pending, LineEndBefore(text, pending, text.size()) - pending - 1,
                                  std::true_type{}));
    before = WordBefore{length, {}, lineBefore};
    std::memcpy(before.first, first, sizeof first);
    return keeps;
}

// Whether a line begins at at: the text's start, or a byte after a line end
// that is not the LF of a CR LF.
bool BeginsLine(std::string_view text, std::size_t at) {
    return at == 0 || text[at - 1] == '\n' || (text[at - 1] == '\r' && text[at] != '\n');
}

// Where the first line at or after from begins, or the text's end.
std::size_t NextLineStart(std::string_view text, std::size_t from) {
    for (std::size_t at = from; at < text.size(); ++at)
        if (BeginsLine(text, at))
            return at;
    return text.size();
}

// The word of the line at start, its shared letters not known.
WordBefore WordOfLine(std::string_view text, std::size_t start) {
    const char* const line = text.data() + start;
    const char* const end = text.data() + text.size();
    const std::size_t n = static_cast<unsigned char>(*line) & kPrefixMask;
    WordBefore word{n + static_cast<std::size_t>(LettersEnd(line + 1, end) - line - 1), {}, line};
    std::memset(word.first, kUnknown, n);
    CopyFirstLetters(line + 1, end, word.first + n);
    return word;
}

// Gives word the letters it does not know from the word before, whose first
// letters it shares.
void FillIn(WordBefore& word, const WordBefore& from) {
    for (std::size_t k = 0; k < 16; ++k)
        if (word.first[k] == kUnknown)
            word.first[k] = from.first[k];
}

// A piece of the text and what its check found: whether its lines keep to the
// format as far as it can tell, the lines left to compare, and the word of its
// last line.
struct Piece {
    bool keeps = true;
    LaterTests later;
    WordBefore last;
};

// A text is checked in pieces, handed out one by one to the caller and to the
// helper threads it starts at once, from kSplitBytes on: one for every
// kThreadBytes of the text, as many as the process may use (at most 15).
// There are kPiecesPerThread pieces for each thread, so that one that starts
// late takes fewer. A smaller text is checked by the caller alone, in one
// piece: there the threads' start costs more than they save. (Threads started
// by a helper instead of the caller start later, on a busy machine by far.)
constexpr std::size_t kPiecesPerThread = 4;
constexpr std::size_t kSplitBytes = std::size_t{512} << 10;
constexpr std::size_t kThreadBytes = std::size_t{128} << 10;
constexpr int kMostHelpers = 15;
constexpr std::size_t kHelperStackBytes = std::size_t{1} << 20;

int HelperCount(std::size_t bytes) {
    if (bytes < kSplitBytes)
        return 0;
    return std::min({static_cast<int>(bytes / kThreadBytes), UsableCores() - 1, kMostHelpers});
}

std::size_t PiecesFor(int helpers) {
    return helpers == 0 ? 1 : static_cast<std::size_t>(helpers + 1) * kPiecesPerThread;
}

} // namespace

struct FormatCheck::Pieces {
    std::string_view text;
    std::vector<Piece> pieces;
    std::atomic<std::size_t> next{0};
    int helperCount;
    PieceWork work;
    // Started by the caller and joined in Finish.
    std::array<pthread_t, kMostHelpers> helpers;
    int started = 0;
    bool finished = false;

    Pieces(std::string_view checked, int helpers)
        : text(checked), pieces(PiecesFor(helpers)), helperCount(helpers) {}

    // Where piece k begins: at the first line start at or after k / count of
    // the text.
    std::size_t StartOf(std::size_t k) const {
        return k == 0 ? 0 : NextLineStart(text, text.size() * k / pieces.size());
    }

    // Piece k, once its work is done, checks its lines after its first one
    // up to the first line of the next piece, which it checks too; the first
    // piece from the text's first line, after no word.
    void Check(std::size_t k) {
        Piece& piece = pieces[k];
        const std::size_t start = StartOf(k), next = StartOf(k + 1);
        if (work)
            work(k, start, next);
        const std::size_t end = next < text.size() ? NextLineStart(text, next + 1) : text.size();
        if (start >= end)
            return;
        std::size_t from = 0;
        if (k > 0) {
            piece.last = WordOfLine(text, start);
            from = NextLineStart(text, start + 1);
        }
        if (from < end)
            piece.keeps = KeepsToFormat(text.substr(from, end - from), piece.last, piece.later);
    }

    void CheckPiecesLeft() {
        for (std::size_t k = next++; k < pieces.size(); k = next++)
            Check(k);
    }

    // Helper threads for the pieces beside the caller's own work; pieces no
    // thread could be started for are left to the threads at work. They are
    // started without std::thread, whose start hands the new thread memory
    // from the allocator to free: the allocator's first use on a thread sets
    // up an arena for it, which costs more than checking a piece. A small
    // stack costs less to give back when the thread ends.
    void StartHelpers() {
        pthread_attr_t small;
        if (pthread_attr_init(&small) != 0)
            return;
        pthread_attr_setstacksize(&small, kHelperStackBytes);
        for (; started < helperCount; ++started)
            if (pthread_create(&helpers[static_cast<std::size_t>(started)], &small, Help, this) !=
                0)
                break;
        pthread_attr_destroy(&small);
    }

    static void* Help(void* pieces) {
        static_cast<Pieces*>(pieces)->CheckPiecesLeft();
        return nullptr;
    }

    void JoinHelpers() {
        for (; started > 0; --started)
            pthread_join(helpers[static_cast<std::size_t>(started - 1)], nullptr);
    }

    // The lines left to compare, piece after piece, each given the letters it
    // did not know from the last word of the piece before.
    bool Keep() {
        if (!std::all_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.keeps; }))
            return false;
        for (std::size_t k = 1; k < pieces.size(); ++k) {
            const WordBefore& before = pieces[k - 1].last;
            LaterTests& later = pieces[k].later;
            for (LaterTest& test : std::span(later.tests.data(), later.count)) {
                FillIn(test.before, before);
                if (CompareFrom(test.before, test.shared, test.suffix, test.added) < 0)
                    return false;
            }
            FillIn(pieces[k].last, before);
        }
        return true;
    }
};

FormatCheck::FormatCheck(std::string_view text)
    : pieces_(std::make_unique<Pieces>(text, HelperCount(text.size()))) {}

FormatCheck::~FormatCheck() {
    Finish();
}

std::size_t FormatCheck::PieceCount() const {
    return pieces_->pieces.size();
}

void FormatCheck::Start(PieceWork work) {
    pieces_->work = std::move(work);
    pieces_->StartHelpers();
}

void FormatCheck::Finish() {
    if (pieces_->finished)
        return;
    pieces_->CheckPiecesLeft();
    pieces_->JoinHelpers();
    pieces_->finished = true;
}

bool FormatCheck::Passed() {
    Finish();
    return pieces_->Keep();
}

// The quick pass tells whether the text keeps to the format; only a text that
// does not is walked again line by line, to find the first line that breaks it.
std::optional<FormatBreak> FindFormatBreak(std::string_view text) {
    FormatCheck check(text);
    check.Start();
    if (check.Passed())
        return std::nullopt;
    return FirstFormatBreak(text);
}
