#pragma once
// The letter grid: a square of cells with one text each, a current cell, cells
// painted by the owner, and a two-step key model per keystroke:
//   1. OnKeyDown gets the keystroke's Windows virtual-key code by reference; it may
//      consume it (set 0) or replace it.
//   2. If the keystroke produces a character (letters, digits, punctuation, Space,
//      Enter 13, Backspace 8, Escape 27, Ctrl+letter its control character; not
//      arrows, Delete or function keys; see KeyCharacter),
//      OnKeyPress gets that 8-bit character by reference, also when step 1 consumed
//      the code; setting it to 0 consumes it.
// What the callbacks leave goes to the grid's own handling: the arrow keys move the
// cursor one cell without wrapping, and characters are typed into the current cell
// (the first printable one replaces its text, further ones are appended until the
// cursor leaves the cell, the grid loses the focus or the text is set anew; Backspace erases the
// text; Space, Enter and Escape change nothing). A character whose OnKeyPress moved the cursor has
// been dealt with and is not typed. Tab is not taken: it moves the focus on.
//
// Cell texts are std::string holding 8-bit (Latin-1) characters, as the key model
// delivers them. Cells are addressed (column, row), both from 0. Cells are 40 x 40
// pixels with 1-pixel grid lines to their right and below; the grid has no fixed
// rows or columns, no scroll bars and no border.

#include <QColor>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QKeyEvent;
class QPainter;

struct TGridDrawState {
    bool Selected = false; // the cell is the current cell (the grid's one-cell selection)
    bool Focused = false;  // the cell is the current cell and the grid has the focus
    bool Fixed = false;    // a fixed (heading) cell; this grid has none
};

// The Windows virtual-key code of a Qt key, or 0 for a key that has none here.
// keypad: the key comes from the numeric keypad.
std::uint16_t VirtualKeyCode(int qtKey, bool keypad);
// The 8-bit character a key event produces, if any, as a Windows keyboard gives
// it: Backspace 8, Enter 13, Escape 27, Space, and printable Latin-1 text; with
// Ctrl, a letter gives its control character (Ctrl+A 1 .. Ctrl+Z 26, Ctrl+[ \ ]
// 27 .. 29), Backspace 127 and Enter 10, other keys nothing. Nothing for Tab,
// Delete, arrows and function keys.
std::optional<char> KeyCharacter(const QKeyEvent& event);

class TStringGrid : public QWidget {
public:
    using DrawCellHandler = std::function<void(QPainter& canvas, int col, int row,
                                               const QRect& rect, const TGridDrawState& state)>;
    using KeyDownHandler = std::function<void(std::uint16_t& key)>;
    using KeyPressHandler = std::function<void(char& key)>;
    // Gets the whole handling of one keystroke (the callbacks and the grid's own
    // handling) as a function to call, so that the owner sees the grid before and
    // after the keystroke.
    using KeystrokeHandler = std::function<void(const std::function<void()>& handle)>;

    explicit TStringGrid(QWidget* parent = nullptr);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    // Counts are kept in 3..5; the cells keep their texts where they still exist,
    // new cells are empty, and the current cell stays inside the grid.
    void SetColCount(int count);
    void SetRowCount(int count);

    // The current cell.
    int Col() const { return col_; }
    int Row() const { return row_; }
    // Out-of-range values are ignored.
    void SetCol(int col);
    void SetRow(int row);

    // The text of a cell; "" outside the grid (and writes there are ignored).
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);
    // Every cell holds one space: the grid shows no letter.
    void ClearCells();

    int DefaultColWidth() const { return 40; }
    int DefaultRowHeight() const { return 40; }
    int GridLineWidth() const { return 1; }
    int FixedCols() const { return 0; }
    int FixedRows() const { return 0; }
    // Columns and rows that fit completely (cell and its grid line) into the widget.
    int VisibleColCount() const;
    int VisibleRowCount() const;
    // The grid's background colour (the window colour).
    QColor Color() const;
    // A cell's rectangle in widget pixels, without its grid lines.
    QRect CellRect(int col, int row) const;

    DrawCellHandler OnDrawCell;
    KeyDownHandler OnKeyDown;
    KeyPressHandler OnKeyPress;
    KeystrokeHandler OnKeystroke;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PaintGridLines(QPainter& painter) const;
    void Resize(int cols, int rows);
    void MoveTo(int col, int row);
    void HandleKeystroke(const QKeyEvent& event, std::uint16_t code);
    void OwnKeyDown(std::uint16_t key);
    void OwnCharacter(char ch);
    std::string& CurrentText();

    int colCount_ = 3;
    int rowCount_ = 3;
    int col_ = 0;
    int row_ = 0;
    // Texts row by row: cell (c, r) at r * colCount_ + c.
    std::vector<std::string> cells_;
    // Typing has started in the current cell: further characters are appended.
    bool editing_ = false;
};
