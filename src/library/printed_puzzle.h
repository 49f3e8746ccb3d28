#pragma once
// A puzzle as a sheet or a book prints it, and the book's text formats: one
// JSON object a line for other programs, and plain text for a person.

#include <string>
#include <vector>

#include "puzzle/caserec.h"

struct PrintedPuzzle {
    int Number = 0; // its number in a book, from 1; 0 on a sheet of its own
    int Size = 3;
    std::string Grid; // Size*Size characters row by row: a hint letter, or "." for an empty cell
    std::string Pool; // the letters to place, in alphabetical order
    std::string Solution; // Size*Size letters row by row, or empty when unknown
    std::string Level;    // "easy", "medium", "hard", or empty when unknown
    std::string Code;     // the puzzle code
};

// The puzzle of a case: its grid letters, pool and solution, the level given,
// and its code with the duplicates choice (empty when the case cannot be
// carried by a code).
PrintedPuzzle PrintedPuzzleOf(const TCaserec& c, bool duplicates, const std::string& level);

// The case of a generated puzzle: the solution's letters at the hint cells
// (positions from 0, row by row) pre-filled, the others in the pool.
TCaserec CaseWithHints(const std::string& solution, int size, const std::vector<int>& hints);

// {"size":5,"pool":"...","grid":"...","solution":"...","code":"...","level":"..."}
std::string JsonLine(const PrintedPuzzle& puzzle);

// The book as plain text: each puzzle under its number with its level, its
// grid ("." for an empty cell), its letters and its code; then the answers,
// numbered alike.
std::string BookText(const std::vector<PrintedPuzzle>& puzzles);

// The letters with a space between each two: "A A E N".
std::string SpacedLetters(const std::string& letters);
