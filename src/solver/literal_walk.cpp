/*
 * Fills the slots in plan order, trying each listed word that agrees with the letters already
 * placed, and compares letters with the pool only once the grid is full. Each level of the
 * recursion fills one slot on its own copy of the grid, so taking a word back needs no undo there.
 * The used words, step count and stop flag are shared by all levels.
 */
#include "solver/literal_walk.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

class LiteralWalk {
public:
    LiteralWalk(const SearchPlan& plan, bool duplicates, const SearchEvents& events)
        : plan_(plan), duplicates_(duplicates), events_(events), size_(plan.Size) {
        for (char letter : plan.Pool)
            ++pool_[static_cast<unsigned char>(letter)];
    }

    SearchResult Run() {
        // The later indexing relies on this shape: size 4 needs 8 slots and 16 cells. Any other
        // plan gives a result without steps.
        if (size_ < 3 || size_ > 5 || static_cast<int>(plan_.Slots.size()) != 2 * size_ ||
            static_cast<int>(plan_.Cells.size()) != size_ * size_)
            return result_;
        TryLevel(0, plan_.Cells);
        return result_;
    }

private:
    // Grids are held row by row, ' ' for a free cell.
    int CellOf(const TSlotrec& slot, int i) const {
        return slot.Kind == 'C' ? i * size_ + slot.Line : slot.Line * size_ + i;
    }

    void TryLevel(int level, const std::string& grid) {
        // Counted before the stop test, so the call that notices a stop is a step too.
        ++result_.Steps;
        if (events_.Pump && events_.Pump())
            result_.Stopped = true;
        if (result_.Stopped)
            return;
        if (level == 2 * size_) {
            if (HoldsExactlyThePool(grid))
                ReportSolution(grid);
            return;
        }
        const TSlotrec& slot = plan_.Slots[level];
        for (const std::string& word : *slot.Words) {
            if (!FitsSlot(grid, slot, word))
                continue;
            std::string copy = grid;
            for (int i = 0; i < size_; ++i)
                copy[CellOf(slot, i)] = word[i];
            Trace(TraceLine(level, "Trying", word, slot.Kind, slot.Line));
            if (!duplicates_)
                usedWords_.push_back(&word);
            TryLevel(level + 1, copy);
            if (!duplicates_)
                usedWords_.pop_back();
            Trace(TraceLine(level, "Removing", word, slot.Kind, slot.Line));
        }
    }

    bool FitsSlot(const std::string& grid, const TSlotrec& slot, const std::string& word) const {
        // Compared by text, not by pointer, so a word listed for two slots is still caught.
        if (!duplicates_ && std::any_of(usedWords_.begin(), usedWords_.end(),
                                        [&](const std::string* used) { return *used == word; }))
            return false;
        for (int i = 0; i < size_; ++i) {
            const char cell = grid[CellOf(slot, i)];
            if (cell != ' ' && cell != word[i])
                return false;
        }
        return true;
    }

    bool HoldsExactlyThePool(const std::string& grid) const {
        // Indexed through unsigned char, since a negative char would fall outside the array.
        std::array<int, 256> counts{};
        for (char letter : grid)
            ++counts[static_cast<unsigned char>(letter)];
        return counts == pool_;
    }

    void Trace(const std::string& line) const {
        if (events_.Trace)
            events_.Trace(line);
    }

    void ReportSolution(const std::string& grid) {
        ++result_.Solutions;
        // Without a handler solutions are just counted; a handler returning false stops the walk.
        if (events_.Solution && !events_.Solution(grid))
            result_.Stopped = true;
    }

    const SearchPlan& plan_;
    const bool duplicates_;
    const SearchEvents& events_;
    const int size_;
    std::array<int, 256> pool_{};
    std::vector<const std::string*> usedWords_; // the words on the current path
    SearchResult result_;
};

} // namespace

SearchResult RunLiteralWalk(const SearchPlan& plan, bool duplicates, const SearchEvents& events) {
    return LiteralWalk(plan, duplicates, events).Run();
}
