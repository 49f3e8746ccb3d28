#pragma once
// The drawing of a printed puzzle with QPainter: one puzzle (its number, the
// grid with its hint letters, the pool's letters below it, its level and code
// in small type) and its answer, a player's sheet of one puzzle, and the pages
// of a book of many. The window's print and export and the book all draw
// through these functions, so that a puzzle looks the same wherever it is
// printed. Text is drawn as text: in a PDF it can be searched and copied.

#include <QRectF>
#include <functional>
#include <string>
#include <vector>

#include "library/printed_puzzle.h"

class QPainter;

// Draws the puzzle inside area: the number (when it has one) above the grid,
// the grid with its hint letters, the pool's letters below, spaced, and the
// level and the code in small type at the bottom.
void DrawPuzzle(QPainter& painter, const QRectF& area, const PrintedPuzzle& puzzle);

// Draws the answer inside area: the number (when it has one) and the grid
// filled with the solution.
void DrawAnswer(QPainter& painter, const QRectF& area, const PrintedPuzzle& puzzle);

// Moves the painter on to a fresh page of the same size.
using NextPage = std::function<void()>;

// A player's sheet on page (the area of one page in the painter's coordinates):
// the puzzle, and its answer on a second page when withAnswer and the puzzle
// has a solution.
void DrawSheet(QPainter& painter, const QRectF& page, const PrintedPuzzle& puzzle, bool withAnswer,
               const NextPage& nextPage);

// How a book places its puzzles and answers: columns x rows to a page.
struct BookLayout {
    int PuzzleColumns, PuzzleRows;
    int AnswerColumns, AnswerRows;
};
// Four 5x5, six 4x4 or nine 3x3 puzzles to a page; the smaller answers go
// denser.
BookLayout BookLayoutFor(int size);

// A book on pages of the size of page: the puzzles, numbered, in their order,
// then the answers, numbered alike, on the last pages; every page numbered at
// its foot. The puzzles are all of one size.
void DrawBook(QPainter& painter, const QRectF& page, const std::vector<PrintedPuzzle>& puzzles,
              const NextPage& nextPage);
