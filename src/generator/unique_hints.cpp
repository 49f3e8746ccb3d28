#include "generator/unique_hints.h"

#include <cstdint>

#include "solver/answer_count.h"
#include "solver/search_engine.h"
#include "util/random.h"

namespace {

using CellSet = std::uint32_t; // bit p: cell p (row by row) is a hint

// Every search stops once it has met this many other solutions; they are kept
// to rule out, without a search, the hint sets that cannot tell them apart.
constexpr int kOthersPerSearch = 32;

class HintChooser {
public:
    HintChooser(const std::string& grid, int size, const WordList& words, bool duplicates,
                const std::function<bool()>& stop)
        : grid_(grid), size_(size), duplicates_(duplicates), stop_(stop) {
        // The words the grid's letters spell are the same for every search; the
        // first preparation picks them out once.
        candidates_ = PrepareSearch(size, grid, std::string(grid.size(), ' '), DistinctWords(words))
                          .Candidates;
    }

    CellSet AllCells() const { return (CellSet{1} << (size_ * size_)) - 1; }
    bool Stopped() const { return stopped_; }

    // True when grid is the only solution with the letters of these cells shown.
    // The other solutions the search meets are remembered.
    bool Unique(CellSet hints) {
        std::string cells(grid_.size(), ' ');
        for (std::size_t p = 0; p < grid_.size(); ++p)
            if ((hints >> p) & 1)
                cells[p] = grid_[p];
        const SearchPlan plan = PrepareSearch(size_, grid_, cells, candidates_);
        SearchEvents events;
        events.Pump = [this] {
            stopped_ = stopped_ || (stop_ && stop_());
            return stopped_;
        };
        int met = 0;
        gridFound_ = false;
        events.Solution = [this, &met](const std::string& solution) {
            if (solution == grid_) {
                gridFound_ = true;
                return true;
            }
            others_.push_back(Differences(solution));
            return ++met < kOthersPerSearch;
        };
        RunSearch(plan, duplicates_, events);
        return met == 0 && !stopped_;
    }
    // True when the last search found the grid itself.
    bool GridFound() const { return gridFound_; }

    // True when the hints tell the grid apart from every other solution met so far.
    bool SeparatesKnownOthers(CellSet hints) const {
        for (CellSet differences : others_)
            if ((differences & hints) == 0)
                return false;
        return true;
    }

private:
    CellSet Differences(const std::string& solution) const {
        CellSet differences = 0;
        for (std::size_t p = 0; p < grid_.size(); ++p)
            if (solution[p] != grid_[p])
                differences |= CellSet{1} << p;
        return differences;
    }

    const std::string& grid_;
    const int size_;
    const bool duplicates_;
    const std::function<bool()>& stop_;
    WordList candidates_;
    std::vector<CellSet> others_;
    bool stopped_ = false;
    bool gridFound_ = false;
};

std::vector<int> RandomCellOrder(int cells, std::mt19937& random) {
    std::vector<int> order(static_cast<std::size_t>(cells));
    for (int i = 0; i < cells; ++i)
        order[i] = i;
    for (int i = cells - 1; i > 0; --i)
        std::swap(order[i], order[RandomBelow(random, i + 1)]);
    return order;
}

// The first set of k cells, in the lexicographic order of their places in
// order, that makes the grid unique; nothing when none does or when stopped.
std::optional<CellSet> FirstUniqueSet(HintChooser& chooser, const std::vector<int>& order, int k) {
    const int n = static_cast<int>(order.size());
    std::vector<int> pick(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        pick[i] = i;
    while (true) {
        CellSet hints = 0;
        for (int i : pick)
            hints |= CellSet{1} << order[i];
        if (chooser.SeparatesKnownOthers(hints) && chooser.Unique(hints))
            return hints;
        if (chooser.Stopped())
            return std::nullopt;
        int i = k - 1;
        while (i >= 0 && pick[i] == n - k + i)
            --i;
        if (i < 0)
            return std::nullopt;
        ++pick[i];
        for (int j = i + 1; j < k; ++j)
            pick[j] = pick[j - 1] + 1;
    }
}

// Takes the cells away from the whole grid one at a time, in the given order,
// wherever the grid stays unique without them.
CellSet MinimalSet(HintChooser& chooser, const std::vector<int>& order) {
    CellSet hints = chooser.AllCells();
    for (int cell : order) {
        const CellSet fewer = hints & ~(CellSet{1} << cell);
        if (chooser.SeparatesKnownOthers(fewer) && chooser.Unique(fewer))
            hints = fewer;
        if (chooser.Stopped())
            break;
    }
    return hints;
}

} // namespace

std::optional<std::vector<int>> ChooseUniqueHints(const std::string& grid, int size,
                                                  const WordList& words, bool duplicates,
                                                  std::mt19937& random,
                                                  const std::function<bool()>& stop) {
    if (size < 3 || size > 5 || static_cast<int>(grid.size()) != size * size)
        return std::nullopt;
    HintChooser chooser(grid, size, words, duplicates, stop);
    // With every cell shown only the grid's own words fit their lines, so the
    // grid is unique exactly when it is a solution at all.
    if (!chooser.Unique(chooser.AllCells()) || !chooser.GridFound())
        return std::nullopt;
    const std::vector<int> order = RandomCellOrder(size * size, random);
    std::optional<CellSet> hints;
    for (int k = 0; k <= kTriedHintSetSize && !hints && !chooser.Stopped(); ++k)
        hints = FirstUniqueSet(chooser, order, k);
    if (!hints && !chooser.Stopped())
        hints = MinimalSet(chooser, order);
    if (chooser.Stopped())
        return std::nullopt;
    std::vector<int> cells;
    for (int p = 0; p < size * size; ++p)
        if ((*hints >> p) & 1)
            cells.push_back(p);
    return cells;
}

std::string HintLetters(const std::string& grid, const std::vector<int>& hints) {
    std::string letters(grid.size(), '.');
    for (int p : hints)
        letters[p] = grid[p];
    return letters;
}
