// Game menu "Next step" on the main window with real keys: a letter that
// follows with its reason, a wrong letter first, a letter of the solution
// when nothing follows, undo, and the shapes that mark the cells.

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>

#include "play/play_window_gui.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

// The fixture's medium dictionary holds the default case's words, TUB ERA ANY
// by rows and TEA URN BAY by columns, and no others.
class NextStepTest : public PlayWindowTest {
protected:
    void NextStep() { Key(Qt::Key_H, Qt::ControlModifier); }
    void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
    std::string Status() const { return form->statusBar()->currentMessage().toStdString(); }
    // The grid row by row as one string, "." for an empty cell.
    std::string Letters() const {
        std::string letters;
        for (const std::string& cell : GridTexts())
            letters += cell == " " ? '.' : cell.front();
        return letters;
    }
    QColor Pixel(QPoint at) const { return form->Grid->grab().toImage().pixelColor(at); }
    // The pixels of a cell in the colour of Next step's frame.
    int FramePixels(int col, int row) const {
        const QImage image = form->Grid->grab().toImage();
        const QRect cell = form->Grid->CellRect(col, row);
        int count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                count += image.pixelColor(x, y) == QColor(0, 110, 0);
        return count;
    }
};

TEST_F(NextStepTest, ALetterThatFollowsIsPlacedFramedAndExplained) {
    TForm1& w = Start();
    NextStep();
    EXPECT_EQ(Letters(), "T.B......");
    EXPECT_EQ(Pool(), "AAENRUY");
    EXPECT_EQ(Status(), "Only TUB fits row 1");
    EXPECT_EQ(w.NextStepCell, 0);
    EXPECT_EQ(Cursor(), std::pair(0, 0));

    ClickCell(2, 2); // the framed cell is painted unfocused
    EXPECT_GT(FramePixels(0, 0), 100);
    EXPECT_EQ(FramePixels(1, 0), 0);

    NextStep();
    EXPECT_EQ(Letters(), "TUB......");
    EXPECT_EQ(w.NextStepCell, 1);
    EXPECT_EQ(Status(), "Only TUB fits row 1");
}

TEST_F(NextStepTest, UndoTakesTheStepBackWithItsFrameAndReason) {
    TForm1& w = Start();
    NextStep();
    Undo();
    EXPECT_EQ(Letters(), "..B......");
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(w.NextStepCell, -1);
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(w.History.CanUndo());
}

TEST_F(NextStepTest, AWrongLetterIsToldAndUnderlinedFirst) {
    TForm1& w = Start();
    TypeIntoCell(1, 1, "e"); // the solution has R there
    ClickCell(2, 2);
    NextStep();
    EXPECT_EQ(Status(), "The letter at row 2, column 2 is wrong");
    EXPECT_EQ(Letters(), "..B.E....");
    EXPECT_TRUE(w.MarkedWrong(1, 1));
    const QRect wrong = w.Grid->CellRect(1, 1);
    EXPECT_EQ(Pixel({wrong.center().x(), wrong.bottom() - 4}), QColor(Qt::red));

    Key(Qt::Key_Up); // a move changes nothing
    EXPECT_TRUE(w.MarkedWrong(1, 1));
    ClickCell(1, 1);
    Key(Qt::Key_Delete);
    EXPECT_FALSE(w.MarkedWrong(1, 1));
    EXPECT_EQ(Status(), "");
}

TEST_F(NextStepTest, WhenNothingFollowsALetterOfTheSolutionIsShown) {
    // Without hints the grid and its transpose are both answers: the rules
    // place the R, T and Y they share and then stall.
    TForm1& w = Start();
    w.Prefill->setValue(0);
    w.Grid->setFocus();
    for (int step = 0; step < 3; ++step)
        NextStep();
    ASSERT_EQ(Letters(), "T...R...Y");
    NextStep();
    EXPECT_EQ(Status(), "Nothing follows from the rules here: row 1, column 2 is U");
    EXPECT_EQ(Letters(), "TU..R...Y");
    EXPECT_EQ(w.NextStepCell, 1);
    Undo();
    EXPECT_EQ(Letters(), "T...R...Y");
}

TEST_F(NextStepTest, TheLastStepSolvesThePuzzle) {
    Start();
    for (int step = 0; step < 7; ++step)
        NextStep();
    dialogs.ExpectMessage("You solved it! \r   Congratulations!");
    NextStep();
    dialogs.VerifyDone();
    EXPECT_EQ(Letters(), "TUBERAANY");
    NextStep();
    EXPECT_EQ(Status(), "The grid is solved");
}

TEST_F(NextStepTest, AHandEnteredPuzzleWithoutSolutionHasNoNextStep) {
    TForm1& w = Start();
    w.CurCase.Solution.clear();
    NextStep();
    EXPECT_EQ(Status(), "Next step needs the solution: run the search first");
    EXPECT_EQ(Letters(), "..B......");
    QAction* command = nullptr;
    for (QAction* action : w.GameMenu->actions())
        if (action->text() == "Next step")
            command = action;
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
}

// While a puzzle is entered by hand, Next step and Check letters say what to do
// first, whole, before the answer count.
TEST_F(NextStepTest, DuringAManualEntryTheWayOnIsReadWhole) {
    TForm1& w = Start();
    w.Unused->setFocus();
    dialogs.ExpectYesNo("Do you want to manually enter a new puzzle?", Answer::Yes);
    dialogs.ExpectMessage("Enter 9 letters here, then enter into the grid letters from this set "
                          "to be pre-filled.");
    QTest::keyClicks(w.Unused, "a");
    dialogs.VerifyDone();
    ASSERT_TRUE(w.ManualEntry);
    w.Grid->setFocus();
    NextStep();
    EXPECT_EQ(Status(), "Set the hand-entered puzzle as current case first");
    for (QAction* action : w.GameMenu->actions())
        if (action->text() == "Check letters")
            action->trigger();
    EXPECT_EQ(Status(), "Set the hand-entered puzzle as current case first");
}

} // namespace
