// Game menu "Statistics" and "Reset statistics...", and the record of each
// puzzle solved.

#include <QCheckBox>
#include <QMenu>
#include <QStatusBar>

#include "app/U_Tessel3.h"
#include "grading/reasoning.h"
#include "progress/statistics.h"
#include "puzzle/case.h"
#include "util/message_text.h"

void TForm1::AddStatisticsCommands() {
    AddMenuCommand(GameMenu, QStringLiteral("Statistics"), QKeySequence(),
                   [this] { StatisticsClick(); });
    AddMenuCommand(GameMenu, QStringLiteral("Reset statistics..."), QKeySequence(),
                   [this] { ResetStatisticsClick(); });
}

std::string TForm1::StatisticsPath() const {
    return DataFolder + kStatisticsFileName;
}

void TForm1::StatisticsClick() {
    dialogs.ShowMessage(StatisticsReport(ReadStatistics(StatisticsPath()), Today()));
}

void TForm1::ResetStatisticsClick() {
    if (dialogs.AskYesNo("Forget every puzzle solved and the streaks of days?") != Answer::Yes)
        return;
    std::string reason;
    if (!SaveStatistics(StatisticsPath(), Statistics(), reason))
        dialogs.ShowMessage("Cannot write the statistics file " + Shortened(StatisticsPath()) +
                            ": " + reason);
}

void TForm1::RecordSolve() {
    SolveRecord solve;
    solve.Day = Today();
    solve.Size = CurCase.Size;
    // A count that runs long leaves the solve without a level rather than keep
    // the player waiting.
    const std::optional<PuzzleLevel> level =
        LevelWithinSteps(CurCase, WordsOfLength(CurCase.Size), Duplicates->isChecked());
    if (level)
        solve.Level = LevelTitle(*level);
    // Hints raised beyond the case's own count as help, like a next step.
    solve.Helped = PlayHelped || CountLetters(CurCase.GridLetters) > CurCase.StartHints;
    solve.Seconds = Timer.Elapsed(PlayClock()).count();
    solve.OfTheDay = !DayOfPuzzle.empty() && DayOfPuzzle == solve.Day;
    std::string reason;
    if (!AddSolve(StatisticsPath(), solve, reason))
        statusBar()->showMessage(
            QStringLiteral("Cannot write the statistics file ") +
            QString::fromStdString(Shortened(StatisticsPath()) + ": " + reason));
}
