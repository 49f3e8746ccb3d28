#pragma once
// The pruned walk behind the untraced search. It finds the grids of the plain
// slot-by-slot walk that the pool's letters can fill, without visiting most of
// the dead placements: a word is tried only when the pool can supply its
// letters and every line crossing one of its free cells keeps a fitting word
// the pool can supply and the cells allow. Before the first placement and
// after every one, each free cell's set of possible letters and each open
// slot's fitting words are made consistent with each other and with the pool,
// and the pool's letters are checked against the cells that can take them.
// Below a given prefix (the words of the first slots, in slot order) it fills
// the most constrained slot first, so it finds the solutions in another order;
// it hands them back sorted into the plain walk's order. One walk belongs to
// one thread; the word tables are shared.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solver/slot_tables.h"

// A solution with the list position of the word of every slot: ordered by
// these, solutions come in the order of the slot-by-slot walk.
struct FoundSolution {
    std::array<int, kMaxSlots> words{};
    std::string grid;
    bool operator<(const FoundSolution& other) const { return words < other.words; }
};

// How much one walk below a prefix may do before it is handed back for
// splitting (when the prefix can be made longer): more solutions than
// `solutions`, or more steps than `steps` once it has found a solution (which
// then waits to be reported), or more steps than `askFrom` once splitWanted
// says so (asked every 64 steps). A split walks the piece's steps again, so a
// walk that finds nothing and is not wanted split goes on to its end.
struct PieceLimits {
    std::int64_t steps = 0;
    std::int64_t askFrom = 0;
    std::size_t solutions = 0;
    std::function<bool()> splitWanted;
};

class FastWalk {
public:
    // A walk of the plan's start, made consistent with the pool; it is not
    // walked itself but copied, once for every thread that walks.
    FastWalk(const SlotTables& tables, const SearchPlan& plan, bool duplicates);
    // A copy of a walk not yet walked. stepCheck is called at every step and
    // returns true to stop the search. Steps are the nodes of the walk and the
    // placements it propagates.
    FastWalk(const FastWalk& settled, std::function<bool()> stepCheck);

    // False when the free cells cannot take the pool's letters: no grid can.
    bool PoolFitsFreeCells() const { return poolFits_; }

    // Leaves out the solutions whose word in slot `later` comes earlier in the
    // list than the word in slot 0 (the two slots share one list).
    void KeepFirstNoLaterThan(int later) { laterThanFirst_ = later; }

    enum class Outcome { Finished, TooBig, Stopped };
    // Walks below the prefix (list positions of the words of slots 0, 1, ...).
    // Finished: found holds every solution below it in walk order. TooBig: the
    // limits were reached and split holds the words of the next slot that may
    // go on below the prefix and are still to be walked; found holds, in walk
    // order, the solutions below the words of that slot before them (those
    // the walk could finish, when it filled that slot first).
    Outcome WalkBelow(const std::vector<int>& prefix, const PieceLimits& limits,
                      std::vector<FoundSolution>& found, std::vector<int>& split);

    std::int64_t Steps() const { return steps_; }

private:
    FastWalk(const FastWalk&) = default;

    // The fitting sets a placement narrowed, as they were before it (the first
    // kept for a slot), to be put back when the placement is undone.
    class FitTrail {
    public:
        void Clear() {
            count_ = 0;
            slots_ = 0;
        }
        void Keep(int slot, const FitSet& before) {
            if (slots_ >> slot & 1)
                return;
            slots_ |= 1u << slot;
            kept_[count_++] = {slot, before};
        }
        std::uint32_t Slots() const { return slots_; }
        void Restore(std::array<FitSet, kMaxSlots>& fits) const {
            for (int i = count_ - 1; i >= 0; --i)
                fits[kept_[i].first] = kept_[i].second;
        }

    private:
        std::array<std::pair<int, FitSet>, kMaxSlots> kept_{};
        int count_ = 0;
        std::uint32_t slots_ = 0;
    };

    // Per cell, the letters it may still take: bit L for letter 'A' + L.
    using CellSets = std::array<std::uint32_t, kMaxSize * kMaxSize>;
    // Per slot and position, letters its fitting words may have there (at
    // least those they have).
    using LineSets = std::array<std::array<std::uint32_t, kMaxSize>, kMaxSlots>;
    static constexpr std::uint32_t kAllLetters = (std::uint32_t{1} << kLetters) - 1;

    // Per letter, the free cells that can take it and those that can take
    // nothing else.
    struct CellTally {
        std::array<int, kLetters> able{}, forced{};
    };

    // What one node has learnt about the cells of the slot it fills: per cell,
    // the letters asked about so far and those of them the crossing line can
    // take, and the crossing line's fitting words narrowed to the letter asked
    // last, kept in the next level's storage.
    struct CellLetters {
        CellLetters() { narrowedTo.fill(-1); }
        std::array<std::uint32_t, kMaxSize> asked{}, allowed{};
        std::array<int, kMaxSize> narrowedTo{};
        std::array<FitSet, kMaxSize> narrowed{};
    };

    bool TakeStartingCounts(const SearchPlan& plan);
    bool NextStep();
    bool Halted() const { return stopped_ || tooBig_; }
    bool Splittable() const { return prefixLength_ < tables_.SlotCount(); }
    bool SplitWanted() const;
    void Descend(int level, const Cells& grid);
    void WalkFromPrefix(int level, const Cells& grid);
    void PlacePrefixWord(int level, const Cells& grid);
    void CollectSplit(int level, const Cells& grid);
    void FillAnySlot(int level, const Cells& grid);
    void PlaceSlot(int level, const Cells& grid, int t);
    bool MayTry(int level, const Cells& grid, int t, int k, CellLetters& cells);
    void TryWord(int level, const Cells& grid, int t, int k, CellLetters& cells);
    void Found(const Cells& grid);
    int MostConstrainedSlot();
    bool CrossingsAllow(int level, const Cells& grid, const SlotTable& slot,
                        const std::uint8_t* word, CellLetters& cells);
    bool CrossingTakes(int level, const SlotTable& slot, int i, int letter, CellLetters& cells);
    const FitSet& CrossingWith(int level, const SlotTable& slot, int i, int letter,
                               CellLetters& cells);
    bool NarrowCrossings(int level, const Cells& grid, const SlotTable& slot,
                         const std::uint8_t* word, FitTrail& trail, CellLetters& cells);
    bool KeepFirstOrdered(int level, int t, int k, FitTrail& trail);
    bool AnySupplied(int level, int t, const FitSet& fitting, const PackedCounts& filled,
                     std::uint32_t filledOnce, std::uint32_t filledTwice);
    bool SettleStart();
    bool Propagate(int level, const Cells& grid, const Cells& next, FitTrail& trail);
    bool Settle(int at, const Cells& grid, std::uint32_t dirty, FitTrail& trail);
    bool KeepPossibleWords(int at, const Cells& grid, int t, FitTrail& trail);
    // Per slot, the share of its letter sets' letters the cells still allow.
    using Shares = std::array<float, kMaxSlots>;
    int LikeliestSmallest(std::uint32_t slots, const Shares& shares);
    bool TallyCells(const Cells& grid, const CellSets& letters, CellTally& tally) const;
    bool PoolFitsTally(const CellTally& tally) const;
    static void UntallyCell(std::uint32_t set, CellTally& tally);
    bool NarrowCell(CellSets& letters, int cell, std::uint32_t keep, CellTally& tally) const;
    std::size_t CandidateRegion(int level) const { return 2 * level * tables_.LevelStride(); }
    std::size_t PropagatedRegion(int level) const {
        return (2 * level + 1) * tables_.LevelStride();
    }
    bool UsedOnPath(int id) const;
    bool TakeLetters(const Cells& grid, const SlotTable& slot, const std::uint8_t* word);
    void GiveBackLetters(const Cells& grid, const SlotTable& slot, const std::uint8_t* word);
    void FillCrossings(const Cells& grid, const SlotTable& slot, const std::uint8_t* word,
                       int sign);
    void FillLetter(int t, int letter, int sign);

    const SlotTables& tables_;
    const int size_;
    const bool duplicates_;
    std::function<bool()> stepCheck_;
    bool poolFits_ = false;
    int laterThanFirst_ = -1; // a slot whose word may not come before slot 0's
    Cells start_{};
    FitStore store_; // per level, two regions of fitting sets: the crossings' and the filtered
    std::array<FitSet, kMaxSlots> fits_{};     // per slot: its fitting words on the current path
    std::array<FitTrail, kMaxSlots> trails_{}; // per level: what its placement narrowed
    std::array<CellSets, kMaxSlots + 1> cellSets_{};   // per level: the cells' letter sets
    std::array<LineSets, kMaxSlots + 1> lineSets_{};   // per level: the lines' letter sets
    std::array<CellTally, kMaxSlots + 1> tallies_{};   // per level: the tally of its cells' letters
    std::array<std::uint32_t, kMaxSlots> crossings_{}; // per slot: the slots crossing it
    std::array<int, kMaxSlots> supplier_{};            // per slot: the word last found suppliable
    PoolLeft pool_;
    std::array<PackedCounts, kMaxSlots> filled_{}; // per slot: the letters of its filled cells
    // Per slot, the letters its filled cells have at least once, and twice.
    std::array<std::uint32_t, kMaxSlots> filledOnce_{}, filledTwice_{};
    std::array<int, kMaxSlots> used_{}; // word identities on the current path
    int usedCount_ = 0;
    std::uint32_t placed_ = 0;            // slots filled on the current path
    std::array<int, kMaxSlots> chosen_{}; // list position of each filled slot's word
    std::int64_t steps_ = 0;
    bool stopped_ = false;
    // The current piece of work.
    const std::vector<int>* prefix_ = nullptr;
    int prefixLength_ = 0;
    PieceLimits limits_;
    std::int64_t pieceSteps_ = 0;
    bool tooBig_ = false;
    // The word of the slot after the prefix being walked, while the walk
    // fills that slot first; -1 otherwise.
    int walkingNext_ = -1;
    std::vector<FoundSolution>* found_ = nullptr;
    std::vector<int>* split_ = nullptr;
};
