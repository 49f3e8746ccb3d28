// Game menu "New puzzle with one answer" on the window, with scripted answers.

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "puzzle/case.h"
#include "support/sample_cases.h"
#include "support/window_fixture_gui.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

const QString kCommand = QStringLiteral("New puzzle with one answer");
// The fixture's few words make puzzles that the rules of reasoning alone fill.
const char* const OneEasyAnswer = "One answer \u00b7 Easy";

class OneAnswerTest : public WindowTest {
protected:
    QAction* Command() const {
        for (QAction* action : form->GameMenu->actions())
            if (action->text() == kCommand)
                return action;
        return nullptr;
    }
    // The command at the level of the fixture's puzzles.
    void RunCommand() {
        QAction* command = Command();
        ASSERT_NE(command, nullptr);
        form->LevelActions.front()->trigger();
        command->trigger();
    }
    std::string Answers() {
        form->WaitForAnswerCount();
        return form->AnswersLbl->text().toStdString();
    }
    // The cells the grid shows, row by row, "." for an empty one.
    std::string ShownCells() const {
        std::string cells;
        for (const std::string& text : GridTexts())
            cells += text == " " ? '.' : text[0];
        return cells;
    }
};

TEST_F(OneAnswerTest, TheGridComesWithTheOneHintThatTellsItFromItsTranspose) {
    TForm1& w = StartWindow();
    w.show();
    RunCommand();
    dialogs.VerifyDone();
    const std::string& grid = w.CurCase.Solution;
    ASSERT_TRUE(grid == "TUBERAANY" || grid == "TEAURNBAY") << grid;
    // The transpose agrees on the diagonal and on nothing else.
    const std::string hints = w.CurCase.GridLetters;
    ASSERT_EQ(CountLetters(hints), 1) << hints;
    const int cell = static_cast<int>(hints.find_first_not_of('.'));
    EXPECT_NE(cell % 4, 0) << hints;
    EXPECT_EQ(hints[cell], grid[cell]);
    EXPECT_EQ(ShownCells(), hints);
    EXPECT_EQ(w.Prefill->value(), 1);
    EXPECT_EQ(w.HintOrder.back(), cell + 1);
    EXPECT_EQ(w.CurCase.StartHints, 1);
    EXPECT_EQ(w.CurCase.Name, "Default");
    EXPECT_FALSE(w.CaseModified);
    EXPECT_TRUE(w.StopPanel->isHidden());
    EXPECT_EQ(Answers(), OneEasyAnswer);

    // Fewer hints give the second answer back; Restart shows the hint again.
    w.Prefill->setValue(0);
    EXPECT_EQ(Answers(), "2 answers");
    QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
    EXPECT_EQ(ShownCells(), hints);
    EXPECT_EQ(Answers(), OneEasyAnswer);
}

TEST_F(OneAnswerTest, RestartGivesBackAllTheHints) {
    // Any two B's among A's need both B's shown (see the hint chooser's tests).
    WriteFile("General.Dic", "aaa\naab\naba\nabb\nbaa\nbab\nbba\nbbb\n");
    TForm1& w = StartWindow();
    w.Duplicates->click();
    RunCommand();
    const int hints = CountLetters(w.CurCase.GridLetters);
    EXPECT_EQ(w.Prefill->value(), hints);
    EXPECT_EQ(w.CurCase.StartHints, hints);
    w.Prefill->setValue(0);
    QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
    EXPECT_EQ(ShownCells(), w.CurCase.GridLetters);
    EXPECT_EQ(Answers(), OneEasyAnswer);
}

TEST_F(OneAnswerTest, TheSavedPuzzleKeepsItsHints) {
    TForm1& w = StartWindow();
    RunCommand();
    // The prompt offers the present name, Default, and the script answers One.
    dialogs.ExpectInput("Save current puzzle", "Enter puzzle name", "Default", "One");
    QTest::mouseClick(w.SaveBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    // The closing newline makes the whole value match, dots for empty cells included.
    EXPECT_NE(ReadFile("PuzzleFile.ini").find("GridLetters=" + w.CurCase.GridLetters + "\n"),
              std::string::npos);
}

TEST_F(OneAnswerTest, ASquareAllowedByTheBoxNeedsNoHint) {
    WriteFile("General.Dic", "are\nbat\nten\n");
    TForm1& w = StartWindow();
    w.Duplicates->click();
    RunCommand();
    dialogs.VerifyDone();
    EXPECT_EQ(w.CurCase.Solution, "BATARETEN");
    EXPECT_EQ(w.CurCase.GridLetters, ".........");
    EXPECT_EQ(w.Prefill->value(), 0);
    EXPECT_EQ(w.CurCase.StartHints, 0);
    EXPECT_EQ(Answers(), OneEasyAnswer);
}

TEST_F(OneAnswerTest, WithTheBoxClearAGridMayNotRepeatAWord) {
    // The only grid of BAT ARE TEN has its rows as its columns.
    WriteFile("General.Dic", "are\nbat\nten\n");
    TForm1& w = StartWindow();
    dialogs.ExpectYesNo("No Easy puzzle found yet.  Keep looking?", Answer::No);
    dialogs.ExpectMessage("No solution found");
    RunCommand();
    dialogs.VerifyDone();
    EXPECT_EQ(w.CurCase.Solution, "TUBERAANY");
    EXPECT_EQ(w.Prefill->value(), 0);
    EXPECT_TRUE(w.StopPanel->isHidden());
}

TEST_F(OneAnswerTest, RefusedWhileBusy) {
    TForm1& w = StartWindow();
    EXPECT_EQ(Command()->shortcut(), QKeySequence(QKeySequence::New));
    // Showing the stop panel by hand makes the window busy without a generation running.
    w.ShowStopPanel(w.GenBtn->x(), w.GenBtn->y());
    RunCommand();
    w.HideStopPanel();
    // The starting case is untouched: B of TUBERAANY shown at cell 2, and the other eight letters
    // sorted in the pool.
    EXPECT_EQ(ShownCells(), "..B......");
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(w.Prefill->value(), 1);
}

TEST_F(OneAnswerTest, TheLevelAndFamiliarWordsAreRememberedForTheNextWindow) {
    TForm1& first = StartWindow();
    ASSERT_EQ(first.LevelActions.size(), 3u);
    EXPECT_EQ(first.LevelMenu->title(), "Level");
    EXPECT_EQ(first.LevelActions[0]->text(), "Easy");
    EXPECT_EQ(first.LevelActions[1]->text(), "Medium");
    EXPECT_EQ(first.LevelActions[2]->text(), "Hard");
    // A first run: Medium, of familiar words.
    EXPECT_TRUE(first.LevelActions[1]->isChecked());
    EXPECT_EQ(first.ChosenLevel, PuzzleLevel::Medium);
    EXPECT_TRUE(first.FamiliarWordsAction->isChecked());

    first.LevelActions[2]->trigger();
    first.FamiliarWordsAction->trigger();
    EXPECT_FALSE(first.LevelActions[1]->isChecked());
    form.reset();

    TForm1& second = StartWindow();
    EXPECT_EQ(second.ChosenLevel, PuzzleLevel::Hard);
    EXPECT_TRUE(second.LevelActions[2]->isChecked());
    EXPECT_FALSE(second.LevelActions[1]->isChecked());
    EXPECT_FALSE(second.FamiliarWordsAction->isChecked());
    EXPECT_EQ(ReadFile("tessel.ini"), "[Game]\nLevel=hard\nFamiliar words only=false\n");
}

TEST_F(OneAnswerTest, AChoiceThatCannotBeKeptIsToldInTheStatusBar) {
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(FilePath("tessel.ini"))));
    TForm1& w = StartWindow();
    w.LevelActions[0]->trigger();
    EXPECT_EQ(w.ChosenLevel, PuzzleLevel::Easy); // for this window all the same
    const std::string message = w.statusBar()->currentMessage().toStdString();
    EXPECT_EQ(message.rfind("Cannot keep the choice in tessel.ini: ", 0), 0u) << message;
}

// In the window as it opens, the message names the file and gives the reason
// whole, before the answer count.
TEST_F(OneAnswerTest, AChoiceThatCannotBeKeptIsToldWithItsReasonWhole) {
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(FilePath("tessel.ini"))));
    TForm1& w = StartWindow();
    w.PageControl1->setCurrentWidget(w.PlayPage);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    Answers();
    w.LevelActions[0]->trigger();
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(),
              "Cannot keep the choice in tessel.ini: it is a folder");
}

TEST_F(OneAnswerTest, ALevelThatTheWordsCannotGiveIsSoughtUntilThePersonStops) {
    // Every puzzle of the fixture's six words falls to the rules alone.
    TForm1& w = StartWindow();
    w.LevelActions[2]->trigger();
    dialogs.ExpectYesNo("No Hard puzzle found yet.  Keep looking?", Answer::Yes);
    dialogs.ExpectYesNo("No Hard puzzle found yet.  Keep looking?", Answer::No);
    dialogs.ExpectMessage("No solution found");
    Command()->trigger();
    dialogs.VerifyDone();
    EXPECT_TRUE(w.StopPanel->isHidden());
}

TEST_F(OneAnswerTest, TheStopPanelEndsTheSearchForAPuzzleWithoutAQuestion) {
    TForm1& w = StartWindow();
    w.show();
    w.LevelActions[2]->trigger(); // never reached: the search would go on
    QTimer::singleShot(0, &w, [&w] { QTest::mouseClick(w.StopPanel, Qt::LeftButton); });
    dialogs.ExpectMessage("No solution found");
    Command()->trigger();
    dialogs.VerifyDone();
    EXPECT_TRUE(w.StopPanel->isHidden());
    EXPECT_EQ(w.CurCase.Solution, "TUBERAANY");
}

TEST_F(OneAnswerTest, FamiliarWordsAloneMakeTheGridAndAnyWordCountsForItsAnswers) {
    WriteFile("General.Dic", "any\nare\nbat\nbay\nera\ntea\nten\ntub\nurn\n");
    WriteFile("Familiar.Dic", "are\nbat\nten\n");
    TForm1& w = StartWindow();
    w.Duplicates->click();
    for (int run = 0; run < 3; ++run) {
        RunCommand();
        EXPECT_EQ(w.CurCase.Solution, "BATARETEN");
    }
    EXPECT_EQ(Answers(), OneEasyAnswer);
    EXPECT_EQ(w.statusBar()->currentMessage(), "");
}

TEST_F(OneAnswerTest, WithoutTheirListFamiliarWordsGiveWayToAnyWord) {
    TForm1& w = StartWindow();
    RunCommand();
    EXPECT_EQ(w.statusBar()->currentMessage(),
              "Familiar.Dic not found: the puzzle may use any word");
    EXPECT_EQ(CountLetters(w.CurCase.GridLetters), 1);
}

} // namespace

namespace {

// In the window as it opens, the note fits before the answer count: it is read
// whole, not cut off.
TEST_F(OneAnswerTest, TheNoteWithoutTheListOfFamiliarWordsIsReadWhole) {
    TForm1& w = StartWindow();
    w.PageControl1->setCurrentWidget(w.PlayPage);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    RunCommand();
    Answers();
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(),
              "Familiar.Dic not found: the puzzle may use any word");
}

} // namespace
