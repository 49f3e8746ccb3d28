#pragma once
// Next step: what a person can do next on the grid as it stands, checked
// against the stored solution first and then taken from the rules of
// reasoning.

#include <string>

#include "grading/reasoning.h"

enum class NextStepKind {
    Solved,         // the grid is full and right: nothing to do
    WrongLetter,    // Cell holds a letter the solution does not have there
    Follows,        // Letter follows for Cell by Step
    NothingFollows, // the rules stall: Letter is the solution's for Cell, to reveal
    NoSolution,     // no stored solution of as many letters as the grid has cells
};

struct NextStep {
    NextStepKind Kind = NextStepKind::Solved;
    int Cell = -1;   // row by row from 0
    char Letter = 0; // Follows, NothingFollows: the letter for Cell
    ReasonStep Step; // Follows: the rule's step that places Letter (among others)
};

// cells: the grid as it stands, Size*Size characters row by row, '.' or ' ' for
// an empty cell; solution: the stored solution of as many letters. The pool is
// taken as the solution's letters of the empty cells. The first wrong letter
// (row by row) comes first; otherwise the first step of the rules gives the
// cell (the first empty cell, row by row, of those it fills); when the rules
// stall, the first empty cell row by row is revealed.
NextStep FindNextStep(const PuzzleGrader& grader, const std::string& cells,
                      const std::string& solution);
// The same with a grader made for the call from the dictionary's words.
NextStep FindNextStep(int size, const std::string& cells, const std::string& solution,
                      const WordList& words, bool duplicates);

// The status bar's text: the step's reason (StepReason), "The letter at row 2,
// column 3 is wrong", "Nothing follows from the rules here: row 1, column 4
// is N", "The grid is solved", "No solution is stored to check the grid
// against".
std::string NextStepText(const NextStep& step, int size);
