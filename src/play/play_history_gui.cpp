// Undo and redo of play: the Edit menu's commands, one step per keystroke that
// changes the grid, and putting a recorded state back on the screen.

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>

#include "app/U_Tessel3.h"
#include "play/grid_play_gui.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

void ShowCells(TStringGrid& grid, const std::vector<std::string>& cells) {
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) {
            const auto at = static_cast<std::size_t>(r * grid.ColCount() + c);
            if (at < cells.size())
                grid.SetCell(c, r, cells[at]);
        }
}

} // namespace

// Undo and Redo stay enabled when there is nothing to do: a disabled command
// would leave its Ctrl+letter to the grid, which would take it as the letter.
void TForm1::BuildPlayHistory() {
    UndoAction = AddMenuCommand(EditMenu, QStringLiteral("&Undo"), QKeySequence::Undo,
                                [this] { UndoClick(); });
    RedoAction =
        AddMenuCommand(EditMenu, QStringLiteral("&Redo"), QKeySequence(), [this] { RedoClick(); });
    RedoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    Grid->OnKeystroke = [this](const std::function<void()>& handle) {
        // While busy a search or generation owns the cells: no step of play.
        if (IsBusy()) {
            handle();
            return;
        }
        const PlayState before = CurrentPlayState();
        handle();
        RecordStep(before);
    };
}

PlayState TForm1::CurrentPlayState() const {
    PlayState state;
    for (int r = 0; r < Grid->RowCount(); ++r)
        for (int c = 0; c < Grid->ColCount(); ++c)
            state.Cells.push_back(Grid->Cell(c, r));
    state.Pool = PoolText(*Unused);
    state.Cursor = {Grid->Col(), Grid->Row()};
    state.HintCount = Prefill->value();
    state.ManualEntry = ManualEntry;
    state.StartFill = CurCase.FillLetters;
    state.StartGrid = CurCase.GridLetters;
    state.Marks = Marks;
    return state;
}

void TForm1::RestorePlayState(const PlayState& state) {
    if (state.ManualEntry && !ManualEntry)
        BeginManualEntry();
    else if (!state.ManualEntry && ManualEntry)
        EndManualEntry();
    {
        // The hint count comes back as it was; it draws no hints anew.
        const QSignalBlocker quiet(Prefill);
        Prefill->setValue(state.HintCount);
    }
    // A restart may have drawn other hints: the case then has other answers.
    const bool otherStart =
        CurCase.FillLetters != state.StartFill || CurCase.GridLetters != state.StartGrid;
    CurCase.FillLetters = state.StartFill;
    CurCase.GridLetters = state.StartGrid;
    ShowCells(*Grid, state.Cells);
    Marks = state.Marks;
    Grid->update();
    SetPoolText(*Unused, state.Pool);
    Grid->SetCol(state.Cursor.Col);
    Grid->SetRow(state.Cursor.Row);
    HintCountShown = state.HintCount;
    ClearCheckResult();
    if (otherStart)
        CountAnswersOfCase();
}

void TForm1::RecordStep(const PlayState& before) {
    if (History.Record(before, CurrentPlayState())) {
        ClearCheckResult();
        NotePlayChanged();
    }
    HintCountShown = Prefill->value();
    FollowGridWithPlayTime(GridIsSolved());
}

TForm1::CommandStep TForm1::BeginCommandStep() {
    return {CurrentPlayState(), std::move(History), Timer, PlayClock()};
}

void TForm1::EndCommandStep(CommandStep step) {
    History = std::move(step.Kept);
    Timer = step.KeptTimer;
    Timer.LeaveOut(PlayClock() - step.Began);
    RecordStep(step.Before);
}

void TForm1::UndoClick() {
    // What Undo takes away comes back with Redo, also the letters typed into
    // the pool box since the last step.
    History.TakeUnrecordedChanges(CurrentPlayState());
    ShowRecordedState(History.Undo());
}

void TForm1::RedoClick() {
    ShowRecordedState(History.Redo());
}

void TForm1::ShowRecordedState(const std::optional<PlayState>& state) {
    if (!state)
        return;
    RestorePlayState(*state);
    StartPlayTime();
    NotePlayChanged();
    // The grid may be solved again; the solved message came with the first solve.
    FollowGridWithPlayTime(GridIsSolved());
}

void TForm1::StartPlayAfresh() {
    History.Clear();
    HintCountShown = Prefill->value();
    ResetPlayTime();
    ClearCheckResult();
    Marks = NoPencilMarks(Grid->ColCount());
    Grid->update();
}
