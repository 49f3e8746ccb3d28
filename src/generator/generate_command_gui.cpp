// The generate command: "Generate a new random puzzle. ".

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "app/U_Tessel3.h"
#include "dictionary/udict.h"
#include "generator/grid_filler.h"
#include "puzzle/case.h"
#include "solver/candidates.h"
#include "util/random.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

void TForm1::genBtnClick() {
    if (IsBusy() || !ConfirmSaveCase())
        return;
    ClearForGenerate();
    const int size = CurCase.Size;
    // With the duplicates box clear, only a grid of 2 x Size different words is a puzzle.
    const bool distinctWords = !Duplicates->isChecked();
    FinishGeneration(GenerateSolutionGrid(TablesForGenerate(size), distinctWords), size, "");
}

std::vector<std::string> TForm1::GeneratorWords(int size) {
    // The prefix tree counts its nodes from what neighbouring words share, so the list must be
    // sorted before the tables are built.
    return SortedWordList(WordsOfLength(size));
}

std::optional<std::string> TForm1::GenerateSolutionGrid(const GeneratorTables& tables,
                                                        bool distinctWords) {
    // Tag is the stop signal: any value above 0 makes Pump end the search, so one left from an
    // earlier run has to be cleared first.
    Tag = 0;
    ShowStopPanel(GenBtn->x(), GenBtn->y());
    GenerateEvents events;
    events.Pump = [this] {
        PumpEvents();
        return Tag > 0;
    };
    events.Draw = [](int n) { return RandomBelow(n); };
    // Asked after every 16th start word: at 16, 32 and so on. A closed window ends the search
    // without a question.
    events.KeepLooking = [this](int attempts) {
        if (StoppedByClose)
            return false;
        if (dialogs.AskYesNo("No solution after trying " + std::to_string(attempts) +
                             " start words.  Keep looking?") == Answer::No)
            Tag = 1;
        return Tag == 0;
    };
    events.DistinctWords = distinctWords;
    return GenerateGrid(tables, events);
}

void TForm1::FinishGeneration(const std::optional<std::string>& grid, int size,
                              const std::string& hintLetters) {
    dialogs.SetCursor(MouseCursor::Normal);
    if (StoppedByClose) {
        // The window is gone: nothing more to show.
        HideStopPanel();
        return;
    }
    if (!grid) {
        dialogs.ShowMessage("No solution found");
    } else {
        // The hint cells go last in the new hint order, and the hint count
        // shows exactly them.
        CurCase.GridLetters = hintLetters;
        CurCase.Size = size;
        CurCase.Solution = *grid;
        SavedAs.clear(); // a new puzzle, under the name of the one before
        {
            const QSignalBlocker detached(Prefill);
            Prefill->setValue(CountLetters(hintLetters));
        }
        MakeHints(CurCase, true);
    }
    ShowCase(CurCase);
    HideStopPanel();
    Grid->setFocus();
}

// One set of tables is kept, so going from size 4 to 5 and back builds three times. The reference
// holds until the next rebuild.
const GeneratorTables& TForm1::TablesForGenerate(int size) {
    if (GenTables && GenTables->Size() == size && GenTablesLines == MainDic.LinesVersion())
        return *GenTables;
    GenTables = std::make_shared<const GeneratorTables>(GeneratorWords(size), size);
    GenTablesLines = MainDic.LinesVersion();
    return *GenTables;
}

void TForm1::ClearForGenerate() {
    // Item 0 is size 3, the smallest the tables accept.
    GridSize = Sizegrp->ItemIndex() + 3;
    Unused->setText(QString());
    EndManualEntry();
    Grid->ClearCells();
    const QSignalBlocker detached(Prefill);
    Prefill->setValue(0);
}
