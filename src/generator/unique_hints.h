#pragma once
// The hints of a puzzle with one answer: the fewest cells of a filled grid
// whose letters, shown as hints, leave that grid the only solution of its
// letters under the duplicates rule. Every set of 0, 1, 2 and then 3 cells is
// tried, in an order drawn from the random generator; when none will do, the
// hints are a minimal set (no hint can be taken away) found by taking cells
// away one at a time from the whole grid.

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "solver/candidates.h"

// Sets of up to this many hints are all tried before a minimal set is taken.
inline constexpr int kTriedHintSetSize = 3;

// grid: size x size letters row by row, a solution under the rule (its rows and
// columns words of the list, no word twice unless duplicates). words: the
// dictionary's words of that length, upper case, in any order. stop is asked
// at every search step. Returns the hint cells (positions from 0, row by row,
// ascending), or nothing when stopped or when grid is no solution.
std::optional<std::vector<int>> ChooseUniqueHints(const std::string& grid, int size,
                                                  const WordList& words, bool duplicates,
                                                  std::mt19937& random,
                                                  const std::function<bool()>& stop = {});

// The grid's letters at the hint cells and "." elsewhere, row by row.
std::string HintLetters(const std::string& grid, const std::vector<int>& hints);
