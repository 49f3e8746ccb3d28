#pragma once
// Pencil marks: the letters a player notes in empty cells as the ones that
// may go there. A plain value kept with the rest of the state of play (and so
// with its undo history): one set of letters per cell.

#include <string>
#include <vector>

#include "solver/candidates.h"

struct PencilMarks {
    // Per cell, row by row: the marked letters, A..Z in alphabetical order.
    std::vector<std::string> Cells;

    bool operator==(const PencilMarks&) const = default;
};

// No marks on a grid of size x size cells.
PencilMarks NoPencilMarks(int size);

// The letters marked in a cell; "" for a cell beyond the grid.
const std::string& MarksIn(const PencilMarks& marks, int cell);
bool HasPencilMarks(const PencilMarks& marks);

// Marks a letter (a..z taken as A..Z) in a cell, or takes its mark away when
// the cell has it. False, changing nothing, for a character that is no letter
// or a cell beyond the grid.
bool TogglePencilMark(PencilMarks& marks, int cell, char letter);
void ClearPencilMarks(PencilMarks& marks, int cell);

// After a letter was placed in cell placed: that cell loses its marks, and each
// other empty cell of its row and of its column keeps only the letters that a
// word of the line can still have there. Such a word agrees with the letters
// of the line and takes the letters of the line's empty cells from the pool.
// cells: the grid's texts row by row, size x size of them (a cell without a
// letter A..Z is empty); pool: the letters not placed; words: the dictionary's
// words of the grid's length, upper case.
void RuleOutPencilMarks(PencilMarks& marks, const std::vector<std::string>& cells, int size,
                        const std::string& pool, int placed, const WordList& words);
