#pragma once
// Cursor steps on the letter grid, and the pool box's letters.

#include <string>

class TPoolEdit;
class TStringGrid;

// Moves the grid's cursor one cell forward in reading order; from the bottom-right
// cell to the top-left.
void NextCell(TStringGrid& grid);
// Moves the grid's cursor one cell back in reading order; from the top-left cell to
// the bottom-right.
void PriorCell(TStringGrid& grid);

// The pool box's text as 8-bit characters, and back.
std::string PoolText(const TPoolEdit& pool);
void SetPoolText(TPoolEdit& pool, const std::string& text);
