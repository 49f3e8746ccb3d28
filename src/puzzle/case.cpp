#include "puzzle/case.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>

#include "util/letters.h"

namespace {

bool IsLetter(char ch) {
    return ch >= 'A' && ch <= 'Z';
}

// True when c's pre-filled cells are the cells of the last entries of order, so
// that the case's own hint count shows them. A case entered by hand that got its
// solution from a search has its hints wherever the person put them.
bool HintsComeLast(const std::vector<std::int32_t>& order, const TCaserec& c) {
    const std::size_t cells = order.size();
    const std::string_view grid = std::string_view(c.GridLetters).substr(0, cells);
    const auto hints = static_cast<std::size_t>(CountLetters(grid));
    // The grid text was cut to at most cells characters, so hints can't exceed cells and the
    // unsigned subtraction can't wrap.
    for (std::size_t i = cells - hints; i < cells; ++i) {
        const auto at = static_cast<std::size_t>(order[i] - 1);
        if (at >= grid.size() || !IsLetter(grid[at]))
            return false;
    }
    return true;
}

} // namespace

TCaserec DefaultCase() {
    TCaserec c;
    c.Name = "Default";
    c.Size = 3;
    c.FillLetters = "AAENRTUY";
    c.GridLetters = "..B......";
    c.PrefilledCount = 0;
    c.Solution = "TUBERAANY";
    c.Dictionary = 0;
    c.StartHints = 1;
    return c;
}

std::vector<std::int32_t> DefaultHintOrder() {
    return {9, 4, 7, 8, 1, 5, 6, 2, 3};
}

std::int32_t CountLetters(std::string_view s) {
    return static_cast<std::int32_t>(std::count_if(s.begin(), s.end(), IsLetter));
}

void NormaliseCase(TCaserec& c) {
    c.FillLetters = UpperLetters(std::move(c.FillLetters));
    SortLetters(c.FillLetters);
    c.GridLetters = UpperLetters(std::move(c.GridLetters));
}

bool CaseIsValid(const TCaserec& c) {
    if (c.Size < 3 || c.Size > 5)
        return false;
    // Dots in the grid letters don't count: the default case has 8 pool letters and one B, which
    // makes 9. Lower-case grid letters would be missed, so NormaliseCase has to run first.
    return static_cast<std::int64_t>(c.FillLetters.size()) + CountLetters(c.GridLetters) ==
           c.Size * c.Size;
}

bool IsHintOrderFor(const std::vector<std::int32_t>& order, std::int32_t size) {
    const std::size_t cells = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
    if (size < 1 || order.size() != cells)
        return false;
    // One element more than there are cells, because positions start at 1 and index 0 stays
    // unused.
    std::vector<bool> seen(cells + 1, false);
    for (std::int32_t p : order) {
        if (p < 1 || static_cast<std::size_t>(p) > cells || seen[p])
            return false;
        seen[p] = true;
    }
    return true;
}

std::vector<std::int32_t> ReshuffledHintOrder(const TCaserec& c) {
    const std::int32_t cells = c.Size * c.Size;
    std::vector<std::int32_t> order(cells);
    std::iota(order.begin(), order.end(), 1);
    Shuffle(order);
    // Only positions of real cells can move; a longer grid-letter string has no
    // cells behind Size*Size.
    std::int32_t moved = 0;
    const auto limit = std::min<std::size_t>(c.GridLetters.size(), cells);
    for (std::size_t i = 0; i < limit; ++i) {
        if (!IsLetter(c.GridLetters[i]))
            continue;
        const auto p = static_cast<std::int32_t>(i + 1);
        const auto j = std::find(order.begin(), order.end(), p) - order.begin();
        // Pre-filled positions fill the order from its end: with "..B......" position 3 goes to
        // index 8, and a second letter would go to index 7. Positions moved earlier lie behind the
        // target, so later swaps leave them alone.
        std::swap(order[j], order[cells - 1 - moved]);
        ++moved;
    }
    return order;
}

bool HasFullSolution(const TCaserec& c) {
    const std::int64_t cells = std::int64_t{c.Size} * c.Size;
    // Without the lower bound, size 0 with an empty solution would pass as 0 == 0.
    return c.Size >= 1 && static_cast<std::int64_t>(c.Solution.size()) == cells;
}

bool MakeHints(TCaserec& c, std::vector<std::int32_t>& hintOrder, std::int32_t hintCount,
               bool reshuffle) {
    if (!HasFullSolution(c))
        return false;
    // Has to run before the letters are rewritten below, since both the test and the fresh order
    // read the old pre-filled cells from GridLetters.
    if (reshuffle || !IsHintOrderFor(hintOrder, c.Size) || !HintsComeLast(hintOrder, c))
        hintOrder = ReshuffledHintOrder(c);
    c.FillLetters.clear();
    c.GridLetters = c.Solution;
    // A negative count hides every cell, and one above the cell count hides none. For "TUBERAANY"
    // with the default order and 1 hint, 8 cells are hidden and position 3 stays, leaving
    // "..B......" and the pool "AAENRTUY".
    const std::int32_t hidden = c.Size * c.Size - std::max(hintCount, 0);
    for (std::int32_t i = 0; i < hidden; ++i) {
        const std::size_t at = static_cast<std::size_t>(hintOrder[i] - 1);
        c.FillLetters += c.GridLetters[at];
        c.GridLetters[at] = '.';
    }
    SortLetters(c.FillLetters);
    return true;
}

bool GridWordsDiffer(const std::string& grid, int size) {
    if (size < 1 || grid.size() != static_cast<std::size_t>(size) * static_cast<std::size_t>(size))
        return false;
    std::set<std::string> words;
    for (int i = 0; i < size; ++i) {
        std::string column;
        for (int r = 0; r < size; ++r)
            column += grid[r * size + i];
        words.insert(grid.substr(i * size, size));
        words.insert(column);
    }
    return static_cast<int>(words.size()) == 2 * size;
}
