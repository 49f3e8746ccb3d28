#pragma once
// "Check letters": which letters on the grid stand in no solution of the case.
// A solution of the case keeps its pre-filled cells, uses exactly its letters
// (the pool rule) and follows the duplicates choice; the stored solution counts
// as one when it follows that choice too, as it does for the solved test.
//
// Instead of listing every solution (a case may have very many), each letter is
// tried on its own: one search for a solution that holds it, ended at the first
// one found. A solution found also clears every other grid letter it holds, and
// a first search with all the grid's letters at once clears them all when the
// player is still on the way to a solution.

#include <functional>
#include <string>
#include <vector>

#include "puzzle/caserec.h"
#include "solver/candidates.h"

struct LetterCheck {
    bool Stopped = false;     // the check was ended early: it tells nothing
    bool HasSolution = false; // the case has a solution
    // One flag per cell, row by row: the cell holds a letter that stands in no
    // solution. All false when the case has no solution or the check stopped.
    std::vector<bool> Wrong;
    int WrongCount() const;
};

// c: the current case; grid: Size*Size characters row by row, a letter A..Z for
// a filled cell, anything else for an empty one; words: the dictionary's plain
// words of the case's length, upper case; duplicates: a word may stand twice.
// stop is asked during the searches; true ends the check (Stopped).
LetterCheck CheckLetters(const TCaserec& c, const std::string& grid, const WordList& words,
                         bool duplicates, const std::function<bool()>& stop);

// The status bar's report of a check: "Check stopped", "This puzzle has no
// solution", "All letters can still lead to a solution", "1 letter is wrong" or
// "N letters are wrong".
std::string LetterCheckMessage(const LetterCheck& check);
