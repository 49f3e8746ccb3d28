// The window's side of the case: showing a case, hints, size choice and restart.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "app/U_Tessel3.h"
#include "play/grid_play_gui.h"
#include "puzzle/case.h"
#include "widgets/form_controls_gui.h"
#include "widgets/grid_gui.h"
#include "widgets/search_memo_gui.h"
#include "widgets/string_grid_gui.h"

void TForm1::ShowCase(TCaserec c) {
    NormaliseCase(c);
    if (!CaseIsValid(c)) {
        dialogs.ShowMessage(CaseDefinitionError);
        return;
    }
    SetPoolText(*Unused, c.FillLetters);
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
    ClearSearchMemo(*SolutionMemo);
    CurrentLbl->setText(QStringLiteral("Current Puzzle: ") + QString::fromStdString(c.Name));
    CaseShown();
}

void TForm1::MakeHints(TCaserec& c, bool reshuffle) {
    if (!::MakeHints(c, HintOrder, Prefill->value(), reshuffle))
        dialogs.ShowMessage(NoSolutionForHints);
}

void TForm1::PrefillChange() {
    const std::int32_t shownBefore = HintCountShown;
    HintCountShown = Prefill->value();
    if (IsBusy() || ManualEntry)
        return;
    CommandStep step = BeginCommandStep(); // a new hint count is one step of play
    step.Before.HintCount = shownBefore;
    MakeHints(CurCase, false);
    ShowCase(CurCase);
    EndCommandStep(std::move(step));
}

void TForm1::SizegrpClick() {
    if (IsBusy())
        return;
    GridSize = Sizegrp->ItemIndex() + 3;
    CurCase.Size = GridSize;
    Grid->SetColCount(GridSize);
    Grid->SetRowCount(GridSize);
    FitGridToCells(*Grid);
    Grid->ClearCells();
    StartPlayAfresh();
    // A value above the new maximum shows every cell either way, so the spin box
    // may clamp it quietly.
    const QSignalBlocker quiet(Prefill);
    Prefill->setRange(0, GridSize * GridSize);
    HintCountShown = Prefill->value();
    // The case no longer fits the grid; its answers are not counted.
    CountAnswersOfCase();
}

void TForm1::ResetBtnClick() {
    if (IsBusy())
        return;
    CommandStep step = BeginCommandStep(); // the restart is one step of play
    // A hand entry in progress is abandoned first. The case is then shown as it is
    // stored; only when the hint count has to change are its hints drawn afresh
    // from its solution (a case without a solution keeps its own and asks nothing).
    EndManualEntry();
    const int shownHints = Prefill->value();
    {
        const QSignalBlocker quiet(Prefill);
        Prefill->setValue(CurCase.StartHints);
    }
    if (Prefill->value() != shownHints && HasFullSolution(CurCase))
        MakeHints(CurCase, false);
    ShowCase(CurCase);
    EndCommandStep(std::move(step));
}
