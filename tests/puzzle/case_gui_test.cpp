// The case on the window: hint counts, size choice, restart and the radio-group rule.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTest>

#include "puzzle/case.h"
#include "support/sample_cases.h"
#include "support/window_fixture_gui.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

using Cells = std::vector<std::string>;

// Types a hint count into the spin box as a person does.
void TypeHintCount(QSpinBox& spin, const QString& count) {
    spin.setFocus();
    // Selecting the old count first makes the typed digit replace it instead of joining it.
    spin.selectAll();
    QTest::keyClicks(&spin, count);
}

} // namespace

// Hints come in a fixed order, first B, then U, then the A of the second row, and each revealed
// letter leaves the pool. One hint stands last because the box already starts at 1, and typing 1
// at the outset would change nothing.
TEST_F(WindowTest, HintCountsOnTheDefaultCase) {
    struct Row {
        int hints;
        std::string pool;
        Cells cells;
    };
    const std::string _ = " ";
    const Row rows[] = {
        {0, "AABENRTUY", {_, _, _, _, _, _, _, _, _}},
        {2, "AAENRTY", {_, "U", "B", _, _, _, _, _, _}},
        {3, "AENRTY", {_, "U", "B", _, _, "A", _, _, _}},
        {9, "", {"T", "U", "B", "E", "R", "A", "A", "N", "Y"}},
        {1, "AAENRTUY", {_, _, "B", _, _, _, _, _, _}},
    };
    TForm1& w = StartWindow();
    w.show();
    for (const Row& row : rows) {
        TypeHintCount(*w.Prefill, QString::number(row.hints));
        ASSERT_EQ(w.Prefill->value(), row.hints);
        EXPECT_EQ(Pool(), row.pool) << row.hints << " hints";
        EXPECT_EQ(GridTexts(), row.cells) << row.hints << " hints";
        EXPECT_EQ(w.CurCase.FillLetters, row.pool);
        EXPECT_EQ(w.CurCase.StartHints, 1) << "a hint change keeps the restart count";
    }
    // Changing the count must not reshuffle the order, or the same count could reveal other cells
    // the next time.
    EXPECT_EQ(w.HintOrder, DefaultHintOrder());
}

// Choosing 4x4 empties the grid and sets the case's size to 4, but the pool keeps its eight
// letters. Asking for another hint then fails twice over: there is no solution for 16 cells, and
// the pool and grid letters do not add up to 16.
TEST_F(WindowTest, HintChangeAfterChoosingAnotherSizeReportsAndChangesNothing) {
    TForm1& w = StartWindow();
    w.show();
    ClickItem(*w.Sizegrp, 1);
    EXPECT_EQ(w.Grid->ColCount(), 4);
    EXPECT_EQ(w.Grid->RowCount(), 4);
    EXPECT_EQ(GridTexts(), Cells(16, " "));
    // Each cell takes 41 pixels with its line: 4 * 41 = 164, and 3 * 41 = 123 for a 3x3 grid.
    EXPECT_EQ(w.Grid->size(), QSize(164, 164)) << "four cells and their grid lines";
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(w.Prefill->maximum(), 16);
    EXPECT_EQ(w.Prefill->value(), 1);
    EXPECT_EQ(w.GridSize, 4);
    EXPECT_EQ(w.CurCase.Size, 4);

    const TCaserec before = w.CurCase;
    dialogs.ExpectMessage("Cannot pre-fill, solution not yet calculated");
    dialogs.ExpectMessage("Error in puzzle definition Size must be 3, 4, or 5 and GridLetters + "
                          "FillLetters must be Size*Size");
    QTest::keyClick(w.Prefill, Qt::Key_Up);
    dialogs.VerifyDone();
    EXPECT_EQ(w.CurCase, before);
    EXPECT_EQ(GridTexts(), Cells(16, " "));
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(w.Sizegrp->ItemIndex(), 1);
    EXPECT_EQ(w.CurrentLbl->text(), "Current Puzzle: Default");
}

TEST_F(WindowTest, RestartPutsBackTheStartingStateAfterPlay) {
    TForm1& w = StartWindow();
    w.show();
    TypeHintCount(*w.Prefill, "3");
    // Two letters placed from the pool, the second over the hint U.
    QTest::mouseClick(w.Grid, Qt::LeftButton, Qt::NoModifier, w.Grid->CellRect(0, 0).center());
    // With three hints the pool is AENRTY. The T leaves it and the cursor moves on to the U; the E
    // then replaces the U, which goes back, and ANRUY is left.
    QTest::keyClicks(w.Grid, "te");
    ASSERT_EQ(w.Grid->Cell(0, 0), "T");
    ASSERT_EQ(w.Grid->Cell(1, 0), "E");
    ASSERT_EQ(Pool(), "ANRUY");
    w.Label4->setText("2 solutions found");
    QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
    EXPECT_EQ(w.Prefill->value(), 1);
    EXPECT_EQ(GridTexts(), kDefaultCaseCells);
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(w.Label4->text(), "0 solutions found");
    EXPECT_FALSE(w.ManualEntry);
    EXPECT_TRUE(w.SetCurrentBtn->isHidden());
}

TEST_F(WindowTest, RestartAbandonsAHandEntry) {
    TForm1& w = StartWindow();
    w.show();
    // The entry state is set directly, which spares the dialogs that typing into the pool box
    // brings up.
    w.ManualEntry = true;
    w.SetCurrentBtn->show();
    w.Prefill->setEnabled(false);
    w.Unused->setText("XYZ");
    QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
    EXPECT_FALSE(w.ManualEntry);
    EXPECT_TRUE(w.SetCurrentBtn->isHidden());
    EXPECT_TRUE(w.Prefill->isEnabled());
    EXPECT_EQ(Pool(), "AAENRTUY");
}

// The entry begins from three hints, yet the restart must give the case's starting count of one,
// not the state just before the entry.
TEST_F(WindowTest, RestartDuringAHandEntryRedrawsTheStartingHints) {
    TForm1& w = StartWindow();
    w.show();
    TypeHintCount(*w.Prefill, "3");
    dialogs.ExpectYesNo("Do you want to manually enter a new puzzle?", Answer::Yes);
    dialogs.ExpectMessage("Enter 9 letters here, then enter into the grid letters from this set "
                          "to be pre-filled.");
    QTest::keyClick(w.Unused, Qt::Key_X);
    ASSERT_TRUE(w.ManualEntry);
    QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
    EXPECT_FALSE(w.ManualEntry);
    EXPECT_TRUE(w.Prefill->isEnabled());
    EXPECT_EQ(w.Prefill->value(), 1);
    EXPECT_EQ(GridTexts(), kDefaultCaseCells);
    EXPECT_EQ(Pool(), "AAENRTUY");
}

// With an empty solution the hints cannot be drawn again, and trying to would bring up the message
// that the solution is not yet calculated. No dialog is expected here: the starting B and pool
// have to come back without it.
TEST_F(WindowTest, RestartOfACaseWithoutSolutionAsksNothing) {
    TForm1& w = StartWindow();
    w.show();
    TCaserec handMade = w.CurCase;
    handMade.Solution.clear();
    handMade.StartHints = 1;
    w.CurCase = handMade;
    {
        // Setting the box would otherwise run the hint change, which needs the solution. The
        // blocker ends with the braces, so the restart runs with signals on.
        const QSignalBlocker quiet(w.Prefill);
        w.Prefill->setValue(4);
    }
    QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
    EXPECT_EQ(w.Prefill->value(), 1);
    EXPECT_EQ(GridTexts(), kDefaultCaseCells);
    EXPECT_EQ(Pool(), "AAENRTUY");
}

TEST_F(WindowTest, RadioGroupRunsItsHandlerOnlyForAnotherItem) {
    TForm1& w = StartWindow();
    w.show();
    // The item already selected: nothing runs, so the grid keeps its B.
    w.Sizegrp->SetItemIndex(0);
    ClickItem(*w.Sizegrp, 0);
    EXPECT_EQ(GridTexts()[2], "B");
    EXPECT_EQ(w.Sizegrp->ItemIndex(), 0);

    // Another item from code runs the handler, as a click does.
    w.Sizegrp->SetItemIndex(2);
    EXPECT_EQ(w.Grid->ColCount(), 5);
    EXPECT_EQ(w.Prefill->maximum(), 25);
    ClickItem(*w.Sizegrp, 0);
    EXPECT_EQ(w.Grid->ColCount(), 3);
    EXPECT_EQ(GridTexts(), Cells(9, " "));
    EXPECT_EQ(w.Prefill->maximum(), 9);

    // -1 clears the selection and runs nothing.
    w.Grid->SetCell(1, 1, "Q");
    // The Q serves as a marker: the size handler empties the cells, so a Q still there shows that
    // it did not run.
    w.Sizegrp->SetItemIndex(-1);
    EXPECT_EQ(w.Sizegrp->ItemIndex(), -1);
    EXPECT_EQ(w.Grid->Cell(1, 1), "Q");
    w.Sizegrp->SetItemIndex(0);
    EXPECT_EQ(w.Grid->Cell(1, 1), " ") << "selecting again from none runs the handler";
}

// The letters arrive unsorted and in mixed case and are normalised before they are shown. The size
// matches the selected radio item, so the size handler, which would empty the cells, does not run
// and the B stays.
TEST_F(WindowTest, ShowingACaseOfTheSelectedSizeKeepsItsCells) {
    TForm1& w = StartWindow();
    TCaserec c = DefaultCase();
    c.Name = "Mixed";
    c.FillLetters = "yuTRaena";
    c.GridLetters = "..b......";
    w.ShowCase(c);
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(GridTexts()[2], "B");
    EXPECT_EQ(w.CurCase.GridLetters, "..B......");
    EXPECT_EQ(w.CurrentLbl->text(), "Current Puzzle: Mixed");
}

TEST_F(WindowTest, RefusedCaseChangesNothing) {
    TForm1& w = StartWindow();
    struct Row {
        const char* what;
        std::int32_t size;
        std::string fill, grid;
    };
    // The first row fails on its size, the second on its count: eight pool letters and none in the
    // grid make 8, not 9.
    const Row rows[] = {
        {"size 6", 6, "AAENRTUY", "..B......"},
        {"eight pool letters, no grid letter", 3, "AAENRTUY", "........."},
    };
    for (const Row& row : rows) {
        TCaserec c = DefaultCase();
        c.Name = "Refused";
        c.Size = row.size;
        c.FillLetters = row.fill;
        c.GridLetters = row.grid;
        const TCaserec before = w.CurCase;
        dialogs.ExpectMessage(CaseDefinitionError);
        w.ShowCase(c);
        dialogs.VerifyDone();
        EXPECT_EQ(w.CurCase, before) << row.what;
        EXPECT_EQ(GridTexts()[2], "B") << row.what;
        EXPECT_EQ(w.CurrentLbl->text(), "Current Puzzle: Default") << row.what;
    }
}

// While the stop panel is up, a click moves the radio selection but leaves the grid alone, so 5x5
// is selected over a 3x3 grid. The next shown case, here through a hint change, brings the
// selection back to the grid's size.
TEST_F(WindowTest, SizeClickedWhileBusyIsSetBackByTheNextShownCase) {
    TForm1& w = StartWindow();
    w.show();
    w.ShowStopPanel(w.GenBtn->x(), w.GenBtn->y());
    ClickItem(*w.Sizegrp, 2);
    w.HideStopPanel();
    EXPECT_EQ(w.Sizegrp->ItemIndex(), 2);
    EXPECT_EQ(w.Grid->ColCount(), 3);

    QTest::keyClick(w.Prefill, Qt::Key_Up);
    EXPECT_EQ(w.Sizegrp->ItemIndex(), 0);
    EXPECT_EQ(w.Grid->ColCount(), 3);
    // Selecting 3x3 again ran the size handler after the cells were filled.
    EXPECT_EQ(GridTexts(), Cells(9, " "));
    EXPECT_EQ(Pool(), "AAENRTY");
    EXPECT_EQ(w.Grid->size(), QSize(123, 123));
}
