// The window's side of the case: showing a case, hints, size choice and restart.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "app/U_Tessel3.h"
#include "app/form_controls.h"
#include "play/string_grid_gui.h"
#include "puzzle/case.h"
#include "util/grid_gui.h"

void TForm1::ShowCase(TCaserec c) {
    NormaliseCase(c);
    if (!CaseIsValid(c)) {
        dialogs.ShowMessage(CaseDefinitionError);
        return;
    }
    Unused->setText(QString::fromStdString(c.FillLetters));
    Grid->SetColCount(c.Size);
    Grid->SetRowCount(c.Size);
    for (int r = 0; r < c.Size; ++r)
        for (int col = 0; col < c.Size; ++col) {
            const std::size_t at = static_cast<std::size_t>(r * c.Size + col);
            const char ch = at < c.GridLetters.size() ? c.GridLetters[at] : '.';
            Grid->SetCell(col, r, ch == '.' ? std::string(" ") : std::string(1, ch));
        }
    Sizegrp->SetItemIndex(c.Size - 3);
    CurCase = c;
    Label4->setText(QStringLiteral("0 solutions found"));
    SolutionMemo->clear();
    CurrentLbl->setText(QStringLiteral("Current Puzzle: ") + QString::fromStdString(c.Name));
    CurrentLbl->adjustSize();
}

void TForm1::MakeHints(TCaserec& c, bool reshuffle) {
    if (!::MakeHints(c, HintOrder, Prefill->value(), reshuffle))
        dialogs.ShowMessage(NoSolutionForHints);
}

void TForm1::PrefillChange() {
    if (IsBusy() || ManualEntry)
        return;
    MakeHints(CurCase, false);
    ShowCase(CurCase);
}

void TForm1::SizegrpClick() {
    if (IsBusy())
        return;
    GridSize = Sizegrp->ItemIndex() + 3;
    CurCase.Size = GridSize;
    Grid->SetColCount(GridSize);
    Grid->SetRowCount(GridSize);
    FitGridToCells(*Grid);
    for (int r = 0; r < GridSize; ++r)
        for (int c = 0; c < GridSize; ++c)
            Grid->SetCell(c, r, " ");
    // A value above the new maximum shows every cell either way, so the spin box
    // may clamp it quietly.
    const QSignalBlocker quiet(Prefill);
    Prefill->setRange(0, GridSize * GridSize);
}

void TForm1::ResetBtnClick() {
    if (IsBusy())
        return;
    Prefill->setValue(CurCase.StartHints);
    ShowCase(CurCase);
    ManualEntry = false;
    SetCurrentBtn->hide();
}
