// Play on the letter grid: painting the cells, the keys, letters between the pool
// and the grid, and the solved test.
#include "play/grid_play_gui.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPainter>
#include <QSpinBox>

#include "app/U_Tessel3.h"
#include "play/grid_play.h"
#include "util/vkeys.h"
#include "widgets/cell_colours_gui.h"
#include "widgets/form_controls_gui.h"
#include "widgets/grid_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

// Setting the column and then the row leaves the cursor on the target cell only after both calls.
void MoveTo(TStringGrid& grid, CellPos at) {
    grid.SetCol(at.Col);
    grid.SetRow(at.Row);
}

// The cells of the case's size, row by row; cells beyond the grid read as "".
std::vector<std::string> CaseCells(const TStringGrid& grid, int size) {
    std::vector<std::string> cells;
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c)
            cells.push_back(grid.Cell(c, r));
    return cells;
}

} // namespace

// Latin-1 gives one byte per character, so the string's size is the number of characters in the
// box, which GridKeyDown's size * size limit is compared with.
std::string PoolText(const TPoolEdit& pool) {
    return pool.text().toLatin1().toStdString();
}

void SetPoolText(TPoolEdit& pool, const std::string& text) {
    pool.setText(QString::fromLatin1(text));
}

void NextCell(TStringGrid& grid) {
    MoveTo(grid, NextCellPos({grid.Col(), grid.Row()}, grid.ColCount(), grid.RowCount()));
}

void PriorCell(TStringGrid& grid) {
    MoveTo(grid, PriorCellPos({grid.Col(), grid.Row()}, grid.ColCount(), grid.RowCount()));
}

void TForm1::GridDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect,
                          const TGridDrawState& State) {
    PaintCellText(canvas, *Grid, ACol, ARow, Rect, State);
    const CellColours colours = CellColoursOf(Grid->palette());
    const QColor fill = State.Focused ? colours.FocusFill : colours.Fill;
    canvas.setPen(colours.Line);
    canvas.setBrush(fill);
    canvas.drawRect(Rect.adjusted(0, 0, -1, -1)); // the outline stays inside Rect
    const QString text = QString::fromLatin1(Grid->Cell(ACol, ARow));
    const QFontMetrics metrics(canvas.font());
    // Centres the letter: with a column 30 pixels wide and a text 10 wide, drawing starts 10
    // pixels from the left edge.
    const int x = Rect.left() + (Grid->DefaultColWidth() - metrics.horizontalAdvance(text)) / 2;
    const bool wrong = MarkedWrong(ACol, ARow);
    canvas.setPen(wrong ? (State.Focused ? colours.FocusWrong : colours.Wrong)
                        : (State.Focused ? colours.FocusText : colours.Text));
    // PaintPencilMarks reads the painter's background to pick a readable ink, so the fill has to
    // be set here before it runs.
    canvas.setBackground(fill);
    canvas.setBackgroundMode(Qt::OpaqueMode);
    // The y passed is the text's baseline; adding the ascent puts the top of the letters 2 pixels
    // below the cell's top.
    canvas.drawText(x, Rect.top() + 2 + metrics.ascent(), text);
    // The marks come after the letter because painting them changes the canvas's font, pen and
    // background mode.
    PaintPencilMarks(canvas, ACol, ARow, Rect);
    PaintStepMarks(canvas, ACol, ARow, Rect);
}

// Key is both input and answer: setting it to 0 consumes the code, and leaving it lets the grid go
// on with it.
void TForm1::GridKeyDown(std::uint16_t& Key) {
    if (IsBusy()) {
        // Delete would empty a cell; a key that gives a character beeps in GridKeyPress.
        if (Key == vk::Delete)
            dialogs.Beep();
        if (!BusyGridKeepsCode(Key))
            Key = 0;
        return;
    }
    const GridKeyAction action = GridKeyActionFor(Key);
    switch (action) {
    case GridKeyAction::ClearCell: {
        const int size = Sizegrp->ItemIndex() + 3;
        // ClearCell works on plain strings, so pool and cell are copied out, changed together and
        // both written back.
        std::string pool = PoolText(*Unused);
        std::string cell = Grid->Cell(Grid->Col(), Grid->Row());
        // On a 3 x 3 grid the limit is 9: with 8 characters in the pool the cell's letter goes
        // back as the ninth, with 9 it is dropped.
        ClearCell(pool, cell, size * size);
        SetPoolText(*Unused, pool);
        Grid->SetCell(Grid->Col(), Grid->Row(), cell);
        ClearMarksOfCell(Grid->Col(), Grid->Row());
        break;
    }
    case GridKeyAction::NextCell:
        NextCell(*Grid);
        break;
    case GridKeyAction::PriorCell:
        PriorCell(*Grid);
        break;
    default:
        break;
    }
    if (!GridKeyKeepsCode(action))
        Key = 0;
}

void TForm1::GridKeyPress(char& Key) {
    if (IsBusy()) {
        // A search or a generation owns the cells.
        dialogs.Beep();
        Key = 0;
        return;
    }
    // A letter taken as a pencil mark has already been consumed there and must not also leave the
    // pool.
    if (TypePencilMark(Key))
        return;
    std::string pool = PoolText(*Unused);
    std::string cell = Grid->Cell(Grid->Col(), Grid->Row());
    if (PlaceFromPool(pool, cell, Key)) {
        Grid->SetCell(Grid->Col(), Grid->Row(), cell);
        if (ManualEntry)
            Prefill->setValue(Prefill->value() + 1);
        // The pool box is written before the calls below, since ruling out marks and the solved
        // test both read the pool from it.
        SetPoolText(*Unused, pool);
        RuleOutMarksAfterPlacing(Grid->Col(), Grid->Row());
        StartPlayTime();
        AnnounceIfSolved();
        // The cursor moves last, because the marks step above takes the cursor's cell as the one
        // just filled.
        NextCell(*Grid);
    } else {
        dialogs.Beep();
    }
    if (!ManualEntry)
        Key = 0;
}

bool TForm1::GridIsSolved() const {
    // The cheap tests come first, so the dictionary is consulted only once the pool is empty.
    return !ManualEntry && PoolText(*Unused).empty() &&
           GridSolved(CurCase, CaseCells(*Grid, CurCase.Size), MainDic, Duplicates->isChecked());
}

void TForm1::AnnounceIfSolved() {
    const bool solved = GridIsSolved();
    FollowGridWithPlayTime(solved);
    // Timer.Solve is true for the first solve only, so solving again after an undo neither records
    // nor announces it twice.
    if (solved && Timer.Solve(PlayClock())) {
        ShowPlayTime();
        RecordSolve();
        dialogs.ShowMessage(SolvedMessage);
    }
}
