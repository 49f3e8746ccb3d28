#include "solver/slot_tables.h"

#include <bit>

bool SlotTables::Searchable(const SearchPlan& plan) {
    return plan.Size >= 3 && plan.Size <= kMaxSize &&
           static_cast<int>(plan.Slots.size()) == 2 * plan.Size &&
           static_cast<int>(plan.Cells.size()) == plan.Size * plan.Size;
}

namespace {

// Compared letter by letter: the words are short, and a call to memcmp for
// each would cost more than the letters.
bool SameWord(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

bool SameWords(const WordList& a, const WordList& b) {
    if (&a == &b)
        return true;
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (!SameWord(a[k], b[k]))
            return false;
    return true;
}

} // namespace

SlotTables::SlotTables(const SearchPlan& plan) : size_(plan.Size) {
    const int slotCount = static_cast<int>(plan.Slots.size());
    slots_.resize(slotCount);
    std::vector<int> owners(slotCount);
    std::size_t bitCount = 0, wordCount = 0;
    for (int t = 0; t < slotCount; ++t) {
        const TSlotrec& record = plan.Slots[t];
        SlotTable& slot = slots_[t];
        slot.kind = record.Kind;
        slot.line = record.Line;
        slot.list = record.Words;
        slot.wordCount = static_cast<int>(record.Words->size());
        slot.shape = BitsetShape::For(slot.wordCount);
        for (int i = 0; i < size_; ++i) {
            slot.cell[i] = record.Kind == 'C' ? i * size_ + record.Line : record.Line * size_ + i;
            slot.cross[i] = SlotOf(plan, record.Kind == 'C' ? 'R' : 'C', i);
        }
        slot.fitOffset = levelStride_;
        levelStride_ += slot.shape.Words();
        const int owner = owners[t] = OwnerOfWords(t, owners);
        if (owner != t) {
            slot.firstBitset = slots_[owner].firstBitset;
            slot.firstWord = slots_[owner].firstWord;
            continue;
        }
        slot.firstBitset = bitCount;
        slot.firstWord = wordCount;
        bitCount += static_cast<std::size_t>(size_ + 3) * kLetters * slot.shape.Words();
        wordCount += slot.wordCount;
    }
    letterBits_.assign(bitCount, 0);
    letters_.resize(wordCount);
    needs_.resize(wordCount);
    letterSets_.resize(wordCount);
    ids_.resize(wordCount);
    for (int t = 0; t < slotCount; ++t)
        if (owners[t] == t)
            IndexWords(slots_[t]);
}

int SlotTables::SlotOf(const SearchPlan& plan, char kind, int line) const {
    for (int t = 0; t < static_cast<int>(plan.Slots.size()); ++t)
        if (plan.Slots[t].Kind == kind && plan.Slots[t].Line == line)
            return t;
    return -1;
}

// The first slot with the same word list as slot t, t itself if none, given
// those of the slots before t: only the slots that are their own are compared,
// for a slot whose list equals one before it is never the first with it.
int SlotTables::OwnerOfWords(int t, const std::vector<int>& owners) const {
    for (int u = 0; u < t; ++u)
        if (owners[u] == u && SameWords(*slots_[u].list, *slots_[t].list))
            return u;
    return t;
}

// A word's identity is its letter codes, five bits each: equal words share
// one, so that the duplicates rule compares words, not list entries. The
// tables' places are kept in locals: the letter codes are bytes, whose stores
// could otherwise change any of them as far as the compiler knows.
void SlotTables::IndexWords(const SlotTable& slot) {
    const WordList& list = *slot.list;
    const BitsetShape shape = slot.shape;
    const std::size_t bitsetWords = shape.Words();
    const int size = size_;
    std::uint64_t* const letterBits = letterBits_.data() + slot.firstBitset;
    std::array<std::uint8_t, 8>* const letterRows = letters_.data() + slot.firstWord;
    PackedCounts* const needs = needs_.data() + slot.firstWord;
    LetterSetRow* const letterSets = letterSets_.data() + slot.firstWord;
    int* const ids = ids_.data() + slot.firstWord;
    for (int k = 0; k < slot.wordCount; ++k) {
        const char* const word = list[k].data();
        std::array<std::uint8_t, 8> letters{};
        PackedCounts counts{};
        LetterSetRow sets{};
        std::uint32_t seen = 0, twice = 0;
        bool thrice = false;
        bool repeats = false;
        int id = 0;
        for (int i = 0; i < size; ++i) {
            const int letter = word[i] - 'A';
            id |= letter << (5 * i);
            letters[i] = static_cast<std::uint8_t>(letter);
            MarkBit(letterBits + BitsetWithinSlot(bitsetWords, i, letter), shape, k);
            AddLetter(counts, letter, 1);
            sets[i / 2] |= std::uint64_t{1} << (letter + 32 * (i % 2));
            repeats = repeats || (seen >> letter & 1) != 0;
            thrice = thrice || (twice >> letter & 1) != 0;
            twice |= seen & std::uint32_t{1} << letter;
            seen |= std::uint32_t{1} << letter;
        }
        sets[2] |= static_cast<std::uint64_t>(twice) << 32 | (thrice ? kThrice : 0);
        letterRows[k] = letters;
        needs[k] = counts;
        letterSets[k] = sets;
        ids[k] = id;
        if (repeats)
            MarkBit(letterBits + BitsetWithinSlot(bitsetWords, size, 0), shape, k);
        for (std::uint32_t held = seen; held != 0; held &= held - 1)
            MarkBit(letterBits + BitsetWithinSlot(bitsetWords, size + 1, std::countr_zero(held)),
                    shape, k);
        for (; twice != 0; twice &= twice - 1)
            MarkBit(letterBits + BitsetWithinSlot(bitsetWords, size + 2, std::countr_zero(twice)),
                    shape, k);
    }
}
