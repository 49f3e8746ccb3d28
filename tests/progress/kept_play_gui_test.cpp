// The puzzle in play kept across a restart of the window, with real keys:
// "Continue last puzzle" brings back the letters, the pencil marks, the undo
// history and the clock; start-up alone keeps nothing.

#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "play/play_window_gui.h"
#include "progress/kept_play.h"
#include "progress/statistics.h"
#include "support/sample_cases.h"

namespace {

using namespace std::chrono_literals;

const char* const Today = "2026-12-31";

class KeptPlayTest : public PlayWindowTest {
protected:
    // The window as a person starts it, with the test's clock and date.
    TForm1& Restart() {
        if (form)
            form->close();
        form.reset();
        TForm1& w = Start();
        w.PlayClock = [this] { return now; };
        w.Today = [] { return std::string(Today); };
        return w;
    }
    std::string KeptPath() const { return FilePath(kKeptPlayFileName); }
    std::string StatisticsPath() const { return FilePath(kStatisticsFileName); }
    void Continue() { form->ContinueAction->trigger(); }

    std::chrono::steady_clock::time_point now{};
};

TEST_F(KeptPlayTest, ContinueBringsBackThePlayAsItWasLeft) {
    TForm1& first = Restart();
    TypeIntoCell(0, 0, "t");
    now += 30s;
    Type("u");
    Key(Qt::Key_M, Qt::ControlModifier); // pencil mode
    TypeIntoCell(1, 1, "r");
    Key(Qt::Key_M, Qt::ControlModifier);
    TypeIntoCell(0, 2, "a");
    first.UndoAction->trigger(); // the A goes back: one step to redo
    now += 12s;
    const PlayState left = first.CurrentPlayState();
    ASSERT_EQ(left.Marks.Cells[4], "R");

    TForm1& w = Restart();
    EXPECT_EQ(GridTexts(), kDefaultCaseCells) << "start-up is as ever";
    EXPECT_EQ(w.CurCase.Name, "Default");
    ASSERT_TRUE(w.ContinueAction->isEnabled());
    now += 1000s; // the time the window was closed does not count
    Continue();
    EXPECT_EQ(w.CurrentPlayState(), left);
    EXPECT_EQ(w.PlayTimeLbl->text(), "0:42");
    now += 8s;
    w.ShowPlayTime();
    EXPECT_EQ(w.PlayTimeLbl->text(), "0:50");
    EXPECT_FALSE(w.ContinueAction->isEnabled());

    w.RedoAction->trigger();
    EXPECT_EQ(Cell(0, 2), "A");
    w.UndoAction->trigger();
    w.UndoAction->trigger();
    EXPECT_EQ(w.Marks.Cells[4], "") << "the mark was one step";
    w.UndoAction->trigger();
    w.UndoAction->trigger();
    EXPECT_EQ(GridTexts(), kDefaultCaseCells);
    EXPECT_EQ(Pool(), "AAENRTUY");
}

TEST_F(KeptPlayTest, TheStateIsKeptAMomentAfterAChange) {
    Restart();
    TypeIntoCell(0, 0, "t");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ReadKeptPlay(KeptPath()).has_value(); }));
    const std::optional<KeptPlay> kept = ReadKeptPlay(KeptPath());
    EXPECT_EQ(kept->Shown.Cells[0], "T");
    EXPECT_EQ(kept->Case.Name, "Default");
    EXPECT_TRUE(kept->History.CanUndo());
}

TEST_F(KeptPlayTest, StartingAndClosingKeepsNothing) {
    Restart();
    Restart();
    EXPECT_FALSE(std::filesystem::exists(KeptPath()));
    EXPECT_FALSE(form->ContinueAction->isEnabled());

    TypeIntoCell(0, 0, "t");
    Restart();
    const std::string kept = ReadFile(kKeptPlayFileName);
    Restart();
    EXPECT_EQ(ReadFile(kKeptPlayFileName), kept) << "the kept play waits for Continue";
    EXPECT_TRUE(form->ContinueAction->isEnabled());
}

// A search or a generation fills the grid with its own letters: the play is
// kept as it stood when the operation started, and not from the busy grid.
TEST_F(KeptPlayTest, WhatABusyOperationShowsIsNotKept) {
    TForm1& w = Restart();
    TypeIntoCell(0, 0, "t");
    w.ShowStopPanel(w.GenBtn->x(), w.GenBtn->y());
    ASSERT_TRUE(ReadKeptPlay(KeptPath())) << "kept as the operation starts";
    w.Grid->SetCell(1, 1, "Z");
    w.NotePlayChanged();
    w.close();
    const std::optional<KeptPlay> kept = ReadKeptPlay(KeptPath());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Shown.Cells[0], "T");
    EXPECT_EQ(kept->Shown.Cells[4], " ");
}

TEST_F(KeptPlayTest, ContinueAsksToSaveAChangedCaseFirst) {
    Restart();
    TypeIntoCell(0, 0, "t");
    TForm1& w = Restart();
    w.CaseModified = true;
    dialogs.ExpectYesNoCancel("Save current case first?", Answer::Cancel);
    Continue();
    EXPECT_EQ(GridTexts(), kDefaultCaseCells);
    EXPECT_TRUE(w.ContinueAction->isEnabled());
    dialogs.ExpectYesNoCancel("Save current case first?", Answer::No);
    Continue();
    EXPECT_EQ(Cell(0, 0), "T");
}

TEST_F(KeptPlayTest, SolvesAreRecordedAcrossRunsWithHelpApart) {
    TForm1& first = Restart();
    now += 5s;
    SolveDefaultCase();
    Statistics stats = ReadStatistics(StatisticsPath());
    ASSERT_EQ(stats.Solves.size(), 1u);
    EXPECT_EQ(stats.Solves[0].Day, Today);
    EXPECT_EQ(stats.Solves[0].Size, 3);
    EXPECT_FALSE(stats.Solves[0].Helped);
    first.UndoAction->trigger();
    first.RedoAction->trigger(); // solved again: no second record
    dialogs.VerifyDone();

    TForm1& second = Restart();
    TypeIntoCell(0, 0, "a");
    TriggerGameCommand(QStringLiteral("Check letters"));
    QTest::mouseClick(second.ResetBtn, Qt::LeftButton); // a restart keeps the help taken
    TypeIntoCell(0, 0, "a");                            // the time starts again
    now += 70s;
    SolveDefaultCase();
    stats = ReadStatistics(StatisticsPath());
    ASSERT_EQ(stats.Solves.size(), 2u);
    EXPECT_TRUE(stats.Solves[1].Helped);
    EXPECT_EQ(stats.Solves[1].Seconds, 70);

    dialogs.ExpectMessage(StatisticsReport(stats, Today));
    TriggerGameCommand(QStringLiteral("Statistics"));
    dialogs.ExpectYesNo("Forget every puzzle solved and the streaks of days?", Answer::No);
    TriggerGameCommand(QStringLiteral("Reset statistics..."));
    EXPECT_EQ(ReadStatistics(StatisticsPath()).Solves.size(), 2u);
    dialogs.ExpectYesNo("Forget every puzzle solved and the streaks of days?", Answer::Yes);
    TriggerGameCommand(QStringLiteral("Reset statistics..."));
    EXPECT_TRUE(ReadStatistics(StatisticsPath()).Solves.empty());
}

} // namespace
