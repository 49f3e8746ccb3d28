/*
 * Builds a puzzle of a requested level by drawing a grid, choosing hints that leave it one answer,
 * grading them and moving on to another grid when the level is missed. The hint cells travel as
 * one flag per cell while they are graded and changed, and become a list of cell indexes only in
 * the result. The same random source and stop callback serve both the grid generation and the hint
 * choice. The overload that takes word lists only builds the tables, then hands over to the other.
 */
#include "generator/level_puzzles.h"

#include <algorithm>

#include "dictionary/familiar_words.h"
#include "generator/unique_hints.h"
#include "grading/reasoning.h"
#include "util/random.h"

namespace {

// The level of the grid with these hint cells, as the rules find it, for hint
// sets known to leave the grid one answer when the rules stall.
class HintSetGrader {
public:
    // Keeps a reference to grid, so the string must outlive the grader.
    HintSetGrader(const std::string& grid, const WordList& words, bool duplicates, int size)
        : grid_(grid), grader_(size, words, duplicates, grid) {}

    // Splits the grid into shown letters and a pool of the rest: a 3 x 3 grid with 2 hints gives
    // cells with 2 letters and 7 dots, and a pool of 7 letters.
    PuzzleLevel LevelOf(const std::vector<bool>& hints) const {
        std::string pool, cells(grid_.size(), '.');
        for (std::size_t p = 0; p < grid_.size(); ++p) {
            if (hints[p])
                cells[p] = grid_[p];
            else
                pool += grid_[p];
        }
        return LevelOfOneAnswer(grader_.Reason(pool, cells, false));
    }

private:
    const std::string& grid_;
    PuzzleGrader grader_;
};

std::vector<int> Shuffled(std::vector<int> cells, std::mt19937& random) {
    // The cast to int lets an empty list start at -1 and skip the loop; the bound i + 1 lets a
    // cell stay in its place.
    for (int i = static_cast<int>(cells.size()) - 1; i > 0; --i)
        std::swap(cells[i], cells[RandomBelow(random, i + 1)]);
    return cells;
}

std::vector<int> CellsWhere(const std::vector<bool>& hints, bool hint) {
    std::vector<int> cells;
    for (std::size_t p = 0; p < hints.size(); ++p)
        if (hints[p] == hint)
            cells.push_back(static_cast<int>(p));
    return cells;
}

// Adds hints of the solution, in random order, until the puzzle is no harder
// than level; then takes away, in random order, every hint that can go while
// it stays so. Whatever the rules fill is the grid's one answer, so the
// puzzle keeps it throughout. Returns the level it comes to.
PuzzleLevel FitHints(const HintSetGrader& grader, std::vector<bool>& hints, PuzzleLevel level,
                     std::mt19937& random) {
    PuzzleLevel reached = grader.LevelOf(hints);
    for (int cell : Shuffled(CellsWhere(hints, false), random)) {
        if (reached <= level)
            break;
        hints[cell] = true;
        reached = grader.LevelOf(hints);
    }
    // The list is taken anew, so the starting hints are tried as well as the added ones. Level
    // must be below Hard here: the level test alone guards the one answer.
    for (int cell : Shuffled(CellsWhere(hints, true), random)) {
        hints[cell] = false;
        const PuzzleLevel without = grader.LevelOf(hints);
        if (without <= level)
            reached = without;
        else
            hints[cell] = true;
    }
    return reached;
}

} // namespace

std::optional<LevelPuzzle> MakeLevelPuzzle(const GeneratorTables& gridTables, const WordList& words,
                                           PuzzleLevel level, bool duplicates, std::mt19937& random,
                                           const std::function<bool()>& stop) {
    if (!gridTables.MakesGrids())
        return std::nullopt;
    const int size = gridTables.Size();
    GenerateEvents events;
    events.Pump = [&stop] { return stop && stop(); };
    events.Draw = [&random](int n) { return RandomBelow(random, n); };
    // Ends the generation after at most 16 attempts; a grid found on the 16th is still returned.
    events.KeepLooking = [](int) { return false; };
    events.DistinctWords = !duplicates;
    for (int tries = 0; tries < kLevelGridTries; ++tries) {
        const std::optional<std::string> grid = GenerateGrid(gridTables, events);
        if (!grid)
            return std::nullopt;
        const std::optional<std::vector<int>> fewest =
            ChooseUniqueHints(*grid, size, words, duplicates, random, stop);
        if (!fewest)
            return std::nullopt;
        std::vector<bool> hints(grid->size(), false);
        for (int cell : *fewest)
            hints[static_cast<std::size_t>(cell)] = true;
        const HintSetGrader grader(*grid, words, duplicates, size);
        // Hard skips the fitting, since a bound of Hard would no longer prove that a removal keeps
        // one answer.
        const PuzzleLevel reached = level == PuzzleLevel::Hard
                                        ? grader.LevelOf(hints)
                                        : FitHints(grader, hints, level, random);
        if (reached == level)
            return LevelPuzzle{*grid, CellsWhere(hints, true), level};
        // Grading does not ask stop, so it is asked here before the next grid.
        if (stop && stop())
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<LevelPuzzle> MakeLevelPuzzle(int size, const std::vector<std::string>& sortedWords,
                                           const std::vector<std::string>* familiarWords,
                                           PuzzleLevel level, bool duplicates, std::mt19937& random,
                                           const std::function<bool()>& stop) {
    const GeneratorTables tables(
        familiarWords ? FamiliarOnly(sortedWords, *familiarWords) : sortedWords, size);
    if (!tables.MakesGrids())
        return std::nullopt;
    return MakeLevelPuzzle(tables, sortedWords, level, duplicates, random, stop);
}
