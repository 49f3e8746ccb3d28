#pragma once
// Puzzles with one answer of a chosen level. A grid is generated and given its
// fewest hints. For Easy and Medium, hints from the solution are then added
// one at a time until the puzzle is of the level, and taken away again
// wherever one can go without the puzzle leaving its level or its one answer;
// a grid that comes out easier than the level is passed over for another.
// Hard keeps the fewest hints and draws another grid while they grade Easy or
// Medium.

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "generator/grid_filler.h"
#include "grading/level.h"
#include "solver/candidates.h"

// Grids tried for one puzzle before giving up.
inline constexpr int kLevelGridTries = 200;

struct LevelPuzzle {
    std::string Solution;   // Size*Size letters row by row
    std::vector<int> Hints; // the hint cells, row by row from 0, ascending
    PuzzleLevel Level = PuzzleLevel::Hard;
};

// gridTables: made from the words the grid's rows and columns are taken from
// (all of the dictionary's, or only its familiar ones). words: the
// dictionary's words of that length, upper case, any order: every one counts
// for the answers and the rules. stop is asked at every step. Nothing when
// stopped, or when no puzzle of the level came out of kLevelGridTries grids.
std::optional<LevelPuzzle> MakeLevelPuzzle(const GeneratorTables& gridTables, const WordList& words,
                                           PuzzleLevel level, bool duplicates, std::mt19937& random,
                                           const std::function<bool()>& stop = {});

// The same from sortedWords (SortedWordList of the dictionary's words of length
// size); when familiarWords is given (sorted too), the grid's words are only
// those of sortedWords it holds.
std::optional<LevelPuzzle> MakeLevelPuzzle(int size, const std::vector<std::string>& sortedWords,
                                           const std::vector<std::string>* familiarWords,
                                           PuzzleLevel level, bool duplicates, std::mt19937& random,
                                           const std::function<bool()>& stop = {});
