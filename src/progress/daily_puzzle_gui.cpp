// Game menu "Puzzle of the day": the day's puzzle, made as tessel-cli daily
// makes it, with its puzzle code in the status bar to share.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "app/U_Tessel3.h"
#include "dictionary/dic_files.h"
#include "dictionary/familiar_words.h"
#include "library/puzzle_code.h"
#include "progress/daily_puzzle.h"
#include "util/message_text.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

void TForm1::AddDailyPuzzleCommand() {
    AddMenuCommand(GameMenu, QStringLiteral("Puzzle of the day"), QKeySequence(),
                   [this] { DailyPuzzleClick(); });
    DayCodeEdit = new QLineEdit(statusBar());
    DayCodeEdit->setReadOnly(true);
    DayCodeEdit->setFrame(false);
    DayCodeEdit->setAccessibleName(QStringLiteral("Code of the puzzle of the day"));
    DayCodeEdit->hide();
    statusBar()->addWidget(DayCodeEdit, 1);
}

// The puzzle's code as a save would store it: its dictionary and duplicates
// choices with it.
void TForm1::ShowDayCode() {
    if (DayOfPuzzle.empty()) {
        DayCodeEdit->hide();
        return;
    }
    StoredPuzzle puzzle{CurCase, Duplicates->isChecked()};
    puzzle.Case.Dictionary = std::max(0, DicGrp->ItemIndex());
    DayCodeEdit->setText(QString::fromStdString(EncodePuzzleCode(puzzle)));
    DayCodeEdit->setToolTip(QString::fromStdString("The code of the puzzle of the day " +
                                                   DayOfPuzzle + ", to share it"));
    DayCodeEdit->setCursorPosition(0);
    DayCodeEdit->show();
}

void TForm1::DailyPuzzleClick() {
    // The day's puzzle replaces the current one, which is offered for saving
    // first, as before every other new puzzle.
    if (!ConfirmSaveCase())
        return;
    // Every copy makes the same puzzle only from the same familiar words.
    const std::string file = ProgramFolder + kFamiliarDicName;
    if (!PathExists(file)) {
        statusBar()->showMessage(
            QStringLiteral("The puzzle of the day is made of familiar words: ") +
            QString::fromStdString(Shortened(file)) + QStringLiteral(" is missing"));
        return;
    }
    const std::optional<WordList> familiar = LoadFamiliarWords(file, kDailySize, dialogs);
    if (!familiar) // the reason has been told
        return;
    const std::string day = Today();
    const WordList words = GeneratorWords(kDailySize);
    Tag = 0;
    ShowStopPanel(GenBtn->x(), GenBtn->y());
    const std::optional<LevelPuzzle> puzzle = MakeDailyPuzzle(day, words, &*familiar, [this] {
        PumpEvents();
        return Tag > 0;
    });
    HideStopPanel();
    if (!puzzle) {
        if (Tag == 0)
            dialogs.ShowMessage("No puzzle of the day found");
        return;
    }
    const StoredPuzzle stored{DailyCase(day, *puzzle, std::max(0, DicGrp->ItemIndex())), false};
    if (!ApplyStoredPuzzle(stored))
        return;
    DayOfPuzzle = day;
    ShowDayCode();
    NotePlayChanged();
    Grid->setFocus();
}
