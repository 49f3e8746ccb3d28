#pragma once
// The word tables of the pruned walk, built once per search and shared, read
// only, by every thread: per slot where its letters go and which slots cross
// it, and per word of its list the letter codes, the letter counts, an
// identity (equal words share one) and, per position and letter, a bitset of
// the words holding that letter there. Slots with equal lists share one set
// of tables, which keeps them small enough to stay in cache.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "solver/candidates.h"
#include "solver/fit_sets.h"
#include "solver/pool_counts.h"

constexpr int kMaxSize = 5;
constexpr int kMaxSlots = 2 * kMaxSize;

using Cells = std::array<char, kMaxSize * kMaxSize>; // row by row, ' ' free
// A word's letters as one-letter sets, two positions to a 64-bit word; the
// unused upper half of the last holds the letters the word has at least twice,
// and its top bit marks a word with some letter three times or more.
using LetterSetRow = std::array<std::uint64_t, (kMaxSize + 1) / 2>;
constexpr std::uint64_t kThrice = std::uint64_t{1} << 63;

struct SlotTable {
    char kind = 'C';
    int line = 0;
    int wordCount = 0;
    BitsetShape shape;
    std::size_t firstBitset = 0;       // in the letter bitsets
    std::size_t firstWord = 0;         // in the identities and word records
    std::size_t fitOffset = 0;         // this slot's fitting set within one level's storage
    std::array<int, kMaxSize> cell{};  // cell index of position i
    std::array<int, kMaxSize> cross{}; // slot crossing position i
    const WordList* list = nullptr;
};

class SlotTables {
public:
    // The plan must be one the walk can take (see Searchable).
    explicit SlotTables(const SearchPlan& plan);

    // True for a plan of size 3 to 5 with its cells and a slot for every line.
    static bool Searchable(const SearchPlan& plan);

    int Size() const { return size_; }
    int SlotCount() const { return static_cast<int>(slots_.size()); }
    const SlotTable& Slot(int t) const { return slots_[t]; }
    // Words of the fitting sets of one level, all slots together.
    std::size_t LevelStride() const { return levelStride_; }

    const std::uint8_t* Letters(const SlotTable& slot, int k) const {
        return LetterRows(slot)[k].data();
    }
    // The letter codes of all the slot's words, eight bytes a word: byte i of
    // word k's entry is its letter at position i.
    const std::array<std::uint8_t, 8>* LetterRows(const SlotTable& slot) const {
        return letters_.data() + slot.firstWord;
    }
    // Per word its letters as one-letter sets (bit L for letter L), two
    // positions to a 64-bit word, 32 bits each: the sets of many words are
    // joined with three ORs a word.
    const LetterSetRow* LetterSetRows(const SlotTable& slot) const {
        return letterSets_.data() + slot.firstWord;
    }
    const PackedCounts* NeedsOf(const SlotTable& slot) const {
        return needs_.data() + slot.firstWord;
    }
    int WordId(const SlotTable& slot, int k) const { return ids_[slot.firstWord + k]; }
    const PackedCounts& Needs(const SlotTable& slot, int k) const { return NeedsOf(slot)[k]; }
    const std::uint64_t* LetterBitset(const SlotTable& slot, int position, int letter) const {
        return letterBits_.data() + BitsetOffset(slot, position, letter);
    }
    // The words that have some letter more than once: only they can need more
    // of a letter than the pool holds while each of their letters is in it.
    const std::uint64_t* RepeatBitset(const SlotTable& slot) const {
        return letterBits_.data() + BitsetOffset(slot, size_, 0);
    }
    // The words that have the letter at some position, and those that have it
    // at least twice.
    const std::uint64_t* HoldingBitset(const SlotTable& slot, int letter) const {
        return letterBits_.data() + BitsetOffset(slot, size_ + 1, letter);
    }
    const std::uint64_t* TwiceBitset(const SlotTable& slot, int letter) const {
        return letterBits_.data() + BitsetOffset(slot, size_ + 2, letter);
    }

private:
    int SlotOf(const SearchPlan& plan, char kind, int line) const;
    int OwnerOfWords(int t, const std::vector<int>& owners) const;
    void IndexWords(const SlotTable& slot);
    // Per slot, a bitset per position and letter, the repeat bitset, then per
    // letter the holding and the twice bitsets.
    static std::size_t BitsetOffset(const SlotTable& slot, int position, int letter) {
        return slot.firstBitset + BitsetWithinSlot(slot.shape.Words(), position, letter);
    }
    // Where that bitset is among the slot's, each bitsetWords words long.
    static std::size_t BitsetWithinSlot(std::size_t bitsetWords, int position, int letter) {
        return (static_cast<std::size_t>(position) * kLetters + letter) * bitsetWords;
    }

    int size_ = 0;
    std::vector<SlotTable> slots_;
    std::vector<std::uint64_t> letterBits_;
    // Per word its letter codes, eight bytes apart (the last unused), its
    // letter counts and its one-letter sets: filtering reads the sets of every
    // word it keeps and the counts of few; the codes serve the checks of
    // single words.
    std::vector<std::array<std::uint8_t, 8>> letters_;
    std::vector<PackedCounts> needs_;
    std::vector<LetterSetRow> letterSets_;
    std::vector<int> ids_;
    std::size_t levelStride_ = 0;
};
