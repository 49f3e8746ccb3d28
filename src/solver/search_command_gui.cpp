// The search command: "Show or run a program search for  solution".

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/U_Tessel3.h"
#include "dictionary/udict.h"
#include "solver/search_engine.h"
#include "widgets/form_controls_gui.h"
#include "widgets/memo_gui.h"
#include "widgets/search_memo_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

// Writes a grid's letters, row by row, into the cells of the screen grid.
void ShowLetters(TStringGrid& grid, const std::string& letters, int size) {
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c)
            grid.SetCell(c, r, std::string(1, letters[r * size + c]));
}

} // namespace

void TForm1::SearchBtnClick() {
    if (IsBusy())
        return;
    if (ManualEntry &&
        dialogs.AskYesNo("End manual entry mode and set as current pzzle?") == Answer::Yes)
        SetCurrentBtnClick();
    if (ManualEntry)
        return;
    // The case shown anew with the solutions on it is one step of play: Undo
    // brings back the letters the person had placed.
    CommandStep step = BeginCommandStep();
    ShowCase(CurCase);
    SearchShownCase();
    EndCommandStep(std::move(step));
}

void TForm1::SearchShownCase() {
    const int size = CurCase.Size;
    // A case the grid cannot show (only a hand-edited library holds one) is not searched.
    if (size < 3 || size > 5 || Grid->ColCount() != size || Grid->RowCount() != size)
        return;
    if (static_cast<int>(CurCase.Solution.size()) == size * size &&
        dialogs.AskYesNo("Solution already exists, search anyway?") == Answer::No) {
        ShowLetters(*Grid, CurCase.Solution, size);
        Unused->setText(QString());
        return;
    }
    SolutionCount = 0;
    ClearSearchMemo(*SolutionMemo);
    StartTime = std::chrono::system_clock::now();
    Label4->setText(QStringLiteral("%1 solutions found").arg(SolutionCount));
    Tag = 0;
    StopSearch = false;
    ShowStopPanel(GenBtn->x(), GenBtn->y());
    // The duplicates rule holds for the whole search, whatever the box does meanwhile.
    const bool duplicates = Duplicates->isChecked();
    const std::string pool = LetterPool(CurCase);
    if (static_cast<int>(pool.size()) != size * size)
        dialogs.ShowMessage("There must be " + std::to_string(size * size) +
                            " letters in grid + letters area");
    else
        SearchCurrentCase(pool, duplicates);
    MemoToTop(*SolutionMemo);
    HideStopPanel();
}

void TForm1::SearchCurrentCase(const std::string& pool, bool duplicates) {
    const int size = CurCase.Size;
    const WordList words = WordsOfLength(size);
    std::string cells;
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c)
            cells += Grid->Cell(c, r).empty() ? ' ' : Grid->Cell(c, r)[0];
    const SearchPlan plan = PrepareSearch(size, pool, cells, words);
    // With the box checked when the search starts, every step is made and can be
    // traced; the box then switches the lines on and off.
    const bool tracing = Debug->isChecked();
    if (tracing)
        for (const std::string& line : PreparationTrace(plan))
            AppendTraceLine(*SolutionMemo, line);
    SearchEvents events;
    events.Pump = [this] {
        PumpEvents();
        return StopSearch;
    };
    if (tracing)
        events.Trace = [this](const std::string& line) {
            if (Debug->isChecked())
                AppendTraceLine(*SolutionMemo, line);
        };
    events.Solution = [this](const std::string& solution) { return SolutionFound(solution); };
    RunSearch(plan, duplicates, events);
}

bool TForm1::SolutionFound(const std::string& solution) {
    const int size = CurCase.Size;
    ++SolutionCount;
    ShowSolutionCount();
    AppendKeptLines(*SolutionMemo, SolutionLines(SolutionCount, solution, size));
    ShowLetters(*Grid, solution, size);
    if (dialogs.AskYesNo("We found a solution! Save as solution??") == Answer::Yes &&
        (CurCase.Solution.empty() ||
         dialogs.AskYesNo("Replace current saved solution?") == Answer::Yes)) {
        CurCase.Solution = solution;
        CaseModified = true;
    }
    StopSearch = false;
    if (dialogs.AskYesNo("Continue searching?") == Answer::No)
        StopSearch = true;
    return !StopSearch;
}

void TForm1::ShowSolutionCount() {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now() - StartTime);
    Label4->setText(QString::fromStdString(SolutionCountCaption(SolutionCount, elapsed)));
}
