#pragma once
// The colours of the letter grid, taken from the palette so that the grid
// follows the desktop's colours, light or dark, and every letter and mark
// stands out from the cell it is on. On a light palette they are the window's
// design colours: a sky-blue current cell, grey cell lines, red wrong letters,
// a green frame round the next step's cell.

#include <QColor>

class QPalette;

struct CellColours {
    QColor Fill;       // a cell
    QColor Text;       // a letter
    QColor FocusFill;  // the current cell while the grid has the focus
    QColor FocusText;  // its letter
    QColor Line;       // the lines between the cells and round each cell
    QColor Wrong;      // a wrong letter (Check letters); it is also underlined
    QColor FocusWrong; // a wrong letter in the current cell
    QColor StepFrame;  // the frame round the cell of the last next step
};

CellColours CellColoursOf(const QPalette& palette);

// preferred, or the nearest colour to it with at least minimum contrast on background.
QColor ReadableOn(const QColor& preferred, const QColor& background, double minimum);
