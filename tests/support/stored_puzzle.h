#pragma once
// A case as the library or a puzzle code gives it, built from its fields.

#include <string>
#include <utility>

#include "library/puzzle_file.h"
#include "puzzle/case.h"

inline StoredPuzzle MakeStoredPuzzle(std::int32_t size, std::string fill, std::string grid,
                                     std::string solution, std::int32_t dictionary,
                                     bool duplicates) {
    StoredPuzzle puzzle;
    puzzle.Case.Size = size;
    puzzle.Case.FillLetters = std::move(fill);
    puzzle.Case.GridLetters = std::move(grid);
    puzzle.Case.Solution = std::move(solution);
    puzzle.Case.Dictionary = dictionary;
    puzzle.Case.PrefilledCount = CountLetters(puzzle.Case.GridLetters);
    puzzle.Case.StartHints = puzzle.Case.PrefilledCount;
    puzzle.Duplicates = duplicates;
    return puzzle;
}
