// Game menu "Puzzle of the day": the day's puzzle, made as tessel-cli daily
// makes it, with its puzzle code in the status bar to share.

#include <QCheckBox>
#include <QPushButton>
#include <QStatusBar>

#include "app/U_Tessel3.h"
#include "dictionary/dic_files.h"
#include "dictionary/familiar_words.h"
#include "library/puzzle_code.h"
#include "progress/daily_puzzle.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

void TForm1::AddDailyPuzzleCommand() {
    AddMenuCommand(GameMenu, QStringLiteral("Puzzle of the day"), QKeySequence(),
                   [this] { DailyPuzzleClick(); });
}

void TForm1::DailyPuzzleClick() {
    // Every copy makes the same puzzle only from the same familiar words.
    const std::string file = ProgramFolder + kFamiliarDicName;
    if (!PathExists(file)) {
        statusBar()->showMessage(
            QStringLiteral("The puzzle of the day is made of familiar words: ") +
            QString::fromStdString(file) + QStringLiteral(" is missing"));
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
    NotePlayChanged();
    Grid->setFocus();
    statusBar()->showMessage(
        QString::fromStdString("Puzzle of the day " + day + ": " + EncodePuzzleCode(stored)));
}
