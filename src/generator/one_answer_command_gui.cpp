// Game menu "New puzzle with one answer": a generated grid with hints that
// leave it the only answer under the duplicates box's rule, a puzzle of the
// level the Game menu's "Level" chooses; and the menu's choices of the level
// and of familiar words, kept in the settings file.

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

#include "app/U_Tessel3.h"
#include "dictionary/dic_files.h"
#include "dictionary/familiar_words.h"
#include "dictionary/udict.h"
#include "generator/grid_filler.h"
#include "generator/level_puzzles.h"
#include "generator/unique_hints.h"
#include "puzzle/case.h"
#include "util/random.h"
#include "util/settings_file.h"

namespace {

const char* const kLevelKey = "Level";
const char* const kFamiliarKey = "Familiar words only";

} // namespace

void TForm1::AddLevelChoices() {
    const std::string settings = SettingsFilePath(DataFolder);
    ChosenLevel = ParseLevel(ReadSetting(settings, kLevelKey, "")).value_or(PuzzleLevel::Medium);
    LevelMenu = GameMenu->addMenu(QStringLiteral("Level"));
    auto* levels = new QActionGroup(LevelMenu);
    for (const PuzzleLevel level : kAllLevels) {
        QAction* action = LevelMenu->addAction(QString::fromUtf8(LevelTitle(level)));
        action->setCheckable(true);
        action->setChecked(level == ChosenLevel);
        levels->addAction(action);
        connect(action, &QAction::triggered, this, [this, level] { ChooseLevel(level); });
        LevelActions.push_back(action);
    }
    FamiliarWordsAction = GameMenu->addAction(QStringLiteral("Familiar words only"));
    FamiliarWordsAction->setCheckable(true);
    FamiliarWordsAction->setChecked(ReadFlagSetting(settings, kFamiliarKey, true));
    connect(FamiliarWordsAction, &QAction::toggled, this,
            [this](bool on) { RememberChoice(kFamiliarKey, on ? "true" : "false"); });
}

void TForm1::ChooseLevel(PuzzleLevel level) {
    ChosenLevel = level;
    for (std::size_t i = 0; i < LevelActions.size(); ++i)
        LevelActions[i]->setChecked(kAllLevels[i] == level);
    RememberChoice(kLevelKey, LevelName(level));
}

void TForm1::RememberChoice(const char* key, const std::string& value) {
    const std::string file = SettingsFilePath(DataFolder);
    std::string reason;
    // The file's name alone: a whole path would crowd the reason out of the
    // status bar.
    if (!WriteSetting(file, key, value, reason))
        statusBar()->showMessage(QString::fromStdString(
            "Cannot keep the choice in " + file.substr(file.rfind('/') + 1) + ": " + reason));
}

// note: what the status bar is to say once the puzzle is shown.
const GeneratorTables& TForm1::TablesForOneAnswer(int size, const WordList& sortedWords,
                                                  QString& note) {
    if (!FamiliarWordsAction->isChecked())
        return TablesForGenerate(size);
    const std::string file = ProgramFolder + kFamiliarDicName;
    if (!PathExists(file)) {
        // Short enough to be read whole before the answer count.
        note = QString::fromUtf8(kFamiliarDicName) +
               QStringLiteral(" not found: the puzzle may use any word");
        return TablesForGenerate(size);
    }
    if (FamiliarTables && FamiliarTables->Size() == size &&
        FamiliarTablesLines == MainDic.LinesVersion())
        return *FamiliarTables;
    const std::optional<WordList> familiar = LoadFamiliarWords(file, size, dialogs);
    if (!familiar) // the reason has been told
        return TablesForGenerate(size);
    FamiliarTables =
        std::make_shared<const GeneratorTables>(FamiliarOnly(sortedWords, *familiar), size);
    FamiliarTablesLines = MainDic.LinesVersion();
    return *FamiliarTables;
}

bool TForm1::KeepLookingForLevel(PuzzleLevel level) {
    if (Tag > 0 || StoppedByClose)
        return false;
    if (dialogs.AskYesNo(std::string("No ") + LevelTitle(level) +
                         " puzzle found yet.  Keep looking?") == Answer::No)
        return false;
    return Tag == 0;
}

void TForm1::OneAnswerClick() {
    if (IsBusy() || !ConfirmSaveCase())
        return;
    ClearForGenerate();
    const int size = CurCase.Size;
    // The choices hold for the whole command, whatever the menu and the box do meanwhile.
    const bool duplicates = Duplicates->isChecked();
    const PuzzleLevel level = ChosenLevel;
    const WordList words = GeneratorWords(size);
    QString note;
    const GeneratorTables& tables = TablesForOneAnswer(size, words, note);
    Tag = 0;
    ShowStopPanel(GenBtn->x(), GenBtn->y());
    std::optional<LevelPuzzle> puzzle;
    while (tables.MakesGrids()) {
        puzzle = MakeLevelPuzzle(tables, words, level, duplicates, ProgramRandom(), [this] {
            PumpEvents();
            return Tag > 0;
        });
        if (puzzle || !KeepLookingForLevel(level))
            break;
    }
    std::optional<std::string> grid;
    std::string hintLetters;
    if (puzzle) {
        grid = puzzle->Solution;
        hintLetters = HintLetters(puzzle->Solution, puzzle->Hints);
    }
    FinishGeneration(grid, size, hintLetters);
    // Restart hands the puzzle back as it was made: with its hints.
    if (grid)
        CurCase.StartHints = CountLetters(hintLetters);
    if (!note.isEmpty())
        statusBar()->showMessage(note);
}
