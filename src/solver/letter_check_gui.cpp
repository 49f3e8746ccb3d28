// "Check letters" (Game menu): the letters on the grid that stand in no solution
// of the case are painted red until the grid next changes.

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

#include "app/U_Tessel3.h"
#include "dictionary/udict.h"
#include "play/grid_play.h"
#include "solver/letter_check.h"
#include "widgets/string_grid_gui.h"

namespace {

// The grid row by row: a cell's letter, or ' ' for a cell without one.
std::string GridLetters(const TStringGrid& grid) {
    std::string letters;
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) {
            const std::string& cell = grid.Cell(c, r);
            letters += CellHasLetter(cell) ? cell.front() : ' ';
        }
    return letters;
}

} // namespace

void TForm1::AddCheckLettersCommand() {
    AddMenuCommand(GameMenu, QStringLiteral("Check letters"), QKeySequence(),
                   [this] { CheckLettersClick(); });
}

void TForm1::CheckLettersClick() {
    if (RefusedDuringManualEntry())
        return;
    const int size = CurCase.Size;
    const WordList words = WordsOfLength(size);
    StopSearch = false;
    ShowStopPanel(GenBtn->x(), GenBtn->y());
    const LetterCheck check =
        CheckLetters(CurCase, GridLetters(*Grid), words, Duplicates->isChecked(), [this] {
            PumpEvents();
            return StopSearch;
        });
    HideStopPanel();
    WrongMarks = check.Wrong;
    Grid->update();
    NoteHelpTaken();
    statusBar()->showMessage(QString::fromStdString(LetterCheckMessage(check)));
    CheckReportShown = true;
}

bool TForm1::MarkedWrong(int col, int row) const {
    const auto at = static_cast<std::size_t>(row * Grid->ColCount() + col);
    return at < WrongMarks.size() && WrongMarks[at];
}

void TForm1::ClearCheckResult() {
    if (CheckReportShown)
        statusBar()->clearMessage();
    CheckReportShown = false;
    if (WrongMarks.empty() && NextStepCell < 0)
        return;
    WrongMarks.clear();
    NextStepCell = -1;
    Grid->update();
}
