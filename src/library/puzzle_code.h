#pragma once
// A puzzle code: one line of plain ASCII text that carries a case from one
// player to another through a mail or a chat. It holds the size, the letters to
// place, the pre-filled cells, the dictionary choice, the duplicates choice and
// the stored solution when there is one, scrambled so that it cannot be read at
// a glance (a spoiler guard, not a secret).
//
//   tessel2-SDF-GRID-POOL[-SOLUTION]-CC
//
// SDF: the size digit, the dictionary digit (0 medium, 1 large) and a flags
// digit (1: duplicates allowed, 2: a solution follows). GRID: the cells row by
// row, a letter for a pre-filled cell and a count for a run of empty cells
// ("..B......" is "2B6"). POOL: the letters to place. SOLUTION: the solution's
// letters, each shifted by an amount drawn from the other parts and its
// position. CC: two check characters over everything after the tag, so that
// any one changed character and any two swapped characters are caught. Codes
// of version 1 ("tessel1-", one check character) are still read.
//
// The code uses only letters, digits and "-"; reading it ignores white space
// (a mail may break the line) and the case of its letters. The case's name is
// not part of the code.

#include <optional>
#include <string>
#include <string_view>

#include "library/puzzle_file.h"

// The tag of the codes this program writes.
inline constexpr std::string_view PuzzleCodeTag = "tessel2-";

// Why a puzzle cannot be written as a code (a size other than one digit, a
// dictionary other than 0 or 1, letters to place or solution letters other than
// A to Z, grid cells other than A to Z and "."), or nothing when it can.
std::optional<std::string> CodeCannotCarry(const StoredPuzzle& puzzle);

// The code of a puzzle that CodeCannotCarry accepts. The code holds the case's
// fields as they are; whether they make a case that may be loaded is for the
// reader to check, as for a library section.
std::string EncodePuzzleCode(const StoredPuzzle& puzzle);

struct DecodedPuzzleCode {
    // The puzzle, with an empty Name and PrefilledCount and StartHints counted
    // from its grid letters as loading counts them; nothing for a refused code.
    std::optional<StoredPuzzle> Puzzle;
    // Why the code was refused: one sentence for the user.
    std::string Error;
};

// Reads a code. A damaged code is refused with the first of: a wrong tag or
// version, a character other than letters, digits and "-", a wrong length (a
// part missing or too long), check characters that do not match, a part
// holding characters out of its range.
DecodedPuzzleCode DecodePuzzleCode(std::string_view code);

// The two check characters that follow the text after the tag and a "-", upper case.
std::string PuzzleCodeCheck(std::string_view body);

// True when text, white space aside, begins with the tag's word ("tessel", any
// case), so that it is meant as a puzzle code, sound or damaged.
bool LooksLikePuzzleCode(std::string_view text);
