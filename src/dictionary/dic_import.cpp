// Importing a plain text into a TDic: its words sorted, without repeats, and
// front-coded.
//
// The words are sorted bucket by bucket, a bucket for each run of first three
// letters: a pass over the text counts the words of each bucket, and then a
// pass for each run of buckets holding up to a third of the list notes where
// its words begin, 4 bytes a word, so that the text and those offsets are all
// that is held for the list; the words of one bucket at a time are then sorted
// on their next letters packed into integers. Each of those passes moves the
// words still to be sorted to the front of the text and gives back the memory
// of those sorted before.

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "dictionary/dic_lines.h"
#include "dictionary/udict.h"

using namespace diclines;

namespace {

// The words of a bucket share their first three letters (the shorter ones are
// all of one length), so they are compared from their fourth letter on: a word
// with its letters 4 to 19 packed into two integers, highest first and padded
// with zero bytes. For words of the letters a..z, comparing the keys compares
// those letters, a word before every longer word that begins with it; only
// words that agree on all of them compare the rest.
constexpr std::size_t kSharedInBucket = 3;
constexpr std::size_t kKeyLetters = 16;

struct KeyedWord {
    std::uint64_t high, low;
    std::string_view word;
    bool operator<(const KeyedWord& other) const {
        if (high != other.high)
            return high < other.high;
        if (low != other.low)
            return low < other.low;
        constexpr std::size_t keyed = kSharedInBucket + kKeyLetters;
        return word.size() > keyed && other.word.size() > keyed
                   ? word.substr(keyed) < other.word.substr(keyed)
                   : word.size() < other.word.size();
    }
};

std::uint64_t PackedLetters(std::string_view word, std::size_t from) {
    std::uint64_t key = 0;
    const std::size_t end = std::min(word.size(), from + 8);
    for (std::size_t i = from; i < end; ++i)
        key |= static_cast<std::uint64_t>(static_cast<unsigned char>(word[i]))
               << (56 - 8 * (i - from));
    return key;
}

KeyedWord Keyed(std::string_view word) {
    return {PackedLetters(word, kSharedInBucket), PackedLetters(word, kSharedInBucket + 8), word};
}

// The bucket of a word of the letters a..z: its first letter, then its second
// and third (kSharedInBucket letters) or 0 where it has none, so that the
// buckets' order is the words'.
constexpr std::size_t kBuckets = 26 * 27 * 27;

std::size_t BucketOf(std::string_view word) {
    const auto letter = [&word](std::size_t i) {
        return i < word.size() ? static_cast<std::size_t>(word[i] - 'a' + 1) : 0;
    };
    return (letter(0) - 1) * 27 * 27 + letter(1) * 27 + letter(2);
}

// The words of one (lower-cased) line, read like NextWordInLine from position 1
// while the position stays below the line's length: reading resumes two past each
// word, so a one-character line gives nothing, nor does a single letter right
// after the separator that ends the word before it.
template <typename OnWord> void ForEachLineWord(std::string_view line, OnWord& onWord) {
    std::size_t pos = 0; // 0-based: the 1-based position minus 1
    std::size_t begin = 0, end = 0;
    while (pos + 1 < line.size() && FindWord(line, pos, begin, end)) {
        onWord(line.substr(begin, end - begin));
        pos = end + 1;
    }
}

// Lines end at LF (the CRs are gone before).
template <typename OnWord> void ForEachWord(std::string_view text, OnWord onWord) {
    std::string_view rest = text;
    for (std::size_t lineEnd; (lineEnd = rest.find('\n')) != std::string_view::npos;) {
        ForEachLineWord(rest.substr(0, lineEnd), onWord);
        rest.remove_prefix(lineEnd + 1);
    }
    ForEachLineWord(rest, onWord);
}

// Lines of a plain text end at LF or CR LF, and a lone CR is dropped so that its
// neighbours join: both come to dropping every CR. Then A..Z are lower-cased.
void PrepareText(TextBuffer& text) {
    char* const begin = text.data();
    char* end = begin + text.size();
    if (std::memchr(begin, '\r', text.size())) {
        end = std::remove(begin, end, '\r');
        text.Resize(static_cast<std::size_t>(end - begin));
    }
    std::transform(begin, end, begin, LowerAscii);
}

// How many words each bucket holds: the words of buckets a to b - 1 are
// bucketStart[b] - bucketStart[a].
struct BucketCounts {
    std::vector<std::uint32_t> bucketStart; // kBuckets + 1 entries
    std::size_t letters = 0;
    std::size_t Words() const { return bucketStart[kBuckets]; }
};

BucketCounts CountBuckets(std::string_view text) {
    BucketCounts counts;
    counts.bucketStart.assign(kBuckets + 1, 0);
    ForEachWord(text, [&counts](std::string_view word) {
        ++counts.bucketStart[BucketOf(word) + 1];
        counts.letters += word.size();
    });
    for (std::size_t b = 0; b < kBuckets; ++b)
        counts.bucketStart[b + 1] += counts.bucketStart[b];
    return counts;
}

// The words of a text of words joined by single LFs, as KeepWordsFrom leaves
// it.
template <typename OnWord> void ForEachKeptWord(std::string_view text, OnWord onWord) {
    const char* begin = text.data();
    const char* const end = begin + text.size();
    while (begin != end) {
        const void* lineEnd = std::memchr(begin, '\n', static_cast<std::size_t>(end - begin));
        const char* wordEnd = lineEnd ? static_cast<const char*>(lineEnd) : end;
        onWord(std::string_view(begin, static_cast<std::size_t>(wordEnd - begin)));
        begin = wordEnd == end ? end : wordEnd + 1;
    }
}

// A bucket of more words than this (at least kSliceWords, and a sixty-fourth
// of all the words) is sorted in slices of that many, each of them without
// its repeats, and the slices are then merged: the keyed words of a slice are
// all that is held for its sort, which bounds the memory that a text of few
// different words, repeated many times, takes.
constexpr std::size_t kSliceWords = std::size_t{1} << 16;

std::size_t SliceWords(const BucketCounts& counts) {
    return std::max(kSliceWords, counts.Words() / 64);
}

// Moves the words of buckets from first on to the front of the text (read with
// forEach), in the text's order and joined by LFs, and notes in offsets where
// those of buckets first to end - 1 now begin, bucket after bucket; returns
// where the words noted of each of those buckets end in offsets. The words of
// the buckets before, sorted already, are dropped, so the next pass reads
// fewer and the memory they held goes back to the system, and so is a word
// of those buckets that repeats the one noted last in its bucket, so that a
// text of few different words repeated is noted in few offsets. No word moves
// beyond where it began, so no move reaches a byte still to be read.
template <typename ForEachWordOf>
std::vector<std::uint32_t> KeepWordsFrom(TextBuffer& text, const BucketCounts& counts,
                                         std::size_t first, std::size_t end, std::uint32_t* offsets,
                                         ForEachWordOf forEach) {
    const std::uint32_t base = counts.bucketStart[first];
    std::vector<std::uint32_t> next(counts.bucketStart.begin() + static_cast<std::ptrdiff_t>(first),
                                    counts.bucketStart.begin() + static_cast<std::ptrdiff_t>(end));
    // Repeats are looked for only in buckets too large to be sorted at once:
    // the others cost no more for their repeats than the text does.
    std::vector<std::string_view> lastNoted(end - first);
    std::vector<char> large(end - first);
    for (std::size_t b = first; b < end; ++b)
        large[b - first] = counts.bucketStart[b + 1] - counts.bucketStart[b] > SliceWords(counts);
    char* const begin = text.data();
    char* kept = begin;
    forEach(std::string_view(text), [&](std::string_view word) {
        const std::size_t b = BucketOf(word);
        if (b < first || (b < end && large[b - first] && word == lastNoted[b - first]))
            return;
        if (kept != begin)
            *kept++ = '\n';
        if (kept != word.data())
            std::memmove(kept, word.data(), word.size());
        if (b < end) {
            offsets[next[b - first]++ - base] = static_cast<std::uint32_t>(kept - begin);
            lastNoted[b - first] = std::string_view(kept, word.size());
        }
        kept += word.size();
    });
    text.Resize(static_cast<std::size_t>(kept - begin));
    text.ReleaseUnusedPages();
    return next;
}

// The end of the run of buckets from first that together hold at most a third
// of the words (one bucket at least): the offsets are noted for such a run at a
// time, for one more pass over the words left. Smaller runs hold less at once
// but cost more passes.
std::size_t EndOfBucketRun(const BucketCounts& counts, std::size_t first) {
    const std::size_t most = std::max<std::size_t>(counts.Words() / 3, 1);
    std::size_t end = first + 1;
    while (end < kBuckets && counts.bucketStart[end + 1] - counts.bucketStart[first] <= most)
        ++end;
    return end;
}

// The ends of the runs of buckets, from the first bucket to the last.
std::vector<std::size_t> BucketRunEnds(const BucketCounts& counts) {
    std::vector<std::size_t> ends;
    for (std::size_t first = 0; first < kBuckets; first = ends.back())
        ends.push_back(EndOfBucketRun(counts, first));
    return ends;
}

// The most words a run of buckets holds, and a bucket: the offsets and the
// keyed words are given that much memory once, as a vector growing from run to
// run or from bucket to bucket would leave the memory it moves out of with the
// allocator, resident and unused.
struct MostWords {
    std::size_t inRun = 0, inBucket = 0;
};

MostWords MostWordsOf(const BucketCounts& counts, const std::vector<std::size_t>& runEnds) {
    MostWords most;
    std::size_t first = 0;
    for (const std::size_t end : runEnds) {
        most.inRun =
            std::max<std::size_t>(most.inRun, counts.bucketStart[end] - counts.bucketStart[first]);
        first = end;
    }
    for (std::size_t b = 0; b < kBuckets; ++b)
        most.inBucket =
            std::max<std::size_t>(most.inBucket, counts.bucketStart[b + 1] - counts.bucketStart[b]);
    return most;
}

// A word runs from its offset to the first byte that is not a letter, at the
// latest the zero after the text.
std::string_view WordAt(const char* text, std::uint32_t offset) {
    const char* const begin = text + offset;
    const char* end = begin;
    while (IsLetter(*end))
        ++end;
    return {begin, static_cast<std::size_t>(end - begin)};
}

// Sorts the words of offsets into keyed, reused from bucket to bucket.
void SortBucket(const char* text, const std::uint32_t* offsets, std::size_t count,
                std::vector<KeyedWord>& keyed) {
    constexpr std::size_t kAhead = 16; // the words are far apart in the text
    keyed.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count)
            __builtin_prefetch(text + offsets[i + kAhead]);
        keyed.push_back(Keyed(WordAt(text, offsets[i])));
    }
    std::sort(keyed.begin(), keyed.end());
}

// Sorts each slice of the words of offsets, drops its repeats, and moves what
// is left to the front of offsets, slice after slice; returns where each
// slice's words end there.
std::vector<std::size_t> SortSlices(const char* text, std::uint32_t* offsets, std::size_t count,
                                    std::size_t sliceWords, std::vector<KeyedWord>& keyed) {
    std::vector<std::size_t> ends;
    std::size_t kept = 0;
    for (std::size_t from = 0; from < count; from += sliceWords) {
        SortBucket(text, offsets + from, std::min(sliceWords, count - from), keyed);
        for (std::size_t i = 0; i < keyed.size(); ++i)
            if (i == 0 || keyed[i].word != keyed[i - 1].word)
                offsets[kept++] = static_cast<std::uint32_t>(keyed[i].word.data() - text);
        ends.push_back(kept);
    }
    return ends;
}

// Writes the line of word after prev at out and returns where it ends; a word
// that repeats the word before gives none, whatever its length (the count of
// shared letters stops at 15).
char* WriteLine(std::string_view prev, std::string_view word, char* out) {
    const std::size_t n = SharedPrefix(prev, word);
    if (n == word.size() || (n == kMaxSharedPrefix && word == prev))
        return out;
    *out++ = FlagByte(n, false, false, false);
    out = std::copy(word.begin() + static_cast<std::ptrdiff_t>(n), word.end(), out);
    *out++ = '\n';
    return out;
}

// Writes the lines of the words of one bucket (at offsets), sorted, after
// prev, which becomes the last word written; returns where the lines end.
char* WriteBucket(const char* text, std::uint32_t* offsets, std::size_t count,
                  std::size_t sliceWords, std::vector<KeyedWord>& keyed, std::string_view& prev,
                  char* out) {
    if (count <= sliceWords) {
        SortBucket(text, offsets, count, keyed);
        for (const KeyedWord& word : keyed) {
            out = WriteLine(prev, word.word, out);
            prev = word.word;
        }
        return out;
    }
    const std::vector<std::size_t> ends = SortSlices(text, offsets, count, sliceWords, keyed);
    // The slices' first words not yet written, merged by taking the least.
    std::vector<std::size_t> next(ends.size());
    for (std::size_t k = 1; k < ends.size(); ++k)
        next[k] = ends[k - 1];
    keyed.clear();
    for (std::size_t k = 0; k < ends.size(); ++k)
        keyed.push_back(Keyed(WordAt(text, offsets[next[k]])));
    for (;;) {
        std::size_t least = ends.size();
        for (std::size_t k = 0; k < ends.size(); ++k)
            if (next[k] < ends[k] && (least == ends.size() || keyed[k] < keyed[least]))
                least = k;
        if (least == ends.size())
            return out;
        out = WriteLine(prev, keyed[least].word, out);
        prev = keyed[least].word;
        if (++next[least] < ends[least])
            keyed[least] = Keyed(WordAt(text, offsets[next[least]]));
    }
}

} // namespace

// Sorted in the byte order of the words, which for words of the letters a..z is
// their alphabetical order, and front-coded.
void TDic::ImportPlainText(TextBuffer& text) {
    TruncateAt(text, kEndOfText);
    PrepareText(text);
    const BucketCounts counts = CountBuckets(text);
    const std::vector<std::size_t> runEnds = BucketRunEnds(counts);
    const MostWords most = MostWordsOf(counts, runEnds);
    // Room for every word on a line of its own; the front-coded text ends up
    // much shorter.
    text_.clear();
    text_.Reserve(counts.letters + 2 * counts.Words());
    char* out = text_.data();
    // Left unset, so that the part a run's words do not fill costs no memory.
    const std::unique_ptr<std::uint32_t[]> offsets(new std::uint32_t[most.inRun]);
    const std::size_t sliceWords = SliceWords(counts);
    std::vector<KeyedWord> keyed;
    keyed.reserve(std::min(most.inBucket, sliceWords));
    const auto readLines = [](std::string_view lines, auto onWord) { ForEachWord(lines, onWord); };
    const auto readKept = [](std::string_view kept, auto onWord) { ForEachKeptWord(kept, onWord); };
    // The word written last; kept out of the text at the end of a run, which
    // the next run's pass writes over.
    std::string_view prev;
    std::string lastOfRun;
    std::size_t first = 0;
    for (const std::size_t end : runEnds) {
        const std::vector<std::uint32_t> noted =
            first == 0 ? KeepWordsFrom(text, counts, first, end, offsets.get(), readLines)
                       : KeepWordsFrom(text, counts, first, end, offsets.get(), readKept);
        for (std::size_t b = first; b < end; ++b) {
            const std::uint32_t from = counts.bucketStart[b] - counts.bucketStart[first];
            out =
                WriteBucket(text.data(), offsets.get() + from,
                            noted[b - first] - counts.bucketStart[b], sliceWords, keyed, prev, out);
        }
        prev = lastOfRun.assign(prev);
        first = end;
    }
    text_.Resize(static_cast<std::size_t>(out - text_.data()));
    BuildIndex();
}
