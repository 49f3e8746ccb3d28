// Game menu "Next step": the next letter a person can place, with its reason
// in the status bar; and the shapes that mark a step's cell on the grid.

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>

#include "app/U_Tessel3.h"
#include "grading/next_step.h"
#include "play/grid_play.h"
#include "play/grid_play_gui.h"
#include "play/manual_entry.h"
#include "widgets/cell_colours_gui.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

// The grid row by row: a cell's letter, or '.' for a cell without one.
std::string CellsForNextStep(const std::vector<std::string>& texts) {
    std::string cells;
    for (const std::string& text : texts)
        cells += CellHasLetter(text) ? text.front() : '.';
    return cells;
}

} // namespace

void TForm1::AddNextStepCommand() {
    AddMenuCommand(GameMenu, QStringLiteral("Next step"), QKeySequence(Qt::CTRL | Qt::Key_H),
                   [this] { NextStepClick(); });
}

// Why there can be no next step now, or "" when there can.
std::string TForm1::NoNextStepReason() const {
    if (ManualEntry)
        return SetEnteredCaseFirstMessage;
    const int size = CurCase.Size;
    if (CurCase.Solution.size() != static_cast<std::size_t>(size * size) ||
        Grid->ColCount() != size)
        return "Next step needs the solution: run the search first";
    return "";
}

void TForm1::NextStepClick() {
    if (const std::string reason = NoNextStepReason(); !reason.empty()) {
        statusBar()->showMessage(QString::fromStdString(reason));
        return;
    }
    NoteHelpTaken();
    const int size = CurCase.Size;
    const PlayState before = CurrentPlayState();
    const NextStep step = FindNextStep(size, CellsForNextStep(before.Cells), CurCase.Solution,
                                       WordsOfLength(size), Duplicates->isChecked());
    const bool places =
        step.Kind == NextStepKind::Follows || step.Kind == NextStepKind::NothingFollows;
    if (places && !PlaceStepLetter(step.Cell, step.Letter, before)) {
        dialogs.Beep(); // the pool has lost the letter (a case entered by hand)
        return;
    }
    if (step.Kind == NextStepKind::WrongLetter) {
        ClearCheckResult();
        WrongMarks.assign(static_cast<std::size_t>(size * size), false);
        WrongMarks[static_cast<std::size_t>(step.Cell)] = true;
        Grid->update();
    }
    statusBar()->showMessage(QString::fromStdString(NextStepText(step, size)));
    CheckReportShown = true;
    if (places)
        AnnounceIfSolved();
}

bool TForm1::PlaceStepLetter(int at, char letter, const PlayState& before) {
    const int col = at % Grid->ColCount();
    const int row = at / Grid->ColCount();
    std::string pool = PoolText(*Unused);
    std::string cell = Grid->Cell(col, row);
    if (!PlaceFromPool(pool, cell, letter))
        return false;
    Grid->SetCell(col, row, cell);
    SetPoolText(*Unused, pool);
    RuleOutMarksAfterPlacing(col, row);
    StartPlayTime();
    RecordStep(before);
    NextStepCell = at;
    Grid->update(Grid->CellRect(col, row));
    return true;
}

void TForm1::PaintStepMarks(QPainter& canvas, int col, int row, const QRect& rect) {
    const CellColours colours = CellColoursOf(Grid->palette());
    if (MarkedWrong(col, row)) {
        canvas.fillRect(rect.left() + 8, rect.bottom() - 5, rect.width() - 16, 2, colours.Wrong);
    }
    if (NextStepCell == row * Grid->ColCount() + col) {
        canvas.setPen(QPen(colours.StepFrame, 2));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(rect.adjusted(2, 2, -3, -3));
    }
}
