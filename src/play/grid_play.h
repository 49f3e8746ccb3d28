#pragma once
// The rules of play on the letter grid, apart from any window: cursor steps in
// reading order, what each key does, moving letters between the pool and a cell,
// and the solved test.

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/caserec.h"

class TDic;

// A cell of the grid: column and row, both from 0.
struct CellPos {
    int Col = 0;
    int Row = 0;
    bool operator==(const CellPos&) const = default;
};

// One cell forward in reading order; from the bottom-right cell to the top-left.
CellPos NextCellPos(CellPos at, int colCount, int rowCount);
// One cell back in reading order; from the top-left cell to the bottom-right.
CellPos PriorCellPos(CellPos at, int colCount, int rowCount);

enum class GridKeyAction {
    ClearCell, // empty the current cell; the code stays for the grid
    NextCell,  // one cell forward; the code is consumed
    PriorCell, // one cell back; the code is consumed
    Letter,    // nothing now; the character follows; the code stays
    UpDown,    // nothing now; the grid moves the cursor; the code stays
    Consume,   // nothing; the code is consumed
};

// What a key-down does during play. The keypad's digits and operators and the
// function keys F1..F11 (codes 97..122) clear the cell as Space does.
GridKeyAction GridKeyActionFor(std::uint16_t key);
// Whether the grid still gets the code after that action.
bool GridKeyKeepsCode(GridKeyAction action);
// While a search or a generation owns the cells the grid takes no typing: the
// arrow keys alone still move the cursor (without wrapping), every other code is
// consumed.
bool BusyGridKeepsCode(std::uint16_t key);

// A cell counts as filled when its text begins with a letter A..Z.
bool CellHasLetter(const std::string& text);

// Empties a cell. Its text goes back into the pool (which is sorted again) when it
// holds a letter and the pool has fewer than fullCount characters.
void ClearCell(std::string& pool, std::string& cell, int fullCount);

// Places the typed character (upper-cased) from the pool into the cell: one
// occurrence leaves the pool, and the letter the cell held goes back (the pool is
// sorted again). Returns false, changing nothing, when the pool lacks it.
bool PlaceFromPool(std::string& pool, std::string& cell, char typed);

// Whether the filled grid solves the case: it equals the stored solution, or every
// row and every column is a plain word of dic of the case's length; unless
// duplicates allows a word twice, its 2 x Size words must also all differ.
// cells holds the grid's texts row by row, Size x Size of them.
bool GridSolved(const TCaserec& c, const std::vector<std::string>& cells, TDic& dic,
                bool duplicates);

// The message shown for a solved grid.
extern const char* const SolvedMessage;
