#pragma once
// Helpers for the letter grid.

#include <QRect>

class QPainter;
class TStringGrid;
struct TGridDrawState;

// Sizes the grid so that all its columns and rows are fully visible, with no
// spare space: the cells' sizes plus the pixels of the grid lines.
void FitGridToCells(TStringGrid& grid);

// A plain painting of one cell, for the current (selected) cell only: the grid's
// font, the rectangle filled with the grid's background, the cell's text 2 pixels
// right of and below its top-left corner, clipped to the rectangle. Returns false,
// painting nothing, for a cell that is not selected.
bool PaintCellText(QPainter& canvas, const TStringGrid& grid, int col, int row, const QRect& rect,
                   const TGridDrawState& state);
