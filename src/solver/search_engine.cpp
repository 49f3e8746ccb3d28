#include "solver/search_engine.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace {

constexpr int kMaxSize = 5;
constexpr int kMaxSlots = 2 * kMaxSize;
constexpr int kLetters = 26;

using Cells = std::array<char, kMaxSize * kMaxSize>;
// Letter counts packed four bits a letter, thirteen letters to a 64-bit word,
// so that a word's needs are compared with the pool in two steps.
using PackedCounts = std::array<std::uint64_t, 2>;
constexpr PackedCounts kAnyCounts = {0x7777777777777ull, 0x7777777777777ull};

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
// slot's word list marks the words holding L at position i. Every bitset of
// the slot is its blocks of 64 words followed by a summary, one bit a block,
// that marks the blocks holding set bits; loops visit only those blocks, so
// that a set of few words costs little however far apart they lie.
struct SlotData {
    char kind = 'C';
    int line = 0;
    int count = 0;                     // words in the list
    int blocks = 0;                    // 64-bit blocks per bitset
    int summaries = 0;                 // 64-bit summary words per bitset
    std::size_t bits = 0;              // first bitset in letterBits
    std::size_t words = 0;             // first letter code in letters, count*size of them
    std::size_t ids = 0;               // first word identity in ids
    int owner = 0;                     // the slot whose word tables these are
    std::size_t fit = 0;               // this slot's bitset within one level's fit storage
    std::array<int, kMaxSize> cell{};  // cell index of position i
    std::array<int, kMaxSize> cross{}; // slot crossing position i
    const WordList* list = nullptr;
};

// The words of a slot that still fit at one level: a bitset in the level's
// storage (only the blocks its summary marks are meaningful) and the number of
// its words, counted when first asked for.
struct FitSet {
    static constexpr int kUncounted = -1;
    std::size_t at = 0;
    int blocks = 0;
    int summaries = 0;
    int count = kUncounted;
    std::size_t Summary() const { return at + blocks; }
};

// The fitting sets a placement narrowed, as they were before, to be put back
// when the placement is undone.
class FitTrail {
public:
    void Clear() { count_ = 0; }
    void Keep(int slot, const FitSet& before) { kept_[count_++] = {slot, before}; }
    void Restore(std::array<FitSet, kMaxSlots>& fits) const {
        for (int i = count_ - 1; i >= 0; --i)
            fits[kept_[i].first] = kept_[i].second;
    }

private:
    std::array<std::pair<int, FitSet>, kMaxSize> kept_{};
    int count_ = 0;
};

// What one node has learnt about the cells of the slot it fills: per
// cell, the letters asked about so far and those of them the crossing line
// can take, and the crossing line's fitting words narrowed to the letter
// asked last, kept in the next level's storage.
struct CellLetters {
    CellLetters() { narrowedTo.fill(-1); }
    std::array<std::uint32_t, kMaxSize> asked{}, allowed{};
    std::array<int, kMaxSize> narrowedTo{};
    std::array<FitSet, kMaxSize> narrowed{};
};

// A solution below one word of the first slot, with the list position of the
// word of every slot: ordered by these, solutions come in the order of the
// slot-by-slot walk.
struct SubtreeSolution {
    std::array<int, kMaxSlots> words;
    std::string grid;
    bool operator<(const SubtreeSolution& other) const { return words < other.words; }
};

// The words of the first slot, shared out between the threads of one search;
// the solutions below each are kept until it is its turn to be reported.
struct SharedWork {
    explicit SharedWork(std::vector<int> firstWords)
        : words(std::move(firstWords)), solutions(words.size()), finished(words.size(), false) {}
    const std::vector<int> words;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable finishedOne;
    std::vector<std::vector<SubtreeSolution>> solutions; // guarded by mutex
    std::vector<bool> finished;                          // guarded by mutex
};

// The helper threads of one search. On leaving the scope, by a return or an
// exception, they are told to stop and joined.
class HelperThreads {
public:
    explicit HelperThreads(SharedWork& work) : work_(work) {}
    HelperThreads(const HelperThreads&) = delete;
    HelperThreads& operator=(const HelperThreads&) = delete;
    ~HelperThreads() {
        work_.stop = true;
        for (std::thread& thread : threads_)
            thread.join();
    }
    template <typename Body> void Start(Body&& body) {
        threads_.emplace_back(std::forward<Body>(body));
    }

private:
    SharedWork& work_;
    std::vector<std::thread> threads_;
};

class Search {
public:
    Search(const SearchPlan& plan, bool duplicates, const SearchEvents& events, int threads)
        : plan_(plan), events_(events), size_(plan.Size),
          slotCount_(static_cast<int>(plan.Slots.size())), duplicates_(duplicates),
          tracing_(static_cast<bool>(events.Trace)), threads_(threads) {}

    SearchResult Run() {
        if (size_ < 3 || size_ > kMaxSize || slotCount_ != 2 * size_ ||
            static_cast<int>(plan_.Cells.size()) != size_ * size_ || !StartingCounts())
            return result_;
        BuildSlots();
        Cells grid{};
        for (int i = 0; i < size_ * size_; ++i)
            grid[i] = plan_.Cells[i];
        for (int t = 0; t < slotCount_; ++t)
            for (int i = 0; i < size_; ++i)
                if (grid[slots_[t].cell[i]] != ' ')
                    AddPacked(filled_[t], grid[slots_[t].cell[i]] - 'A', 1);
        if (tracing_)
            TryLevel(0, grid);
        else
            SearchFirstLevel(grid);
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
            data.fit = fitCount;
            fitCount += Stride(data);
            data.owner = OwnerOfWords(t);
            if (data.owner != t) {
                data.bits = slots_[data.owner].bits;
                data.words = slots_[data.owner].words;
                data.ids = slots_[data.owner].ids;
                continue;
            }
            data.bits = bitCount;
            data.words = letterCount;
            data.ids = idCount;
            bitCount += static_cast<std::size_t>(size_) * kLetters * Stride(data);
            letterCount += static_cast<std::size_t>(data.count) * size_;
            idCount += data.count;
        }
        letterBits_.assign(bitCount, 0);
        counts_.assign(idCount, PackedCounts{});
        letters_.resize(letterCount);
        ids_.resize(idCount);
        levelStride_ = fitCount;
        fitStore_.assign(levelStride_ * (slotCount_ + 1), 0);
        std::unordered_map<std::string, int> identity;
        for (int t = 0; t < slotCount_; ++t) {
            const SlotData& data = slots_[t];
            if (data.owner == t)
                IndexWords(data, identity);
            for (int k = 0; k < data.count; ++k)
                Mark(fitStore_.data() + data.fit, data.blocks, k);
            fits_[t] = {data.fit, data.blocks, data.summaries, data.count};
        }
    }

    // The first slot with the same word list as slot t, t itself if none:
    // slots with equal lists share one set of word tables, which keeps the
    // tables small enough to stay in cache.
    int OwnerOfWords(int t) const {
        for (int u = 0; u < t; ++u)
            if (*slots_[u].list == *slots_[t].list)
                return u;
        return t;
    }

    void LayOutSlot(const TSlotrec& slot, SlotData& data) const {
        data.kind = slot.Kind;
        data.line = slot.Line;
        data.list = slot.Words;
        data.count = static_cast<int>(slot.Words->size());
        data.blocks = (data.count + 63) / 64;
        data.summaries = (data.blocks + 63) / 64;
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
                Mark(&letterBits_[Bitset(data, i, letter)], data.blocks, k);
                AddPacked(counts_[data.ids + k], letter, 1);
            }
        }
    }

    // Sets bit k of a bitset of the given blocks, and its block's summary bit.
    static void Mark(std::uint64_t* bitset, int blocks, int k) {
        const int block = k / 64;
        bitset[block] |= std::uint64_t{1} << (k % 64);
        bitset[blocks + block / 64] |= std::uint64_t{1} << (block % 64);
    }

    static std::size_t Stride(const SlotData& data) {
        return static_cast<std::size_t>(data.blocks) + data.summaries;
    }

    std::size_t Bitset(const SlotData& data, int position, int letter) const {
        return data.bits + (static_cast<std::size_t>(position) * kLetters + letter) * Stride(data);
    }

    // Counts a step and tells whether the search goes on. Only the thread
    // that started the search pumps events; the others follow its stop.
    bool NextStep() {
        ++result_.Steps;
        if (pumping_ && events_.Pump && events_.Pump())
            Stop();
        else if (work_ && work_->stop.load(std::memory_order_relaxed))
            result_.Stopped = true;
        return !result_.Stopped;
    }

    // With a trace every level follows the slot order; without one, the
    // first level does, and below it the most constrained slot comes first.
    void TryLevel(int level, const Cells& grid) {
        if (!NextStep())
            return;
        if (level == slotCount_)
            Found(grid);
        else
            PlaceSlot(level, grid, tracing_ ? level : MostConstrainedSlot());
    }

    // The first level without a trace. Filling the most constrained slot
    // first finds the solutions below a first word in another order, so they
    // are kept, sorted back into the order of the slot-by-slot walk and
    // reported when the first word's turn comes. The first words are shared
    // out between this thread and helper threads, one at a time; this thread
    // reports. A stop reports nothing more, not even the solutions found so
    // far below the first word whose turn it is.
    void SearchFirstLevel(const Cells& grid) {
        if (!NextStep())
            return;
        const PackedCounts allowance = Allowance(filled_[0]);
        std::vector<int> words;
        AnyWord(Fit(0), [&](int k) {
            if (Within(counts_[slots_[0].ids + k], allowance))
                words.push_back(k);
            return false;
        });
        SharedWork work(std::move(words));
        work_ = &work;
        std::vector<Search> helpers(HelperCount(work.words.size()), *this);
        {
            HelperThreads threads(work);
            for (Search& helper : helpers) {
                helper.pumping_ = false;
                helper.result_ = {};
                threads.Start([&helper, &grid] { helper.HelpWith(grid); });
            }
            ReportInOrder(grid);
        }
        for (const Search& helper : helpers)
            result_.Steps += helper.result_.Steps;
        work_ = nullptr;
    }

    std::size_t HelperCount(std::size_t firstWords) const {
        constexpr std::size_t kMostThreads = 8;
        const std::size_t threads = threads_ > 0
                                        ? static_cast<std::size_t>(threads_)
                                        : std::max(1u, std::thread::hardware_concurrency());
        return std::min({threads, kMostThreads, std::max<std::size_t>(firstWords, 1)}) - 1;
    }

    void HelpWith(const Cells& grid) {
        CellLetters cells;
        for (;;) {
            const std::size_t i = work_->next.fetch_add(1);
            if (i >= work_->words.size() || !SearchBelow(i, grid, cells))
                return;
            Publish(i);
        }
    }

    void ReportInOrder(const Cells& grid) {
        CellLetters cells;
        const std::size_t count = work_->words.size();
        for (std::size_t turn = 0; turn < count && !result_.Stopped;) {
            if (std::optional<std::vector<SubtreeSolution>> solutions = TakeFinished(turn)) {
                for (std::size_t s = 0; s < solutions->size() && !result_.Stopped; ++s)
                    ReportSolution((*solutions)[s].grid);
                ++turn;
                continue;
            }
            const std::size_t i = work_->next.fetch_add(1);
            if (i >= count)
                WaitForFinished(turn);
            else if (SearchBelow(i, grid, cells))
                Publish(i);
        }
    }

    // Searches below the i-th first word; false when stopped on the way.
    bool SearchBelow(std::size_t i, const Cells& grid, CellLetters& cells) {
        subtreeSolutions_.clear();
        const int k = work_->words[i];
        if (CrossingsAllow(0, grid, slots_[0], WordAt(slots_[0], k), cells))
            TryWord(0, grid, 0, k, cells);
        std::sort(subtreeSolutions_.begin(), subtreeSolutions_.end());
        return !result_.Stopped;
    }

    void Publish(std::size_t i) {
        const std::lock_guard lock(work_->mutex);
        work_->solutions[i] = std::move(subtreeSolutions_);
        work_->finished[i] = true;
        work_->finishedOne.notify_all();
    }

    std::optional<std::vector<SubtreeSolution>> TakeFinished(std::size_t i) {
        const std::lock_guard lock(work_->mutex);
        if (!work_->finished[i])
            return std::nullopt;
        return std::move(work_->solutions[i]);
    }

    // Waits for a helper to finish the i-th first word, pumping events the
    // while.
    void WaitForFinished(std::size_t i) {
        constexpr auto kPumpEvery = std::chrono::milliseconds(5);
        std::unique_lock lock(work_->mutex);
        while (!work_->finishedOne.wait_for(lock, kPumpEvery, [&] { return work_->finished[i]; })) {
            lock.unlock();
            if (events_.Pump && events_.Pump()) {
                Stop();
                return;
            }
            lock.lock();
        }
    }

    const FitSet& Fit(int t) const { return fits_[t]; }

    // Calls visit(block) for every block the summary marks, in order, until
    // visit returns true; tells whether it did.
    template <typename Visit>
    static bool AnyBlock(const std::uint64_t* summary, int summaries, Visit&& visit) {
        for (int word = 0; word < summaries; ++word)
            for (std::uint64_t bits = summary[word]; bits != 0; bits &= bits - 1)
                if (visit(word * 64 + std::countr_zero(bits)))
                    return true;
        return false;
    }

    // Calls visit(k) for the list position k of every word in the set, in list
    // order, until visit returns true; tells whether it did.
    template <typename Visit> bool AnyWord(const FitSet& set, Visit&& visit) const {
        const std::uint64_t* blocks = fitStore_.data() + set.at;
        return AnyBlock(fitStore_.data() + set.Summary(), set.summaries, [&](int block) {
            for (std::uint64_t bits = blocks[block]; bits != 0; bits &= bits - 1)
                if (visit(block * 64 + std::countr_zero(bits)))
                    return true;
            return false;
        });
    }

    // Tries every fitting word of slot t at the level, in list order; without
    // a trace, only those the pool and the crossing lines leave possible.
    void PlaceSlot(int level, const Cells& grid, int t) {
        const SlotData& slot = slots_[t];
        const PackedCounts allowance = tracing_ ? kAnyCounts : Allowance(filled_[t]);
        CellLetters cellLetters;
        AnyWord(Fit(t), [&](int k) {
            if (Within(counts_[slot.ids + k], allowance) &&
                (tracing_ || CrossingsAllow(level, grid, slot, WordAt(slot, k), cellLetters)))
                TryWord(level, grid, t, k, cellLetters);
            return result_.Stopped && !tracing_;
        });
    }

    // False when some free cell of the slot would get a letter with which its
    // crossing line has no fitting word the pool can supply. The answers are
    // kept per cell and letter, as the slot's words share many letters.
    bool CrossingsAllow(int level, const Cells& grid, const SlotData& slot,
                        const std::uint8_t* word, CellLetters& cells) {
        for (int i = 0; i < size_; ++i) {
            if (grid[slot.cell[i]] != ' ')
                continue;
            const std::uint32_t bit = std::uint32_t{1} << word[i];
            if (!(cells.asked[i] & bit)) {
                cells.asked[i] |= bit;
                if (CrossingTakes(level, slot, i, word[i], cells))
                    cells.allowed[i] |= bit;
            }
            if (!(cells.allowed[i] & bit))
                return false;
        }
        return true;
    }

    // True when the line crossing position i of the slot has a fitting word
    // with the letter there whose other letters the pool can supply.
    bool CrossingTakes(int level, const SlotData& slot, int i, int letter, CellLetters& cells) {
        const int t = slot.cross[i];
        const FitSet& crossing = CrossingWith(level, slot, i, letter, cells);
        return crossing.count != 0 && AnySupplied(t, crossing, filled_[t]);
    }

    // The fitting words of the line crossing position i of the slot that have
    // the letter there.
    const FitSet& CrossingWith(int level, const SlotData& slot, int i, int letter,
                               CellLetters& cells) {
        if (cells.narrowedTo[i] != letter) {
            const SlotData& line = slots_[slot.cross[i]];
            cells.narrowed[i] =
                Narrowed(fits_[slot.cross[i]], &letterBits_[Bitset(line, slot.line, letter)],
                         (level + 1) * levelStride_ + line.fit);
            cells.narrowedTo[i] = letter;
        }
        return cells.narrowed[i];
    }

    // The unfilled slot with the fewest fitting words; the first in slot
    // order among equals.
    int MostConstrainedSlot() {
        int best = -1, fewest = 0;
        for (int t = 0; t < slotCount_; ++t) {
            if (placed_ >> t & 1)
                continue;
            const int count = WordCount(t);
            if (best < 0 || count < fewest) {
                best = t;
                fewest = count;
            }
        }
        return best;
    }

    int WordCount(int t) {
        FitSet& fitting = fits_[t];
        if (fitting.count == FitSet::kUncounted) {
            const std::uint64_t* blocks = fitStore_.data() + fitting.at;
            fitting.count = 0;
            AnyBlock(fitStore_.data() + fitting.Summary(), fitting.summaries, [&](int block) {
                fitting.count += CountBits(blocks[block]);
                return false;
            });
        }
        return fitting.count;
    }

    void Found(const Cells& grid) {
        std::string text(grid.begin(), grid.begin() + size_ * size_);
        if (tracing_)
            ReportSolution(text);
        else
            subtreeSolutions_.push_back({chosen_, std::move(text)});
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

    static PackedCounts WithLetter(PackedCounts packed, int letter) {
        AddPacked(packed, letter, 1);
        return packed;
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

    // What a line can take: the pool's letters plus the letters in the
    // line's filled cells (filled), each count held at 7 at most.
    PackedCounts Allowance(const PackedCounts& filled) const {
        PackedCounts allowance = {packedRemaining_[0] + filled[0], packedRemaining_[1] + filled[1]};
        for (std::uint64_t& half : allowance) {
            // At most 7 + 5 in a nibble, so no carry leaves it; bit 3 set means over 7.
            const std::uint64_t over = (half & kHigh) >> 3;
            half = (half & ~(over * 15)) | over * 7;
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
    bool NarrowCrossings(int level, const Cells& grid, const SlotData& slot,
                         const std::uint8_t* word, FitTrail& trail, CellLetters& cells) {
        bool open = true;
        for (int i = 0; i < size_ && (open || tracing_); ++i) {
            if (grid[slot.cell[i]] != ' ')
                continue;
            const int t = slot.cross[i];
            trail.Keep(t, fits_[t]);
            fits_[t] = CrossingWith(level, slot, i, word[i], cells);
            if (fits_[t].count == 0 ||
                (!tracing_ && !AnySupplied(t, fits_[t], WithLetter(filled_[t], word[i]))))
                open = false;
        }
        return open;
    }

    // The words of the set that also have a set bit in letter, stored at target;
    // counted as zero when there are none.
    FitSet Narrowed(const FitSet& from, const std::uint64_t* letter, std::size_t target) {
        const std::uint64_t* source = fitStore_.data() + from.at;
        std::uint64_t* to = fitStore_.data() + target;
        const std::uint64_t* fromSummary = fitStore_.data() + from.Summary();
        const std::uint64_t* letterSummary = letter + from.blocks;
        std::uint64_t* toSummary = to + from.blocks;
        bool any = false;
        for (int word = 0; word < from.summaries; ++word) {
            std::uint64_t kept = 0;
            for (std::uint64_t bits = fromSummary[word] & letterSummary[word]; bits != 0;
                 bits &= bits - 1) {
                const int block = word * 64 + std::countr_zero(bits);
                to[block] = source[block] & letter[block];
                if (to[block] != 0)
                    kept |= bits & -bits;
            }
            toSummary[word] = kept;
            any = any || kept != 0;
        }
        return {target, from.blocks, from.summaries, any ? FitSet::kUncounted : 0};
    }

    // True when some fitting word of line t has letters for its free cells
    // that the pool can supply. The word that last passed this test is tried
    // first: it usually still does, and saves the scan.
    bool AnySupplied(int t, const FitSet& fitting, const PackedCounts& filled) {
        const SlotData& line = slots_[t];
        const PackedCounts allowance = Allowance(filled);
        const auto supplied = [&](int k) { return Within(counts_[line.ids + k], allowance); };
        if (Holds(fitting, supplier_[t]) && supplied(supplier_[t]))
            return true;
        return AnyWord(fitting, [&](int k) {
            if (!supplied(k))
                return false;
            supplier_[t] = k;
            return true;
        });
    }

    bool Holds(const FitSet& set, int k) const {
        const int block = k / 64;
        return (fitStore_[set.Summary() + block / 64] >> (block % 64) & 1) != 0 &&
               (fitStore_[set.at + block] >> (k % 64) & 1) != 0;
    }

    const std::uint8_t* WordAt(const SlotData& line, int k) const {
        return &letters_[line.words + static_cast<std::size_t>(k) * size_];
    }

    void TryWord(int level, const Cells& grid, int t, int k, CellLetters& cells) {
        const SlotData& slot = slots_[t];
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
        FitTrail& trail = trails_[level];
        trail.Clear();
        const bool open = NarrowCrossings(level, grid, slot, word, trail, cells);
        if (!tracing_ && !open) {
            trail.Restore(fits_);
            GiveBackLetters(grid, slot, word);
            return;
        }
        const std::string& text = (*slot.list)[k];
        if (tracing_)
            events_.Trace(TraceLine(level, "Trying", text, slot.kind, slot.line));
        used_[usedCount_++] = id;
        chosen_[t] = k;
        placed_ |= 1u << t;
        FillCrossings(grid, slot, word, 1);
        TryLevel(level + 1, next);
        FillCrossings(grid, slot, word, -1);
        placed_ &= ~(1u << t);
        --usedCount_;
        if (tracing_)
            events_.Trace(TraceLine(level, "Removing", text, slot.kind, slot.line));
        trail.Restore(fits_);
        GiveBackLetters(grid, slot, word);
    }

    // Adds (or with -1 takes back) the word's letters in the slot's free cells
    // to the filled letters of the lines crossing them.
    void FillCrossings(const Cells& grid, const SlotData& slot, const std::uint8_t* word,
                       int sign) {
        for (int i = 0; i < size_; ++i)
            if (grid[slot.cell[i]] == ' ')
                AddPacked(filled_[slot.cross[i]], word[i], sign);
    }

    void ReportSolution(const std::string& grid) {
        ++result_.Solutions;
        if (events_.Solution && !events_.Solution(grid))
            Stop();
    }

    void Stop() {
        result_.Stopped = true;
        if (work_)
            work_->stop = true;
    }

    const SearchPlan& plan_;
    const SearchEvents& events_;
    const int size_;
    const int slotCount_;
    const bool duplicates_;
    const bool tracing_;
    const int threads_;
    SearchResult result_;
    std::vector<SlotData> slots_;
    std::vector<std::uint64_t> letterBits_;
    std::vector<PackedCounts> counts_; // per slot word, like ids
    std::vector<std::uint8_t> letters_;
    std::vector<int> ids_;
    std::size_t levelStride_ = 0;
    std::vector<std::uint64_t> fitStore_;      // one block of fit bitsets per level
    std::array<FitSet, kMaxSlots> fits_{};     // per slot: its fitting words on the current path
    std::array<FitTrail, kMaxSlots> trails_{}; // per level: what its placement narrowed
    std::array<int, kMaxSlots> supplier_{};    // per slot: the word last found suppliable
    std::array<int, kLetters> remaining_{};
    PackedCounts packedRemaining_{}; // remaining_, packed
    // Per slot: the letters of its filled cells, kept for the open slots.
    std::array<PackedCounts, kMaxSlots> filled_{};
    std::array<int, kMaxSlots> used_{};
    int usedCount_ = 0;
    std::uint32_t placed_ = 0;                      // slots filled on the current path
    std::array<int, kMaxSlots> chosen_{};           // list position of each filled slot's word
    std::vector<SubtreeSolution> subtreeSolutions_; // below the current first word
    SharedWork* work_ = nullptr;
    bool pumping_ = true;
};

} // namespace

SearchResult RunSearch(const SearchPlan& plan, bool duplicates, const SearchEvents& events) {
    return RunSearchOnThreads(plan, duplicates, events, 0);
}

SearchResult RunSearchOnThreads(const SearchPlan& plan, bool duplicates, const SearchEvents& events,
                                int threads) {
    return Search(plan, duplicates, events, threads).Run();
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
