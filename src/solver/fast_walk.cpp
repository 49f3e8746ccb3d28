#include "solver/fast_walk.h"

#include <algorithm>
#include <bit>

FastWalk::FastWalk(const SlotTables& tables, const SearchPlan& plan, bool duplicates)
    : tables_(tables), size_(tables.Size()), duplicates_(duplicates) {
    poolFits_ = TakeStartingCounts(plan);
    for (int i = 0; i < size_ * size_; ++i)
        start_[i] = plan.Cells[i];
    const int slotCount = tables_.SlotCount();
    store_.Resize(PropagatedRegion(slotCount + 1));
    cellSets_[0].fill(kAllLetters);
    for (auto& positions : lineSets_[0])
        positions.fill(kAllLetters);
    for (int t = 0; t < slotCount; ++t) {
        const SlotTable& slot = tables_.Slot(t);
        for (int k = 0; k < slot.wordCount; ++k)
            MarkBit(store_.At(slot.fitOffset), slot.shape, k);
        fits_[t] = {slot.fitOffset, slot.shape, slot.wordCount};
        for (int i = 0; i < size_; ++i) {
            crossings_[t] |= std::uint32_t{1} << slot.cross[i];
            if (start_[slot.cell[i]] != ' ')
                FillLetter(t, start_[slot.cell[i]] - 'A', 1);
        }
    }
    poolFits_ = poolFits_ && SettleStart();
}

FastWalk::FastWalk(const FastWalk& settled, std::function<bool()> stepCheck) : FastWalk(settled) {
    stepCheck_ = std::move(stepCheck);
}

// Makes every slot's fitting words and every cell's letters consistent with
// each other and with the pool before the first placement, once for the whole
// search rather than again below every word of the first slot.
bool FastWalk::SettleStart() {
    FitTrail nothingToUndo;
    tallies_[0] = {};
    return TallyCells(start_, cellSets_[0], tallies_[0]) &&
           Settle(0, start_, (std::uint32_t{1} << tables_.SlotCount()) - 1, nothingToUndo);
}

// Letters still to place: the pool less the pre-filled cells. A grid can be
// found only when they are exactly what the free cells need.
bool FastWalk::TakeStartingCounts(const SearchPlan& plan) {
    std::array<int, 256> counts{};
    for (char letter : plan.Pool)
        ++counts[static_cast<unsigned char>(letter)];
    int free = 0;
    for (char cell : plan.Cells) {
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
        pool_.Set(letter, counts['A' + letter]);
    return left == free;
}

FastWalk::Outcome FastWalk::WalkBelow(const std::vector<int>& prefix, const PieceLimits& limits,
                                      std::vector<FoundSolution>& found, std::vector<int>& split) {
    prefix_ = &prefix;
    prefixLength_ = static_cast<int>(prefix.size());
    limits_ = limits;
    pieceSteps_ = 0;
    tooBig_ = false;
    found_ = &found;
    split_ = &split;
    Descend(0, start_);
    if (stopped_)
        return Outcome::Stopped;
    std::sort(found.begin(), found.end());
    return tooBig_ ? Outcome::TooBig : Outcome::Finished;
}

// Counts a step (a node of the walk, or a placement about to be propagated)
// and tells whether the walk goes on.
bool FastWalk::NextStep() {
    ++steps_;
    if (stepCheck_())
        stopped_ = true;
    else if (++pieceSteps_ > std::min(limits_.steps, limits_.askFrom) && Splittable() &&
             SplitWanted())
        tooBig_ = true;
    return !Halted();
}

// Asked at every step past the first limit; the caller's wish, which reads
// what other threads write, only every 64 steps. The walk of the whole search
// is not split for a solution of its own while it fills another slot than
// slot 0 first: it would walk everything again.
bool FastWalk::SplitWanted() const {
    constexpr std::int64_t kAskEvery = 64;
    const bool keepsWhatItWalked = prefixLength_ > 0 || walkingNext_ >= 0;
    return (!found_->empty() && pieceSteps_ > limits_.steps && keepsWhatItWalked) ||
           (pieceSteps_ > limits_.askFrom && pieceSteps_ % kAskEvery == 0 && limits_.splitWanted &&
            limits_.splitWanted());
}

// The prefix's words are placed in slot order; below them the walk is free.
void FastWalk::Descend(int level, const Cells& grid) {
    if (level < prefixLength_)
        PlacePrefixWord(level, grid);
    else if (level == prefixLength_)
        WalkFromPrefix(level, grid);
    else
        FillAnySlot(level, grid);
}

void FastWalk::PlacePrefixWord(int level, const Cells& grid) {
    const int k = (*prefix_)[level];
    CellLetters cells;
    if (store_.Holds(fits_[level], k) && MayTry(level, grid, level, k, cells))
        TryWord(level, grid, level, k, cells);
}

void FastWalk::WalkFromPrefix(int level, const Cells& grid) {
    walkingNext_ = -1;
    FillAnySlot(level, grid);
    if (tooBig_ && !stopped_)
        CollectSplit(level, grid);
}

// The words of slot `level` that may go on below the prefix, in list order.
// When the walk filled that slot first, the subtrees of the words before the
// one it was cut in are walked: they are left out, their solutions kept.
void FastWalk::CollectSplit(int level, const Cells& grid) {
    const int from = std::max(walkingNext_, 0);
    found_->erase(std::remove_if(found_->begin(), found_->end(),
                                 [&](const FoundSolution& s) { return s.words[level] >= from; }),
                  found_->end());
    CellLetters cells;
    store_.UntilWord(fits_[level], [&](int k) {
        if (k >= from && MayTry(level, grid, level, k, cells))
            split_->push_back(k);
        return false;
    });
}

// One step below the prefix: a full grid is a solution; otherwise the most
// constrained open slot is filled next.
void FastWalk::FillAnySlot(int level, const Cells& grid) {
    if (!NextStep())
        return;
    if (level == tables_.SlotCount())
        Found(grid);
    else
        PlaceSlot(level, grid, MostConstrainedSlot());
}

// Tries every fitting word of slot t at the level, in list order, that the
// pool and the crossing lines leave possible.
void FastWalk::PlaceSlot(int level, const Cells& grid, int t) {
    const bool nextInOrder = level == prefixLength_ && t == level;
    CellLetters cells;
    store_.UntilWord(fits_[t], [&](int k) {
        if (MayTry(level, grid, t, k, cells)) {
            if (nextInOrder)
                walkingNext_ = k;
            TryWord(level, grid, t, k, cells);
        }
        return Halted();
    });
}

bool FastWalk::MayTry(int level, const Cells& grid, int t, int k, CellLetters& cells) {
    const SlotTable& slot = tables_.Slot(t);
    return Within(tables_.Needs(slot, k), pool_.Allowance(filled_[t])) &&
           (duplicates_ || !UsedOnPath(tables_.WordId(slot, k))) &&
           CrossingsAllow(level, grid, slot, tables_.Letters(slot, k), cells);
}

// False when some free cell of the slot would get a letter with which its
// crossing line has no fitting word the pool can supply. The answers are kept
// per cell and letter, as the slot's words share many letters.
bool FastWalk::CrossingsAllow(int level, const Cells& grid, const SlotTable& slot,
                              const std::uint8_t* word, CellLetters& cells) {
    for (int i = 0; i < size_; ++i) {
        if (grid[slot.cell[i]] != ' ')
            continue;
        const std::uint32_t bit = std::uint32_t{1} << word[i];
        if (!(cellSets_[level][slot.cell[i]] & bit))
            return false;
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

// True when the line crossing position i of the slot has a fitting word with
// the letter there whose other letters the pool can supply.
bool FastWalk::CrossingTakes(int level, const SlotTable& slot, int i, int letter,
                             CellLetters& cells) {
    const int t = slot.cross[i];
    const FitSet& crossing = CrossingWith(level, slot, i, letter, cells);
    return crossing.count != 0 &&
           AnySupplied(level, t, crossing, filled_[t], filledOnce_[t], filledTwice_[t]);
}

// The fitting words of the line crossing position i of the slot that have the
// letter there.
const FitSet& FastWalk::CrossingWith(int level, const SlotTable& slot, int i, int letter,
                                     CellLetters& cells) {
    if (cells.narrowedTo[i] != letter) {
        const SlotTable& line = tables_.Slot(slot.cross[i]);
        cells.narrowed[i] =
            store_.Narrowed(fits_[slot.cross[i]], tables_.LetterBitset(line, slot.line, letter),
                            CandidateRegion(level + 1) + line.fitOffset);
        cells.narrowedTo[i] = letter;
    }
    return cells.narrowed[i];
}

// The unfilled slot to fill next: the one with the fewest fitting words, each
// crossing line still open halving its count, since a word there decides a
// letter of that line too and its placements fail sooner; the first in slot
// order among equals.
int FastWalk::MostConstrainedSlot() {
    std::uint64_t least = ~std::uint64_t{0};
    for (std::uint32_t slots = ((std::uint32_t{1} << tables_.SlotCount()) - 1) & ~placed_;
         slots != 0; slots &= slots - 1) {
        const int t = std::countr_zero(slots);
        const int open = std::popcount(crossings_[t] & ~placed_);
        const std::uint64_t score =
            (static_cast<std::uint64_t>(store_.Count(fits_[t])) << kMaxSize) >> open;
        least = std::min(least, score << 8 | static_cast<std::uint64_t>(t));
    }
    return static_cast<int>(least & 0xFF);
}

void FastWalk::TryWord(int level, const Cells& grid, int t, int k, CellLetters& cells) {
    const SlotTable& slot = tables_.Slot(t);
    const std::uint8_t* word = tables_.Letters(slot, k);
    if (!TakeLetters(grid, slot, word))
        return;
    FitTrail& trail = trails_[level];
    trail.Clear();
    if (NarrowCrossings(level, grid, slot, word, trail, cells) &&
        KeepFirstOrdered(level, t, k, trail)) {
        Cells next = grid;
        for (int i = 0; i < size_; ++i)
            next[slot.cell[i]] = static_cast<char>('A' + word[i]);
        used_[usedCount_++] = tables_.WordId(slot, k);
        chosen_[t] = k;
        placed_ |= 1u << t;
        FillCrossings(grid, slot, word, 1);
        // Propagating may take long near the top of the walk: it counts as a
        // step of its own, so the stop check and the piece's limit see it.
        if (NextStep() && Propagate(level, grid, next, trail))
            Descend(level + 1, next);
        FillCrossings(grid, slot, word, -1);
        placed_ &= ~(1u << t);
        --usedCount_;
    }
    trail.Restore(fits_);
    GiveBackLetters(grid, slot, word);
}

// Once slot 0 or the slot ordered after it is filled with the word at list
// position k, narrows the other one to the words on its side of k.
bool FastWalk::KeepFirstOrdered(int level, int t, int k, FitTrail& trail) {
    const int later = laterThanFirst_;
    if (later < 0 || (t != 0 && t != later))
        return true;
    const int other = t == 0 ? later : 0;
    if (placed_ >> other & 1)
        return true;
    trail.Keep(other, fits_[other]);
    fits_[other] =
        store_.Kept(fits_[other], PropagatedRegion(level + 1) + tables_.Slot(other).fitOffset,
                    [&](int j) { return t == 0 ? j >= k : j <= k; });
    return fits_[other].count != 0;
}

void FastWalk::Found(const Cells& grid) {
    found_->push_back({chosen_, std::string(grid.begin(), grid.begin() + size_ * size_)});
    if (found_->size() > limits_.solutions && Splittable())
        tooBig_ = true;
}

bool FastWalk::UsedOnPath(int id) const {
    for (int u = 0; u < usedCount_; ++u)
        if (used_[u] == id)
            return true;
    return false;
}

// Takes the word's letters for the free cells from the pool; false (and
// nothing taken) when the pool has too few of some letter.
bool FastWalk::TakeLetters(const Cells& grid, const SlotTable& slot, const std::uint8_t* word) {
    bool enough = true;
    for (int i = 0; i < size_; ++i)
        if (grid[slot.cell[i]] == ' ') {
            pool_.Add(word[i], -1);
            if (pool_.Count(word[i]) < 0)
                enough = false;
        }
    if (!enough)
        GiveBackLetters(grid, slot, word);
    return enough;
}

void FastWalk::GiveBackLetters(const Cells& grid, const SlotTable& slot, const std::uint8_t* word) {
    for (int i = 0; i < size_; ++i)
        if (grid[slot.cell[i]] == ' ')
            pool_.Add(word[i], 1);
}

// Narrows, into the next level's storage, the fitting words of every slot
// crossing a newly filled cell to those with that cell's letter. False when a
// crossing slot has no fitting word left the pool can supply: no solution lies
// below.
bool FastWalk::NarrowCrossings(int level, const Cells& grid, const SlotTable& slot,
                               const std::uint8_t* word, FitTrail& trail, CellLetters& cells) {
    for (int i = 0; i < size_; ++i) {
        if (grid[slot.cell[i]] != ' ')
            continue;
        const int t = slot.cross[i];
        const std::uint32_t bit = std::uint32_t{1} << word[i];
        trail.Keep(t, fits_[t]);
        fits_[t] = CrossingWith(level, slot, i, word[i], cells);
        if (fits_[t].count == 0 ||
            !AnySupplied(level, t, fits_[t], WithLetter(filled_[t], word[i]), filledOnce_[t] | bit,
                         filledTwice_[t] | (filledOnce_[t] & bit)))
            return false;
    }
    return true;
}

// True when some fitting word of line t has letters for its free cells that
// the pool can supply and the cells' letter sets allow. The word that last
// passed this test is tried first: it usually still does, and saves the scan.
bool FastWalk::AnySupplied(int level, int t, const FitSet& fitting, const PackedCounts& filled,
                           std::uint32_t filledOnce, std::uint32_t filledTwice) {
    const SlotTable& line = tables_.Slot(t);
    const PackedCounts allowance = pool_.Allowance(filled);
    // A word is supplied when each of its letters is in the cell's set and
    // the pool or the filled cells have it, each letter it holds twice they
    // have twice, and, for a word holding a letter three times, its counts are
    // within what they have: the letters outside those, as the word's letter
    // sets lie, rule it out.
    const std::uint32_t present = pool_.Present();
    const std::uint32_t two = pool_.Twice() | (present & filledOnce) | filledTwice;
    std::array<std::uint32_t, kMaxSize + 1> allowed{};
    for (int i = 0; i < size_; ++i)
        allowed[i] = cellSets_[level][line.cell[i]] & (present | filledOnce);
    allowed[kMaxSize] = two;
    std::array<std::uint64_t, (kMaxSize + 1) / 2> outside{};
    for (int half = 0; half < (kMaxSize + 1) / 2; ++half)
        outside[half] =
            ~(static_cast<std::uint64_t>(allowed[2 * half + 1]) << 32 | allowed[2 * half]);
    outside.back() &= ~kThrice;
    const LetterSetRow* rows = tables_.LetterSetRows(line);
    const auto supplied = [&](int k) {
        const LetterSetRow& sets = rows[k];
        if (((sets[0] & outside[0]) | (sets[1] & outside[1]) | (sets[2] & outside[2])) != 0)
            return false;
        return (sets[2] & kThrice) == 0 || Within(tables_.Needs(line, k), allowance);
    };
    if (store_.Holds(fitting, supplier_[t]) && supplied(supplier_[t]))
        return true;
    return store_.UntilWord(fitting, [&](int k) {
        if (!supplied(k))
            return false;
        supplier_[t] = k;
        return true;
    });
}

// Adds (or with -1 takes back) the word's letters in the slot's free cells to
// the filled letters of the lines crossing them.
void FastWalk::FillCrossings(const Cells& grid, const SlotTable& slot, const std::uint8_t* word,
                             int sign) {
    for (int i = 0; i < size_; ++i)
        if (grid[slot.cell[i]] == ' ')
            FillLetter(slot.cross[i], word[i], sign);
}

// Adds (or takes back) a letter of a filled cell of slot t.
void FastWalk::FillLetter(int t, int letter, int sign) {
    AddLetter(filled_[t], letter, sign);
    const int count = FilledCount(filled_[t], letter);
    const std::uint32_t bit = std::uint32_t{1} << letter;
    filledOnce_[t] = (filledOnce_[t] & ~bit) | (count >= 1 ? bit : 0);
    filledTwice_[t] = (filledTwice_[t] & ~bit) | (count >= 2 ? bit : 0);
}

// Keeps the cells' letter sets and the free slots' fitting words consistent
// after a placement from grid to next (see Settle). The tally of the cells'
// letters is the level's, less the cells just filled.
bool FastWalk::Propagate(int level, const Cells& grid, const Cells& next, FitTrail& trail) {
    cellSets_[level + 1] = cellSets_[level];
    lineSets_[level + 1] = lineSets_[level];
    CellTally& tally = tallies_[level + 1];
    tally = tallies_[level];
    for (int cell = 0; cell < size_ * size_; ++cell)
        if (grid[cell] == ' ' && next[cell] != ' ')
            UntallyCell(cellSets_[level][cell], tally);
    return PoolFitsTally(tally) && Settle(level + 1, next, trail.Slots(), trail);
}

// Filters the dirty slots with the letter sets and the pool of level `at`: a
// word stays only while every letter it puts in a free cell is in that cell's
// set and the pool can supply it; a letter stays in a cell's set only while
// both its lines keep a word with it there. A set that shrinks sends the
// crossing slot to be filtered again. False when a slot is left without words
// or the cells cannot take the pool's letters, which is checked as every set
// shrinks: a cascade can run long before a slot runs out of words. The slot
// likely to keep the fewest words goes first: whether it fails does not depend
// on the order, and a cascade that fails ends sooner.
bool FastWalk::Settle(int at, const Cells& grid, std::uint32_t dirty, FitTrail& trail) {
    CellSets& letters = cellSets_[at];
    LineSets& lines = lineSets_[at];
    CellTally& tally = tallies_[at];
    Shares shares;
    shares.fill(1);
    while (dirty != 0) {
        const int t = LikeliestSmallest(dirty, shares);
        dirty &= ~(std::uint32_t{1} << t);
        shares[t] = 1;
        if (!KeepPossibleWords(at, grid, t, trail))
            return false;
        const SlotTable& slot = tables_.Slot(t);
        for (int i = 0; i < size_; ++i) {
            const int cell = slot.cell[i];
            const std::uint32_t before = letters[cell];
            if (grid[cell] != ' ' || (before & lines[t][i]) == before)
                continue;
            if (!NarrowCell(letters, cell, lines[t][i], tally))
                return false;
            const int cross = slot.cross[i];
            const std::uint32_t across = lines[cross][slot.line];
            if ((across & ~letters[cell]) != 0) {
                dirty |= (std::uint32_t{1} << cross) & ~placed_;
                const auto [kept, had] = CountBitsOfEach(across & letters[cell], across & before);
                shares[cross] *=
                    had == 0 ? 0.0f : static_cast<float>(kept) / static_cast<float>(had);
            }
        }
    }
    return true;
}

// The slot likely to keep the fewest fitting words: the set's count times
// the share of its letters at each cell that the cell still has, per slot;
// the first in slot order among equals.
int FastWalk::LikeliestSmallest(std::uint32_t slots, const Shares& shares) {
    std::uint64_t least = ~std::uint64_t{0};
    for (; slots != 0; slots &= slots - 1) {
        const int t = std::countr_zero(slots);
        const float likely = static_cast<float>(store_.Count(fits_[t])) * shares[t] * 256.0f;
        least = std::min(least,
                         static_cast<std::uint64_t>(likely) << 8 | static_cast<std::uint64_t>(t));
    }
    return static_cast<int>(least & 0xFF);
}

// Narrows the fitting words of slot t to those the letter sets of level `at`
// and the pool allow, and collects per position the letters they have there.
bool FastWalk::KeepPossibleWords(int at, const Cells& grid, int t, FitTrail& trail) {
    const SlotTable& slot = tables_.Slot(t);
    const CellSets& letters = cellSets_[at];
    std::array<std::uint32_t, kMaxSize>& seen = lineSets_[at][t];
    // A word is ruled out by a letter its line may have in a free cell (the
    // line's letter set holds every letter its words have there) that the
    // cell's set has lost or the pool has no more of: the bitsets of those
    // letters mark such words. Only free cells need their letters collected.
    std::array<const std::uint64_t*, kMaxSize * kLetters>
        ruledOut;                   // the first ruledOutCount are set
    std::array<int, kMaxSize> free; // the first freeCount are set
    int ruledOutCount = 0, freeCount = 0;
    const std::uint32_t present = pool_.Present();
    std::uint32_t inFreeCells = 0;
    for (int i = 0; i < size_; ++i) {
        const int cell = slot.cell[i];
        if (grid[cell] != ' ')
            continue;
        free[freeCount++] = i;
        inFreeCells |= seen[i];
        for (std::uint32_t gone = seen[i] & ~letters[cell] & present; gone != 0; gone &= gone - 1)
            ruledOut[ruledOutCount++] = tables_.LetterBitset(slot, i, std::countr_zero(gone));
    }
    // A letter the pool has run out of rules out every word that has it in a
    // free cell: one that the line's filled cells do not have, every word
    // holding it; one they have once, every word holding it twice.
    for (std::uint32_t spent = inFreeCells & ~present; spent != 0; spent &= spent - 1) {
        const int letter = std::countr_zero(spent);
        const int filled = FilledCount(filled_[t], letter);
        if (filled == 0) {
            ruledOut[ruledOutCount++] = tables_.HoldingBitset(slot, letter);
        } else if (filled == 1) {
            ruledOut[ruledOutCount++] = tables_.TwiceBitset(slot, letter);
        } else {
            for (int f = 0; f < freeCount; ++f)
                if (seen[free[f]] >> letter & 1)
                    ruledOut[ruledOutCount++] = tables_.LetterBitset(slot, free[f], letter);
        }
    }
    // The letters the words kept have at each position (all five: the
    // compiler keeps them in registers; only the free ones are kept).
    std::uint64_t found01 = 0, found23 = 0, found4 = 0;
    const PackedCounts allowance = pool_.Allowance(filled_[t]);
    // The letters of which the line can take two: a word holding another
    // letter twice needs more of it than the pool and the filled cells have.
    const std::uint32_t two = pool_.Twice() | (pool_.Present() & filledOnce_[t]) | filledTwice_[t];
    const std::uint64_t scarce = static_cast<std::uint64_t>(~two & kAllLetters) << 32;
    const std::uint64_t* repeats = tables_.RepeatBitset(slot);
    const LetterSetRow* rows = tables_.LetterSetRows(slot);
    const PackedCounts* needs = tables_.NeedsOf(slot);
    const FitSet before = fits_[t];
    int keptCount = 0;
    FitSet kept = store_.KeptBlocks<false>(
        before, PropagatedRegion(at) + slot.fitOffset, [&](int block, std::uint64_t bits) {
            // Two bitsets a turn, the first alone when their number is odd.
            int r = ruledOutCount & 1;
            if (r != 0)
                bits &= ~ruledOut[0][block];
            for (; r < ruledOutCount; r += 2)
                bits &= ~(ruledOut[r][block] | ruledOut[r + 1][block]);
            // Every letter of the words left is in the pool: only a word with
            // a letter twice can need more of it than the pool holds. Its
            // letter sets show which letters it holds twice, and whether it
            // holds one three times, when its counts decide.
            for (std::uint64_t twice = bits & repeats[block]; twice != 0; twice &= twice - 1) {
                const int k = block * 64 + std::countr_zero(twice);
                const std::uint64_t sets = rows[k][2];
                if ((sets & scarce) != 0 || ((sets & kThrice) != 0 && !Within(needs[k], allowance)))
                    bits &= ~(twice & -twice);
            }
            for (std::uint64_t left = bits; left != 0; left &= left - 1) {
                const LetterSetRow& word = rows[block * 64 + std::countr_zero(left)];
                found01 |= word[0];
                found23 |= word[1];
                found4 |= word[2];
                ++keptCount;
            }
            return bits;
        });
    kept.count = keptCount;
    const std::array<std::uint32_t, kMaxSize> found = {
        static_cast<std::uint32_t>(found01), static_cast<std::uint32_t>(found01 >> 32),
        static_cast<std::uint32_t>(found23), static_cast<std::uint32_t>(found23 >> 32),
        static_cast<std::uint32_t>(found4)};
    for (int f = 0; f < freeCount; ++f)
        seen[free[f]] = found[free[f]];
    if (kept.count == 0)
        return false;
    if (kept.count != store_.Count(fits_[t])) {
        trail.Keep(t, before);
        fits_[t] = kept;
    }
    return true;
}

// The pool's letters must go exactly into the free cells: every letter needs
// as many cells that can take it as the pool holds of it, and no letter may be
// the only one possible in more cells than that. Counts the cells of each
// letter and tells whether they are enough.
bool FastWalk::TallyCells(const Cells& grid, const CellSets& letters, CellTally& tally) const {
    for (int cell = 0; cell < size_ * size_; ++cell) {
        if (grid[cell] != ' ')
            continue;
        const std::uint32_t set = letters[cell];
        if (set == 0)
            return false;
        if ((set & (set - 1)) == 0)
            ++tally.forced[std::countr_zero(set)];
        for (std::uint32_t bits = set; bits != 0; bits &= bits - 1)
            ++tally.able[std::countr_zero(bits)];
    }
    return PoolFitsTally(tally);
}

bool FastWalk::PoolFitsTally(const CellTally& tally) const {
    for (int letter = 0; letter < kLetters; ++letter)
        if (tally.able[letter] < pool_.Count(letter) || tally.forced[letter] > pool_.Count(letter))
            return false;
    return true;
}

// Takes a cell that is no longer free, with its letter set, out of the tally.
void FastWalk::UntallyCell(std::uint32_t set, CellTally& tally) {
    if ((set & (set - 1)) == 0)
        --tally.forced[std::countr_zero(set)];
    for (std::uint32_t bits = set; bits != 0; bits &= bits - 1)
        --tally.able[std::countr_zero(bits)];
}

// Narrows a free cell's set to the letters of keep, keeping the tally; false
// as soon as the cells can no longer take the pool's letters.
bool FastWalk::NarrowCell(CellSets& letters, int cell, std::uint32_t keep, CellTally& tally) const {
    const std::uint32_t before = letters[cell];
    const std::uint32_t after = before & keep;
    letters[cell] = after;
    if (after == 0)
        return false;
    for (std::uint32_t gone = before & ~after; gone != 0; gone &= gone - 1) {
        const int letter = std::countr_zero(gone);
        if (--tally.able[letter] < pool_.Count(letter))
            return false;
    }
    const bool becameSingle = (after & (after - 1)) == 0 && (before & (before - 1)) != 0;
    if (becameSingle) {
        const int letter = std::countr_zero(after);
        return ++tally.forced[letter] <= pool_.Count(letter);
    }
    return true;
}
