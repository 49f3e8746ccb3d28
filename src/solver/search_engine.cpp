#include "solver/search_engine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <unordered_map>

namespace {

constexpr int kMaxSize = 5;
constexpr int kMaxSlots = 2 * kMaxSize;
constexpr int kLetters = 26;
constexpr int kCrossingShare = 2;

using Cells = std::array<char, kMaxSize * kMaxSize>;
// Letter counts packed four bits a letter, thirteen letters to a 64-bit word,
// so that a word's needs are compared with the pool in two steps.
using PackedCounts = std::array<std::uint64_t, 2>;
using LineTakes = std::array<std::uint32_t, kMaxSize>; // letter sets, bit L for letter L
constexpr LineTakes kAnyLetters = {~0u, ~0u, ~0u, ~0u, ~0u};

// Set bits of a block, counted inline: without a target-specific build the
// library's count is a function call, and counting sits on the hot path.
inline int CountBits(std::uint64_t bits) {
    bits -= (bits >> 1) & 0x5555555555555555ull;
    bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((bits * 0x0101010101010101ull) >> 56);
}

// The fixed facts of one slot: where its letters go, which slots cross it, and
// where its bitsets live. For position i and letter L, the bitset over the
// slot's word list marks the words holding L at position i.
struct SlotData {
    char kind = 'C';
    int line = 0;
    int count = 0;                     // words in the list
    int blocks = 0;                    // 64-bit blocks per bitset
    std::size_t bits = 0;              // first bitset in letterBits
    std::size_t words = 0;             // first letter code in letters, count*size of them
    std::size_t ids = 0;               // first word identity in ids
    std::size_t fit = 0;               // this slot's bitset within one level's fit storage
    std::array<int, kMaxSize> cell{};  // cell index of position i
    std::array<int, kMaxSize> cross{}; // slot crossing position i
    const WordList* list = nullptr;
};

class Search {
public:
    Search(const SearchPlan& plan, bool duplicates, const SearchEvents& events)
        : plan_(plan), events_(events), size_(plan.Size),
          slotCount_(static_cast<int>(plan.Slots.size())), duplicates_(duplicates),
          tracing_(static_cast<bool>(events.Trace)) {}

    SearchResult Run() {
        if (size_ < 3 || size_ > kMaxSize || slotCount_ != 2 * size_ ||
            static_cast<int>(plan_.Cells.size()) != size_ * size_ || !StartingCounts())
            return result_;
        BuildSlots();
        Cells grid{};
        for (int i = 0; i < size_ * size_; ++i)
            grid[i] = plan_.Cells[i];
        TryLevel(0, grid);
        return result_;
    }

private:
    // Letters still to place: the pool less the pre-filled cells. The search
    // only runs when they are exactly what the free cells need.
    bool StartingCounts() {
        std::array<int, 256> counts{};
        for (char letter : plan_.Pool)
            ++counts[static_cast<unsigned char>(letter)];
        int free = 0;
        for (char cell : plan_.Cells) {
            if (cell == ' ')
                ++free;
            else if (--counts[static_cast<unsigned char>(cell)] < 0)
                return false;
        }
        int left = 0;
        for (int letter = 0; letter < 256; ++letter) {
            if (counts[letter] > 0 && (letter < 'A' || letter > 'Z'))
                return false;
            left += counts[letter];
        }
        for (int letter = 0; letter < kLetters; ++letter)
            SetRemaining(letter, counts['A' + letter]);
        return left == free;
    }

    int SlotOf(char kind, int line) const {
        for (int t = 0; t < slotCount_; ++t)
            if (plan_.Slots[t].Kind == kind && plan_.Slots[t].Line == line)
                return t;
        return -1;
    }

    void BuildSlots() {
        slots_.resize(slotCount_);
        std::size_t bitCount = 0, letterCount = 0, idCount = 0, fitCount = 0;
        for (int t = 0; t < slotCount_; ++t) {
            SlotData& data = slots_[t];
            LayOutSlot(plan_.Slots[t], data);
            data.bits = bitCount;
            data.words = letterCount;
            data.ids = idCount;
            data.fit = fitCount;
            bitCount += static_cast<std::size_t>(size_) * kLetters * data.blocks;
            letterCount += static_cast<std::size_t>(data.count) * size_;
            idCount += data.count;
            fitCount += data.blocks;
        }
        letterBits_.assign(bitCount, 0);
        counts_.assign(idCount, PackedCounts{});
        letters_.resize(letterCount);
        ids_.resize(idCount);
        levelStride_ = fitCount;
        fitStore_.assign(levelStride_ * (slotCount_ + 1), 0);
        fitAt_.assign(static_cast<std::size_t>(slotCount_) * (slotCount_ + 1), 0);
        fitVersion_.assign(fitAt_.size(), 0);
        std::unordered_map<std::string, int> identity;
        for (SlotData& data : slots_)
            IndexWords(data, identity);
        for (int t = 0; t < slotCount_; ++t) {
            fitAt_[t] = slots_[t].fit;
            fitVersion_[t] = ++versions_;
        }
    }

    void LayOutSlot(const TSlotrec& slot, SlotData& data) const {
        data.kind = slot.Kind;
        data.line = slot.Line;
        data.list = slot.Words;
        data.count = static_cast<int>(slot.Words->size());
        data.blocks = (data.count + 63) / 64;
        for (int i = 0; i < size_; ++i) {
            data.cell[i] = slot.Kind == 'C' ? i * size_ + slot.Line : slot.Line * size_ + i;
            data.cross[i] = SlotOf(slot.Kind == 'C' ? 'R' : 'C', i);
        }
    }

    // Letter codes, letter bitsets, letter counts and identities of the slot's
    // words; every word fits at the start. Equal words share one identity, so
    // that the duplicates rule compares words, not list entries.
    void IndexWords(const SlotData& data, std::unordered_map<std::string, int>& identity) {
        for (int k = 0; k < data.count; ++k) {
            const std::string& word = (*data.list)[k];
            ids_[data.ids + k] =
                identity.emplace(word, static_cast<int>(identity.size())).first->second;
            for (int i = 0; i < size_; ++i) {
                const int letter = word[i] - 'A';
                letters_[data.words + static_cast<std::size_t>(k) * size_ + i] =
                    static_cast<std::uint8_t>(letter);
                letterBits_[Bitset(data, i, letter) + k / 64] |= std::uint64_t{1} << (k % 64);
                AddPacked(counts_[data.ids + k], letter, 1);
            }
            fitStore_[data.fit + k / 64] |= std::uint64_t{1} << (k % 64);
        }
    }

    std::size_t Bitset(const SlotData& data, int position, int letter) const {
        return data.bits + (static_cast<std::size_t>(position) * kLetters + letter) * data.blocks;
    }

    void TryLevel(int level, const Cells& grid) {
        ++result_.Steps;
        if (events_.Pump && events_.Pump())
            Stop();
        if (result_.Stopped)
            return;
        if (level == slotCount_) {
            ReportSolution(grid);
            return;
        }
        const SlotData& slot = slots_[level];
        const std::uint64_t* fitting = &fitStore_[fitAt_[level * slotCount_ + level]];
        const LineTakes crossable = tracing_ ? kAnyLetters : CrossingLetters(level, grid, slot);
        for (int block = 0; block < slot.blocks; ++block) {
            for (std::uint64_t bits = fitting[block]; bits != 0; bits &= bits - 1) {
                const int k = block * 64 + std::countr_zero(bits);
                if (!Crosses(WordAt(slot, k), crossable))
                    continue;
                TryWord(level, grid, slot, k);
                if (result_.Stopped && !tracing_)
                    return;
            }
        }
    }

    // For each free cell of the line, the letters that the crossing line's
    // fitting words hold there, of those words the pool can supply. A word
    // with another letter in a free cell leaves its crossing line no word.
    // Looking at a crossing line is worth it only when it has at most half as
    // many words as this line; a larger one gives just the letters its words hold.
    LineTakes CrossingLetters(int level, const Cells& grid, const SlotData& slot) {
        LineTakes crossable = kAnyLetters;
        const std::size_t* fits = &fitAt_[level * slotCount_];
        const int words = WordCount(level, level);
        for (int i = 0; i < size_; ++i) {
            if (grid[slot.cell[i]] != ' ')
                continue;
            const SlotData& other = slots_[slot.cross[i]];
            const std::uint64_t* fitting = &fitStore_[fits[slot.cross[i]]];
            if (kCrossingShare * WordCount(level, slot.cross[i]) > words) {
                crossable[i] =
                    FitLetters(slot.cross[i], fitting,
                               fitVersion_[level * slotCount_ + slot.cross[i]], slot.line);
                continue;
            }
            const PackedCounts allowance = LineAllowance(grid, other);
            std::uint32_t letters = 0;
            for (int block = 0; block < other.blocks; ++block)
                for (std::uint64_t bits = fitting[block]; bits != 0; bits &= bits - 1) {
                    const int k = block * 64 + std::countr_zero(bits);
                    if (Within(counts_[other.ids + k], allowance))
                        letters |= std::uint32_t{1} << WordAt(other, k)[slot.line];
                }
            crossable[i] = letters;
        }
        return crossable;
    }

    // The letters the line's fitting words hold in one position, whatever the
    // pool: worked out once for each fitting set and kept while it stands.
    std::uint32_t FitLetters(int t, const std::uint64_t* fitting, std::uint64_t version,
                             int position) {
        CachedLetters& cached = letterCache_[t][position];
        if (cached.version == version)
            return cached.letters;
        const SlotData& line = slots_[t];
        std::uint32_t letters = 0;
        for (int block = 0; block < line.blocks; ++block)
            for (std::uint64_t bits = fitting[block]; bits != 0; bits &= bits - 1)
                letters |= std::uint32_t{1}
                           << WordAt(line, block * 64 + std::countr_zero(bits))[position];
        cached = {version, letters};
        return letters;
    }

    // The number of fitting words of slot t at the level: counted once for
    // each fitting set and kept while it stands.
    int WordCount(int level, int t) {
        CachedCount& cached = countCache_[t];
        const std::uint64_t version = fitVersion_[level * slotCount_ + t];
        if (cached.version != version)
            cached = {version, CountWords(slots_[t], &fitStore_[fitAt_[level * slotCount_ + t]])};
        return cached.count;
    }

    int CountWords(const SlotData& line, const std::uint64_t* fitting) const {
        int count = 0;
        for (int block = 0; block < line.blocks; ++block)
            count += CountBits(fitting[block]);
        return count;
    }

    bool Crosses(const std::uint8_t* word, const LineTakes& crossable) const {
        for (int i = 0; i < size_; ++i)
            if ((crossable[i] >> word[i] & 1) == 0)
                return false;
        return true;
    }

    bool UsedOnPath(int id) const {
        for (int u = 0; u < usedCount_; ++u)
            if (used_[u] == id)
                return true;
        return false;
    }

    // Takes the word's letters for the free cells from the pool; false (and
    // nothing taken) when the pool has too few of some letter.
    bool TakeLetters(const Cells& grid, const SlotData& slot, const std::uint8_t* word) {
        bool enough = true;
        for (int i = 0; i < size_; ++i)
            if (grid[slot.cell[i]] == ' ') {
                SetRemaining(word[i], remaining_[word[i]] - 1);
                if (remaining_[word[i]] < 0)
                    enough = false;
            }
        if (!enough)
            GiveBackLetters(grid, slot, word);
        return enough;
    }

    void GiveBackLetters(const Cells& grid, const SlotData& slot, const std::uint8_t* word) {
        for (int i = 0; i < size_; ++i)
            if (grid[slot.cell[i]] == ' ')
                SetRemaining(word[i], remaining_[word[i]] + 1);
    }

    static constexpr std::uint64_t kHigh = 0x8888888888888ull; // bit 3 of 13 nibbles

    static void AddPacked(PackedCounts& packed, int letter, int count) {
        packed[letter / 13] += static_cast<std::uint64_t>(count) << (4 * (letter % 13));
    }

    static int Packed(const PackedCounts& packed, int letter) {
        return static_cast<int>(packed[letter / 13] >> (4 * (letter % 13)) & 15);
    }

    // Counts above 7 are kept as 7: more than any word needs.
    static void SetPacked(PackedCounts& packed, int letter, int count) {
        const int shift = 4 * (letter % 13);
        packed[letter / 13] = (packed[letter / 13] & ~(std::uint64_t{15} << shift)) |
                              static_cast<std::uint64_t>(std::clamp(count, 0, 7)) << shift;
    }

    void SetRemaining(int letter, int count) {
        remaining_[letter] = count;
        SetPacked(packedRemaining_, letter, count);
    }

    // What the line can take: the pool's letters plus the letters already in
    // the line's filled cells.
    PackedCounts LineAllowance(const Cells& grid, const SlotData& line) const {
        PackedCounts allowance = packedRemaining_;
        for (int i = 0; i < size_; ++i)
            if (grid[line.cell[i]] != ' ') {
                const int letter = grid[line.cell[i]] - 'A';
                SetPacked(allowance, letter, Packed(allowance, letter) + 1);
            }
        return allowance;
    }

    // True when every letter count of the word is within the allowance.
    static bool Within(const PackedCounts& word, const PackedCounts& allowance) {
        for (int half = 0; half < 2; ++half)
            if ((((allowance[half] | kHigh) - word[half]) & kHigh) != kHigh)
                return false;
        return true;
    }

    // Narrows, into the next level's storage, the fitting words of every slot
    // crossing a newly filled cell to those with that cell's letter. False when
    // a crossing slot has no fitting word left, or (without a trace) none the
    // pool can supply: no solution lies below.
    bool NarrowCrossings(int level, const Cells& grid, const Cells& after, const SlotData& slot,
                         const std::uint8_t* word) {
        const std::size_t* current = &fitAt_[level * slotCount_];
        std::size_t* next = &fitAt_[(level + 1) * slotCount_];
        std::uint64_t* nextVersion = &fitVersion_[(level + 1) * slotCount_];
        for (int t = 0; t < slotCount_; ++t) {
            next[t] = current[t];
            nextVersion[t] = fitVersion_[level * slotCount_ + t];
        }
        bool open = true;
        for (int i = 0; i < size_ && (open || tracing_); ++i) {
            if (grid[slot.cell[i]] != ' ')
                continue;
            const int t = slot.cross[i];
            const SlotData& other = slots_[t];
            const std::uint64_t* from = &fitStore_[current[t]];
            const std::uint64_t* letter = &letterBits_[Bitset(other, slot.line, word[i])];
            const std::size_t target = (level + 1) * levelStride_ + other.fit;
            std::uint64_t* to = &fitStore_[target];
            std::uint64_t any = 0;
            for (int block = 0; block < other.blocks; ++block) {
                to[block] = from[block] & letter[block];
                any |= to[block];
            }
            next[t] = target;
            nextVersion[t] = ++versions_;
            if (any == 0 || (!tracing_ && !AnySupplied(after, other, to)))
                open = false;
        }
        return open;
    }

    // True when some fitting word of the line has letters for its free cells
    // that the pool can supply.
    bool AnySupplied(const Cells& grid, const SlotData& line, const std::uint64_t* fitting) {
        const PackedCounts allowance = LineAllowance(grid, line);
        for (int block = 0; block < line.blocks; ++block)
            for (std::uint64_t bits = fitting[block]; bits != 0; bits &= bits - 1)
                if (Within(counts_[line.ids + block * 64 + std::countr_zero(bits)], allowance))
                    return true;
        return false;
    }

    const std::uint8_t* WordAt(const SlotData& line, int k) const {
        return &letters_[line.words + static_cast<std::size_t>(k) * size_];
    }

    void TryWord(int level, const Cells& grid, const SlotData& slot, int k) {
        const std::uint8_t* word = WordAt(slot, k);
        const int id = ids_[slot.ids + k];
        if (!duplicates_ && UsedOnPath(id))
            return;
        if (!TakeLetters(grid, slot, word))
            return;
        Cells next = grid;
        for (int i = 0; i < size_; ++i)
            next[slot.cell[i]] = static_cast<char>('A' + word[i]);
        // With a trace every fitting placement is made, so that each of its
        // lines is written; without one, dead placements are skipped.
        if (!NarrowCrossings(level, grid, next, slot, word) && !tracing_) {
            GiveBackLetters(grid, slot, word);
            return;
        }
        const std::string& text = (*slot.list)[k];
        if (tracing_)
            events_.Trace(TraceLine(level, "Trying", text, slot.kind, slot.line));
        used_[usedCount_++] = id;
        TryLevel(level + 1, next);
        --usedCount_;
        if (tracing_)
            events_.Trace(TraceLine(level, "Removing", text, slot.kind, slot.line));
        GiveBackLetters(grid, slot, word);
    }

    void ReportSolution(const Cells& grid) {
        ++result_.Solutions;
        std::string text(grid.begin(), grid.begin() + size_ * size_);
        if (events_.Solution && !events_.Solution(text))
            Stop();
    }

    void Stop() { result_.Stopped = true; }

    const SearchPlan& plan_;
    const SearchEvents& events_;
    const int size_;
    const int slotCount_;
    const bool duplicates_;
    const bool tracing_;
    SearchResult result_;
    std::vector<SlotData> slots_;
    std::vector<std::uint64_t> letterBits_;
    std::vector<PackedCounts> counts_; // per slot word, like ids
    std::vector<std::uint8_t> letters_;
    std::vector<int> ids_;
    std::size_t levelStride_ = 0;
    std::vector<std::uint64_t> fitStore_;   // one block of fit bitsets per level
    std::vector<std::size_t> fitAt_;        // per level and slot: where its fit bitset is
    std::vector<std::uint64_t> fitVersion_; // and which fitting set it holds
    std::uint64_t versions_ = 0;
    struct CachedLetters {
        std::uint64_t version = 0;
        std::uint32_t letters = 0;
    };
    std::array<std::array<CachedLetters, kMaxSize>, kMaxSlots> letterCache_{};
    struct CachedCount {
        std::uint64_t version = 0;
        int count = 0;
    };
    std::array<CachedCount, kMaxSlots> countCache_{};
    std::array<int, kLetters> remaining_{};
    PackedCounts packedRemaining_{}; // remaining_, packed
    std::array<int, kMaxSlots> used_{};
    int usedCount_ = 0;
};

} // namespace

SearchResult RunSearch(const SearchPlan& plan, bool duplicates, const SearchEvents& events) {
    return Search(plan, duplicates, events).Run();
}

std::string TraceLine(int level, const char* action, const std::string& word, char kind, int line) {
    return std::string(2 * level, ' ') + " Level " + std::to_string(level) + ": " + action + " " +
           word + (kind == 'C' ? " in col " : " in row ") + std::to_string(line);
}

std::string SolutionCountCaption(int count, std::chrono::milliseconds elapsed) {
    constexpr long long kDay = 24LL * 60 * 60 * 1000;
    const long long timeOfDay = elapsed.count() % kDay;
    const long long minutes = timeOfDay / 60000;
    const long long seconds = timeOfDay / 1000 % 60;
    char text[128];
    std::snprintf(text, sizeof text, "%d solution%s found, Run time: %lld minutes, %lld seconds ",
                  count, count == 1 ? "" : "s", minutes, seconds);
    return text;
}
