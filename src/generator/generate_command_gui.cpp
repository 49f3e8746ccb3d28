// The generate command: "Generate a new random puzzle. ".

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "app/U_Tessel3.h"
#include "dictionary/udict.h"
#include "generator/grid_filler.h"
#include "solver/candidates.h"
#include "util/random.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

void TForm1::genBtnClick() {
    if (IsBusy())
        return;
    ClearForGenerate();
    const int size = CurCase.Size;
    const GeneratorTables& tables = TablesForGenerate(size);
    Tag = 0;
    ShowStopPanel(GenBtn->x(), GenBtn->y());
    GenerateEvents events;
    events.Pump = [this] {
        PumpEvents();
        return Tag > 0;
    };
    events.Draw = [](int n) { return RandomBelow(n); };
    events.KeepLooking = [this](int attempts) {
        if (dialogs.AskYesNo("No solution after trying " + std::to_string(attempts) +
                             " start words.  Keep looking?") == Answer::No)
            Tag = 1;
        return Tag == 0;
    };
    const std::optional<std::string> grid = GenerateGrid(tables, events);
    dialogs.SetCursor(MouseCursor::Normal);
    if (!grid) {
        dialogs.ShowMessage("No solution found");
    } else {
        CurCase.GridLetters.clear();
        CurCase.Size = size;
        CurCase.Solution = *grid;
        MakeHints(CurCase, true);
    }
    ShowCase(CurCase);
    HideStopPanel();
    Grid->setFocus();
}

const GeneratorTables& TForm1::TablesForGenerate(int size) {
    if (GenTables && GenTables->Size() == size && GenTablesLines == MainDic.LinesVersion())
        return *GenTables;
    MainDic.SetRange('a', static_cast<std::uint8_t>(size), 'z', static_cast<std::uint8_t>(size));
    const WordList words =
        SortedWordList(CollectWords([this](std::string& word) { return NextPlainWord(word); }));
    GenTables = std::make_shared<const GeneratorTables>(words, size);
    GenTablesLines = MainDic.LinesVersion();
    return *GenTables;
}

void TForm1::ClearForGenerate() {
    GridSize = Sizegrp->ItemIndex() + 3;
    Unused->setText(QString());
    EndManualEntry();
    Grid->ClearCells();
    const QSignalBlocker detached(Prefill);
    Prefill->setValue(0);
}
