#pragma once
// The built-in case, the checks a case must pass before it is shown, and the
// hint mechanism that turns a solution into a puzzle.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/caserec.h"

inline constexpr const char* CaseDefinitionError =
    "Error in puzzle definition Size must be 3, 4, or 5 and GridLetters + FillLetters must be "
    "Size*Size";
inline constexpr const char* NoSolutionForHints = "Cannot pre-fill, solution not yet calculated";

// The start-up case: TUB ERA ANY by rows, with the B of the top-right cell pre-filled.
TCaserec DefaultCase();
// The order in which the default case's cells are hidden (positions from 1).
std::vector<std::int32_t> DefaultHintOrder();

// The number of characters A..Z in s.
std::int32_t CountLetters(std::string_view s);

// What ShowCase does to a case before it checks it: the pool upper case and
// sorted, the grid letters upper case.
void NormaliseCase(TCaserec& c);
// Size is 3..5 and the pool plus the pre-filled letters make Size*Size letters.
bool CaseIsValid(const TCaserec& c);

// True when order holds each of the positions 1..size*size exactly once.
bool IsHintOrderFor(const std::vector<std::int32_t>& order, std::int32_t size);
// A fresh random order for c: its pre-filled positions last (the first of them in
// the last element), the others before them in random order.
std::vector<std::int32_t> ReshuffledHintOrder(const TCaserec& c);

// True when c holds a solution of Size*Size letters.
bool HasFullSolution(const TCaserec& c);

// True when the 2 x size words of the grid (row by row) all differ: no word
// stands twice, in two rows, two columns, or a row and a column.
bool GridWordsDiffer(const std::string& grid, int size);

// Rewrites c's pool and grid letters from its solution so that the cells of the
// last hintCount entries of hintOrder are shown and all others go to the pool.
// reshuffle, or an order that does not fit the case's size or does not hold the
// case's pre-filled cells last, builds a fresh order first (which keeps them). Returns false,
// changing nothing, when c has no solution of Size*Size letters.
bool MakeHints(TCaserec& c, std::vector<std::int32_t>& hintOrder, std::int32_t hintCount,
               bool reshuffle);
