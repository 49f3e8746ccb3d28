// Game menu "New puzzle with one answer" on the window, with scripted answers.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "puzzle/case.h"
#include "support/sample_cases.h"
#include "support/window_fixture_gui.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

// Command() finds the action by this text, so it must match the menu entry exactly.
const QString kCommand = QStringLiteral("New puzzle with one answer");

// The helpers work on the window held in form, so StartWindow has to come before any of them.
class OneAnswerTest : public WindowTest {
protected:
    QAction* Command() const {
        for (QAction* action : form->GameMenu->actions())
            if (action->text() == kCommand)
                return action;
        return nullptr;
    }
    // The ASSERT needs a void function and leaves only this helper, so a test goes on after a
    // missing command.
    void RunCommand() {
        QAction* command = Command();
        ASSERT_NE(command, nullptr);
        command->trigger();
    }
    // The count is not ready as soon as the grid changes, so the label is read only after waiting
    // for it.
    std::string Answers() {
        form->WaitForAnswerCount();
        return form->AnswersLbl->text().toStdString();
    }
    // The cells the grid shows, row by row, "." for an empty one.
    std::string ShownCells() const {
        // Turning the space of an empty cell into "." gives the same form as GridLetters, so the
        // two compare directly.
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
    // The diagonal cells 0, 4 and 8 are the multiples of 4, and a hint there would fit both grids.
    // Cell 1 does tell them apart: U in TUBERAANY, E in TEAURNBAY.
    EXPECT_NE(cell % 4, 0) << hints;
    EXPECT_EQ(hints[cell], grid[cell]);
    EXPECT_EQ(ShownCells(), hints);
    EXPECT_EQ(w.Prefill->value(), 1);
    // HintOrder numbers cells from 1, so a hint at index 5 stands there as 6.
    EXPECT_EQ(w.HintOrder.back(), cell + 1);
    EXPECT_EQ(w.CurCase.StartHints, 1);
    EXPECT_EQ(w.CurCase.Name, "Default");
    EXPECT_FALSE(w.CaseModified);
    EXPECT_TRUE(w.StopPanel->isHidden());
    EXPECT_EQ(Answers(), "One answer");

    // Fewer hints give the second answer back; Restart shows the hint again.
    w.Prefill->setValue(0);
    // The grid and its transpose use the same nine letters, so with no cell shown both fit.
    EXPECT_EQ(Answers(), "2 answers");
    QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
    EXPECT_EQ(ShownCells(), hints);
    EXPECT_EQ(Answers(), "One answer");
}

TEST_F(OneAnswerTest, RestartGivesBackAllTheHints) {
    // Any two B's among A's need both B's shown (see the hint chooser's tests).
    WriteFile("General.Dic", "aaa\naab\naba\nabb\nbaa\nbab\nbba\nbbb\n");
    TForm1& w = StartWindow();
    w.Duplicates->click();
    RunCommand();
    // The number of B's varies with the grid drawn, so the expected count is taken from the case
    // instead of being fixed.
    const int hints = CountLetters(w.CurCase.GridLetters);
    EXPECT_EQ(w.Prefill->value(), hints);
    EXPECT_EQ(w.CurCase.StartHints, hints);
    // Clearing the hints first shows that Restart goes back to the count the puzzle started with,
    // not to the current value.
    w.Prefill->setValue(0);
    QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
    EXPECT_EQ(ShownCells(), w.CurCase.GridLetters);
    EXPECT_EQ(Answers(), "One answer");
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
    // Ticked before the command runs, since BAT, ARE and TEN each stand both as a row and as a
    // column.
    w.Duplicates->click();
    RunCommand();
    dialogs.VerifyDone();
    EXPECT_EQ(w.CurCase.Solution, "BATARETEN");
    EXPECT_EQ(w.CurCase.GridLetters, ".........");
    EXPECT_EQ(w.Prefill->value(), 0);
    EXPECT_EQ(w.CurCase.StartHints, 0);
    EXPECT_EQ(Answers(), "One answer");
}

TEST_F(OneAnswerTest, WithTheBoxClearAGridMayNotRepeatAWord) {
    // The only grid of BAT ARE TEN has its rows as its columns.
    WriteFile("General.Dic", "are\nbat\nten\n");
    TForm1& w = StartWindow();
    // Each attempt reaches only the square, which the clear box rules out, so the question comes
    // after 16 of them and No ends the search.
    dialogs.ExpectYesNo("No solution after trying 16 start words.  Keep looking?", Answer::No);
    dialogs.ExpectMessage("No solution found");
    RunCommand();
    dialogs.VerifyDone();
    EXPECT_EQ(w.CurCase.Solution, "TUBERAANY");
    // A failed search keeps the old solution but leaves Prefill at 0, whereas the refused command
    // in the next test leaves it at 1.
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

} // namespace
