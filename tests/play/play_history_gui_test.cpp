// Undo and redo on the main window with real keys: Ctrl+Z, Ctrl+Y and
// Ctrl+Shift+Z on the grid, the Edit menu's commands, restart and manual entry
// as steps, and a history that starts empty with every case shown.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>

#include "play/play_window_gui.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

const char* const Solved = "You solved it! \r   Congratulations!";

class PlayHistoryTest : public PlayWindowTest {
protected:
    void RedoShifted() { Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
};

TEST_F(PlayHistoryTest, UndoAndRedoAPlacedLetterWithItsPoolAndCursor) {
    TForm1& w = Start();
    TypeIntoCell(0, 1, "e");
    ASSERT_EQ(Cell(0, 1), "E");
    ASSERT_EQ(Pool(), "AANRTUY");

    Undo();
    EXPECT_EQ(Cell(0, 1), " ");
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(Cursor(), std::pair(0, 1));
    EXPECT_FALSE(w.History.CanUndo());

    Redo();
    EXPECT_EQ(Cell(0, 1), "E");
    EXPECT_EQ(Pool(), "AANRTUY");
    EXPECT_EQ(Cursor(), std::pair(1, 1));
    Undo();
    RedoShifted();
    EXPECT_EQ(Cell(0, 1), "E");
    EXPECT_FALSE(w.History.CanRedo());
    Redo(); // nothing to redo: the keys never reach the grid as letters
    Undo();
    Undo();
    EXPECT_EQ(Cell(0, 1), " ");
    EXPECT_EQ(Cell(2, 0), "B");
    EXPECT_EQ(dialogs.beeps, 0);
}

// The pool shows each step: AAENRTUY at the start, AAENRUY with T placed, AANRTUY with E over T,
// and AABNRTUY with the B taken out. Three undos walk that list back and three redos walk it
// forward.
TEST_F(PlayHistoryTest, AnOverwriteAndAnEmptiedCellAreStepsOfTheirOwn) {
    Start();
    TypeIntoCell(0, 0, "t");
    TypeIntoCell(0, 0, "e"); // the T goes back to the pool
    ClickCell(2, 0);
    Key(Qt::Key_Delete); // the pre-filled B goes to the pool
    Key(Qt::Key_Right);  // a move is no step
    ASSERT_EQ(Letters(), "E        ");
    ASSERT_EQ(Pool(), "AABNRTUY");

    Undo();
    EXPECT_EQ(Letters(), "E B      ");
    EXPECT_EQ(Pool(), "AANRTUY");
    // The cursor comes from the moment just before the Delete, not from where the Right key left
    // it.
    EXPECT_EQ(Cursor(), std::pair(2, 0));
    Undo();
    EXPECT_EQ(Letters(), "T B      ");
    EXPECT_EQ(Pool(), "AAENRUY");
    EXPECT_EQ(Cursor(), std::pair(0, 0));
    Undo();
    EXPECT_EQ(Letters(), "  B      ");
    EXPECT_EQ(Pool(), "AAENRTUY");
    Redo();
    Redo();
    Redo();
    EXPECT_EQ(Letters(), "E        ");
    EXPECT_EQ(Pool(), "AABNRTUY");
}

TEST_F(PlayHistoryTest, ANewStepAfterUndoDropsTheStepsUndone) {
    TForm1& w = Start();
    TypeIntoCell(0, 0, "tu");
    Undo();
    // No click is needed: the undo put the cursor back on (1, 0), where the U had been, so the E
    // lands there and gives TEB.
    Type("e");
    EXPECT_FALSE(w.History.CanRedo());
    Redo(); // nothing to redo
    EXPECT_EQ(Letters(), "TEB      ");
    Undo();
    Undo();
    EXPECT_EQ(Letters(), "  B      ");
}

TEST_F(PlayHistoryTest, TheEditMenuCommandsDoTheSame) {
    TForm1& w = Start();
    TypeIntoCell(0, 0, "t");
    w.UndoAction->trigger();
    EXPECT_EQ(Letters(), "  B      ");
    w.RedoAction->trigger();
    EXPECT_EQ(Letters(), "T B      ");
    EXPECT_EQ(w.UndoAction->text(), "&Undo");
    // Qt takes the first of several shortcuts as the primary one, and the lists are compared in
    // order, so Ctrl+Shift+Z must come before Ctrl+Y.
    EXPECT_EQ(w.RedoAction->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                   QKeySequence(Qt::CTRL | Qt::Key_Y)}));
}

// The history holds three steps: T, U and the restart. The first undo returns to TUB with pool
// AAENRY, the second takes off the U, and two redos end at the restarted grid again.
TEST_F(PlayHistoryTest, RestartIsOneStepThatCanBeUndone) {
    TForm1& w = Start();
    TypeIntoCell(0, 0, "tu");
    QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
    ASSERT_EQ(Letters(), "  B      ");
    w.Grid->setFocus();
    Undo();
    EXPECT_EQ(Letters(), "TUB      ");
    EXPECT_EQ(Pool(), "AAENRY");
    Undo();
    EXPECT_EQ(Letters(), "T B      ");
    Redo();
    Redo();
    EXPECT_EQ(Letters(), "  B      ");
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_FALSE(w.History.CanRedo());
}

TEST_F(PlayHistoryTest, UndoingARestartThatDrewNewHintsCountsTheAnswersAgain) {
    TForm1& w = Start();
    QTest::keyClick(w.Prefill, Qt::Key_Down); // no hints: the case is shown anew
    w.WaitForAnswerCount();
    const QString withoutHints = w.AnswersLbl->text();
    QTest::mouseClick(w.ResetBtn, Qt::LeftButton); // back to one hint, drawn anew
    w.WaitForAnswerCount();
    // Guards the last check: if both hint counts gave the same text, an undo that left the label
    // alone would pass too.
    ASSERT_NE(w.AnswersLbl->text(), withoutHints);
    w.Grid->setFocus();
    Undo();
    w.WaitForAnswerCount();
    EXPECT_EQ(w.AnswersLbl->text(), withoutHints);
}

TEST_F(PlayHistoryTest, ShowingACaseStartsAnEmptyHistory) {
    TForm1& w = Start();
    TypeIntoCell(0, 0, "t");
    QTest::mouseClick(w.GenBtn, Qt::LeftButton); // a new case
    ASSERT_EQ(Letters(), "         ");
    EXPECT_FALSE(w.History.CanUndo());
    w.Grid->setFocus();
    Undo();
    EXPECT_EQ(Letters(), "         ");
    EXPECT_EQ(Pool(), "AABENRTUY");
}

// A new hint count and a search that shows a solution change the grid as a
// restart does: each is one step, and Undo brings back the letters placed.
TEST_F(PlayHistoryTest, ANewHintCountIsOneStepThatCanBeUndone) {
    TForm1& w = Start();
    TypeIntoCell(0, 0, "t");
    QTest::keyClick(w.Prefill, Qt::Key_Up); // two hints: the case is shown anew
    ASSERT_EQ(Letters(), " UB      ");
    w.Grid->setFocus();
    Undo();
    EXPECT_EQ(Letters(), "T B      ");
    EXPECT_EQ(Pool(), "AAENRUY");
    EXPECT_EQ(w.Prefill->value(), 1);
    Redo();
    EXPECT_EQ(Letters(), " UB      ");
    EXPECT_EQ(Pool(), "AAENRTY");
    EXPECT_EQ(w.Prefill->value(), 2);
    Undo();
    Undo();
    EXPECT_EQ(Letters(), "  B      ");
}

TEST_F(PlayHistoryTest, ASearchThatShowsTheSolutionIsOneStepThatCanBeUndone) {
    TForm1& w = Start();
    TypeIntoCell(0, 0, "ua");
    dialogs.ExpectYesNo("Solution already exists, search anyway?", Answer::No);
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    ASSERT_EQ(Letters(), "TUBERAANY");
    w.Grid->setFocus();
    Undo();
    EXPECT_EQ(Letters(), "UAB      ");
    EXPECT_EQ(Pool(), "AENRTY");
    Redo();
    EXPECT_EQ(Letters(), "TUBERAANY");
    EXPECT_EQ(Pool(), "");
}

// The first step that completes the grid brings the solved message; steps
// that complete it again, by undo, redo or typing, bring no second one until
// a case is shown anew.
TEST_F(PlayHistoryTest, TheSolvedMessageComesOncePerCaseAndHistory) {
    TForm1& w = Start();
    TypeIntoCell(0, 0, "tu");
    Key(Qt::Key_Right);
    Type("eraan");
    dialogs.ExpectMessage(Solved);
    Type("y");
    dialogs.VerifyDone();
    Undo();
    EXPECT_EQ(Pool(), "Y");
    Redo();
    EXPECT_EQ(Pool(), "");

    ClickCell(1, 1);
    Key(Qt::Key_Delete);
    Undo(); // complete again
    Redo();
    Type("r");
    EXPECT_EQ(Pool(), "");
    QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
    w.Grid->setFocus();
    Undo();
    EXPECT_EQ(Letters(), "TUBERAANY");
    dialogs.VerifyDone();

    QTest::mouseClick(w.GenBtn, Qt::LeftButton); // a new case: a new first solve
    std::string solution = w.CurCase.Solution;
    std::transform(solution.begin(), solution.end(), solution.begin(), ::tolower);
    dialogs.ExpectMessage(Solved);
    TypeIntoCell(0, 0, solution.c_str());
    dialogs.VerifyDone();
}

// From the oldest, the steps are the T, the hand entry with its nine pool letters, and the B
// placed in the grid. The first undo leaves an empty grid and the pool in typed order; the second
// leaves the entry mode altogether.
TEST_F(PlayHistoryTest, ManualEntryEditsAreStepsAndItsStartCanBeUndone) {
    TForm1& w = Start();
    TypeIntoCell(0, 0, "t");
    w.Unused->setFocus();
    dialogs.ExpectYesNo("Do you want to manually enter a new puzzle?", Answer::Yes);
    dialogs.ExpectMessage(
        "Enter 9 letters here, then enter into the grid letters from this set to be pre-filled.");
    QTest::keyClicks(w.Unused, "aaenrtuyb");
    dialogs.VerifyDone();
    TypeIntoCell(2, 0, "b");
    ASSERT_EQ(Letters(), "  B      ");
    // During a hand entry the box follows the letters placed in the grid: 1 with the B, 0 once it
    // is undone, and 1 again after the redo.
    ASSERT_EQ(w.Prefill->value(), 1);

    Undo();
    EXPECT_EQ(Letters(), "         ");
    EXPECT_EQ(Pool(), "AAENRTUYB");
    EXPECT_EQ(w.Prefill->value(), 0);
    EXPECT_TRUE(w.ManualEntry);
    Undo(); // back before the entry began
    EXPECT_FALSE(w.ManualEntry);
    EXPECT_FALSE(w.SetCurrentBtn->isVisible());
    EXPECT_TRUE(w.Prefill->isEnabled());
    EXPECT_EQ(w.Prefill->value(), 1);
    EXPECT_EQ(Letters(), "T B      ");
    EXPECT_EQ(Pool(), "AAENRUY");
    Redo();
    EXPECT_TRUE(w.ManualEntry);
    EXPECT_TRUE(w.SetCurrentBtn->isVisible());
    EXPECT_FALSE(w.Prefill->isEnabled());
    Redo();
    EXPECT_EQ(Letters(), "  B      ");
    EXPECT_EQ(w.Prefill->value(), 1);

    // Accepting the entry ends it and leaves no steps, so undo cannot lead back into it.
    QTest::mouseClick(w.SetCurrentBtn, Qt::LeftButton);
    EXPECT_FALSE(w.ManualEntry);
    EXPECT_FALSE(w.History.CanUndo());
}

// The letters typed into the pool box are no step of their own: undoing the
// start of the entry takes them away with it, and Redo brings them back.
TEST_F(PlayHistoryTest, RedoOfAnEntryStartBringsBackThePoolTyped) {
    TForm1& w = Start();
    BeginEntry("aaenrtuyb");
    w.Grid->setFocus();
    Undo();
    EXPECT_FALSE(w.ManualEntry);
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(Letters(), "  B      ");
    Redo();
    EXPECT_TRUE(w.ManualEntry);
    EXPECT_EQ(Pool(), "AAENRTUYB");
    EXPECT_EQ(Letters(), "         ");
    QTest::mouseClick(w.SetCurrentBtn, Qt::LeftButton);
    EXPECT_FALSE(w.ManualEntry);
    EXPECT_EQ(w.CurCase.FillLetters, "AABENRTUY");
}

TEST_F(PlayHistoryTest, RedoOfAnEntryStartShowsThePoolTheNextStepFound) {
    TForm1& w = Start();
    BeginEntry("aaenrtuyb");
    w.Grid->setFocus();
    TypeIntoCell(2, 0, "b");
    Undo();
    Undo();
    Redo();
    EXPECT_TRUE(w.ManualEntry);
    EXPECT_EQ(Pool(), "AAENRTUYB");
    EXPECT_EQ(Letters(), "         ");
    Redo();
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(Letters(), "  B      ");
    QTest::mouseClick(w.SetCurrentBtn, Qt::LeftButton);
    EXPECT_EQ(w.CurCase.FillLetters, "AAENRTUY");
    EXPECT_EQ(w.CurCase.GridLetters, "..B......");
}

} // namespace
