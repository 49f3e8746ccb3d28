#pragma once
// The transpose symmetry of a search with no pre-filled cells whose rows and
// columns all take one word list: the transpose of every solution is then a
// solution too, with the words of each row in the column of the same line.
// Only solutions whose first slot's word comes no later in the list than the
// word of the slot mirroring it need a walk; the others are the transposes of
// those where it comes strictly earlier.

#include <array>
#include <optional>

#include "solver/fast_walk.h"

class TransposeMirror {
public:
    // The mirror of the tables' slots, when the search has this symmetry.
    static std::optional<TransposeMirror> Of(const SlotTables& tables, const SearchPlan& plan) {
        for (char cell : plan.Cells)
            if (cell != ' ')
                return std::nullopt;
        TransposeMirror mirror;
        mirror.size_ = tables.Size();
        for (int t = 0; t < tables.SlotCount(); ++t) {
            const SlotTable& slot = tables.Slot(t);
            if (slot.firstWord != tables.Slot(0).firstWord) // not sharing the first's list
                return std::nullopt;
            // A row's mirror is the column crossing it at its own line, and so on.
            mirror.slotOf_[t] = slot.cross[slot.line];
        }
        return mirror;
    }

    // The slot whose word may come no earlier than the first slot's.
    int FirstMirror() const { return slotOf_[0]; }

    // True when the solution's transpose is another solution, one the walk
    // leaves out.
    bool HasLeftOutTranspose(const FoundSolution& solution) const {
        return solution.words[0] < solution.words[FirstMirror()];
    }

    FoundSolution Transposed(const FoundSolution& solution) const {
        FoundSolution transposed;
        for (int t = 0; t < 2 * size_; ++t)
            transposed.words[t] = solution.words[slotOf_[t]];
        transposed.grid = solution.grid;
        for (int row = 0; row < size_; ++row)
            for (int column = 0; column < size_; ++column)
                transposed.grid[row * size_ + column] = solution.grid[column * size_ + row];
        return transposed;
    }

private:
    int size_ = 0;
    std::array<int, kMaxSlots> slotOf_{};
};
