// The search command on the window, with scripted answers.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "support/plain_engines.h"
#include "support/window_fixture_gui.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

using Lines = std::vector<std::string>;

// Splitting on the line break keeps empty lines, so an empty memo comes back as one empty string
// and the blank line before a solution stays visible to the tests.
Lines MemoLines(const QPlainTextEdit& memo) {
    Lines lines;
    for (const QString& line : memo.toPlainText().split('\n'))
        lines.push_back(line.toStdString());
    return lines;
}

// The default case with nothing pre-filled: TUB/ERA/ANY and TEA/URN/BAY.
void TwoSolutionCase(TForm1& w) {
    w.CurCase.FillLetters = "AABENRTUY";
    w.CurCase.GridLetters = ".........";
    // With no stored solution the click goes straight to the search, so the tests need not script
    // "Solution already exists, search anyway?".
    w.CurCase.Solution.clear();
}

// The text is compared exactly, trailing blank included, so it matches only when the search takes
// less than a second.
const char* const kOneSolution = "1 solution found, Run time: 0 minutes, 0 seconds ";

} // namespace

TEST_F(WindowTest, StoredSolutionShownWhenNotSearchingAgain) {
    TForm1& w = StartWindow();
    w.show();
    // Answers are scripted before the click because the questions come up while the click is still
    // being handled.
    dialogs.ExpectYesNo("Solution already exists, search anyway?", Answer::No);
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    EXPECT_EQ(GridTexts(), (Lines{"T", "U", "B", "E", "R", "A", "A", "N", "Y"}));
    // The nine cells of the solution use up all nine letters, so none is left in the pool.
    EXPECT_EQ(Pool(), "");
    EXPECT_TRUE(w.StopPanel->isHidden());
    EXPECT_EQ(w.SolutionMemo->toPlainText(), "");
    EXPECT_EQ(dialogs.cursor, MouseCursor::Normal);
}

TEST_F(WindowTest, FoundSolutionStoredOrKeptByTheAnswers) {
    // The two answers to give, then the stored solution and the modified flag expected afterwards.
    struct Row {
        Answer save, replace;
        std::string stored;
        bool modified;
    };
    // Replacing is asked about only after Yes to saving, so the last row's second answer is never
    // used.
    const Row rows[] = {
        {Answer::Yes, Answer::Yes, "TUBERAANY", true},
        {Answer::Yes, Answer::No, "TEAURNBAY", false},
        {Answer::No, Answer::No, "TEAURNBAY", false},
    };
    for (const Row& row : rows) {
        // The first row ends with CaseModified true and the second expects false, so each row
        // relies on a window that carries nothing over from the row before.
        TForm1& w = StartWindow();
        w.show();
        // The transpose of the grid the search will find, so that keeping and replacing leave
        // different text in CurCase.Solution.
        w.CurCase.Solution = "TEAURNBAY";
        dialogs.ExpectYesNo("Solution already exists, search anyway?", Answer::Yes);
        dialogs.ExpectYesNo("We found a solution! Save as solution??", row.save);
        if (row.save == Answer::Yes)
            dialogs.ExpectYesNo("Replace current saved solution?", row.replace);
        // Despite this Yes the count stays at 1: only with the pre-filled cells cleared, as in
        // TwoSolutionCase, is the transpose a second solution.
        dialogs.ExpectYesNo("Continue searching?", Answer::Yes);
        QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
        dialogs.VerifyDone();
        EXPECT_EQ(w.CurCase.Solution, row.stored);
        EXPECT_EQ(w.CaseModified, row.modified);
        EXPECT_EQ(w.SolutionCount, 1);
        EXPECT_EQ(w.Label4->text().toStdString(), kOneSolution);
        EXPECT_EQ(MemoLines(*w.SolutionMemo), (Lines{"", "Solution #1", "TUB", "ERA", "ANY"}));
        EXPECT_EQ(GridTexts(), (Lines{"T", "U", "B", "E", "R", "A", "A", "N", "Y"}));
        EXPECT_TRUE(w.StopPanel->isHidden());
    }
}

TEST_F(WindowTest, NoToContinueEndsAtTheFirstSolution) {
    TForm1& w = StartWindow();
    w.show();
    TwoSolutionCase(w);
    // No solution was stored, so storing one asks nothing more.
    dialogs.ExpectYesNo("We found a solution! Save as solution??", Answer::Yes);
    // A Yes here would bring TEA/URN/BAY as a second solution, with two more questions.
    dialogs.ExpectYesNo("Continue searching?", Answer::No);
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    EXPECT_EQ(w.SolutionCount, 1);
    EXPECT_EQ(w.CurCase.Solution, "TUBERAANY");
    EXPECT_EQ(w.Label4->text().toStdString(), kOneSolution);
    EXPECT_EQ(MemoLines(*w.SolutionMemo), (Lines{"", "Solution #1", "TUB", "ERA", "ANY"}));
}

TEST_F(WindowTest, EverySolutionIsReportedAndTheTraceComesFirst) {
    TForm1& w = StartWindow();
    w.show();
    TwoSolutionCase(w);
    w.Debug->setChecked(true);
    // One round of questions for each of the two solutions, in the order they are asked.
    for (int n = 0; n < 2; ++n) {
        dialogs.ExpectYesNo("We found a solution! Save as solution??", Answer::No);
        dialogs.ExpectYesNo("Continue searching?", Answer::Yes);
    }
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    EXPECT_EQ(w.Label4->text().toStdString(), "2 solutions found, Run time: 0 minutes, 0 seconds ");
    const Lines memo = MemoLines(*w.SolutionMemo);
    // Stops the test here if the memo is too short for the indexes up to 7 read below.
    ASSERT_GE(memo.size(), 8u);
    // The heading takes seven lines: this one, then a column line and a row line for each of the
    // three indexes, 1 + 3 * 2. Nothing is pre-filled, so the slots checked here keep all 6 words.
    EXPECT_EQ(memo[0], "6 words before pruning");
    EXPECT_EQ(memo[1], "Col 0, 6 words");
    EXPECT_EQ(memo[2], "Row: 0.  6 words");
    EXPECT_EQ(memo[6], "Row: 2.  6 words");
    // The walk's own trace starts right after the heading, at index 7.
    EXPECT_EQ(memo[7], " Level 0: Trying ANY in col 0");
    // Solution headings stand among the trace lines, so this one is counted rather than looked up
    // at a fixed index.
    EXPECT_EQ(std::count(memo.begin(), memo.end(), "Solution #2"), 1);
}

TEST_F(WindowTest, SolutionCountWordingAndRunTimeWithoutWholeDays) {
    TForm1& w = StartWindow();
    const auto now = std::chrono::system_clock::now();
    w.SolutionCount = 2;
    // 25 hours are 1500 minutes; less the whole day of 1440 that leaves 60, and hours are not
    // shown apart from minutes.
    w.StartTime = now - std::chrono::hours(25) - std::chrono::seconds(3);
    w.ShowSolutionCount();
    EXPECT_EQ(w.Label4->text().toStdString(),
              "2 solutions found, Run time: 60 minutes, 3 seconds ");
    // Zero takes the plural "solutions", and 75 seconds split into 1 minute and 15 seconds, with
    // "minutes" kept even for one.
    w.SolutionCount = 0;
    w.StartTime = now - std::chrono::seconds(75);
    w.ShowSolutionCount();
    EXPECT_EQ(w.Label4->text().toStdString(),
              "0 solutions found, Run time: 1 minutes, 15 seconds ");
}

namespace {

// Every 5-letter word of a to d with an even number of a's, and a pool with
// five A's: every line holds an even number of them, so no grid has five,
// which no line on its own shows. The search would run through a vast tree
// and find nothing.
class EndlessSearchTest : public WindowTest {
protected:
    TForm1& StartEndlessCase() {
        std::string words;
        // 1024 is 4 to the power of 5: i is read as five base-4 digits of two bits each, highest
        // first, with 0 to 3 standing for a to d. So i = 27 has the digits 0 0 1 2 3 and gives
        // "aabcd", which is kept for its two a's.
        for (int i = 0; i < 1024; ++i) {
            std::string word;
            for (int k = 4; k >= 0; --k)
                word += static_cast<char>('a' + (i >> (2 * k) & 3));
            if (std::count(word.begin(), word.end(), 'a') % 2 == 0)
                words += word + '\n';
        }
        // Written before the window starts, so that the window finds this dictionary whenever it
        // loads one.
        WriteFile("General.Dic", words);
        TForm1& w = StartWindow();
        w.PageControl1->setCurrentWidget(w.PlayPage);
        w.show();
        QApplication::setActiveWindow(&w);
        // Qt triggers a window's shortcuts only while that window is active, which matters for the
        // key presses in the tests below.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        ClickItem(*w.Sizegrp, 2);
        // 5 + 6 + 6 + 8 letters, one for each of the 25 cells.
        w.CurCase.FillLetters = "AAAAABBBBBBCCCCCCDDDDDDDD";
        w.CurCase.GridLetters = std::string(25, '.');
        w.CurCase.Solution.clear();
        return w;
    }
};

} // namespace

TEST_F(EndlessSearchTest, StopClickEndsTheSearch) {
    TForm1& w = StartEndlessCase();
    bool clicked = false;
    // The timer has to be set before the click on SearchBtn, which returns only when the search is
    // over; it fires from the events handled during the search.
    QTimer::singleShot(40, &w, [&] {
        ASSERT_FALSE(w.StopPanel->isHidden());
        QTest::mouseClick(w.StopPanel, Qt::LeftButton);
        clicked = true;
    });
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(w.StopSearch);
    EXPECT_TRUE(w.StopPanel->isHidden());
    EXPECT_EQ(w.SolutionCount, 0);
    EXPECT_EQ(dialogs.cursor, MouseCursor::Normal);
}

// Escape does what a click on the STOP panel does, wherever the focus is.
TEST_F(EndlessSearchTest, EscapeEndsTheSearch) {
    TForm1& w = StartEndlessCase();
    bool stoppedByEscape = false;
    QTimer::singleShot(40, &w, [&] {
        ASSERT_FALSE(w.StopPanel->isHidden());
        // The key goes to the Debug box, not the panel, to show that the focus does not matter.
        QTest::keyClick(w.Debug, Qt::Key_Escape);
        // Read before the click below, which sets StopSearch as well and would hide an Escape
        // without effect.
        stoppedByEscape = w.StopSearch;
        QTest::mouseClick(w.StopPanel, Qt::LeftButton); // should Escape have missed
    });
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
    EXPECT_TRUE(stoppedByEscape);
    EXPECT_TRUE(w.StopPanel->isHidden());
    EXPECT_FALSE(w.StopAction->isEnabled());
}

// Typing on the grid while the search runs beeps and leaves every cell as the
// search has it.
TEST_F(EndlessSearchTest, TheGridTakesNoTypingDuringTheSearch) {
    TForm1& w = StartEndlessCase();
    QTimer::singleShot(40, &w, [&] {
        QTest::mouseClick(w.Grid, Qt::LeftButton, Qt::NoModifier, w.Grid->CellRect(1, 1).center());
        QTest::keyClicks(w.Grid, "hello");
        QTest::keyClick(w.Grid, Qt::Key_Delete);
        // Nothing else ends this search, so without the click the test would not get past the
        // search.
        QTest::mouseClick(w.StopPanel, Qt::LeftButton);
    });
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
    // Five letters and Delete make six beeps; the mouse click on the cell adds none.
    EXPECT_EQ(dialogs.beeps, 6);
    EXPECT_EQ(GridTexts(), Lines(25, " "));
    EXPECT_EQ(Pool(), "AAAAABBBBBBCCCCCCDDDDDDDD");
}

TEST_F(WindowTest, ManualEntryKeptOnMeansNoSearch) {
    TForm1& w = StartWindow();
    w.show();
    w.ManualEntry = true;
    // A marker text: a search would overwrite it with its solution count.
    w.Label4->setText(QStringLiteral("unchanged"));
    dialogs.ExpectYesNo("End manual entry mode and set as current pzzle?", Answer::No);
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    EXPECT_TRUE(w.ManualEntry);
    EXPECT_EQ(w.Label4->text(), QStringLiteral("unchanged"));
}

TEST_F(WindowTest, TheTracedMemoIsTheLiteralWalkLineByLine) {
    for (bool duplicates : {false, true}) {
        TForm1& w = StartWindow();
        w.show();
        TwoSolutionCase(w);
        w.Debug->setChecked(true);
        w.Duplicates->setChecked(duplicates);
        // The same pool, empty cells and six words as the window's case, with blanks where CurCase
        // has dots.
        const SearchPlan plan =
            PrepareSearch(3, "AABENRTUY", "         ", {"ANY", "BAY", "ERA", "TEA", "TUB", "URN"});
        const Lines expected = PlainTracedMemo(plan, duplicates);
        // Each solution in the memo is preceded by an empty line, so counting those tells how many
        // rounds of questions to script.
        const auto solutions = std::count(expected.begin(), expected.end(), "");
        for (int n = 0; n < solutions; ++n) {
            dialogs.ExpectYesNo("We found a solution! Save as solution??", Answer::No);
            dialogs.ExpectYesNo("Continue searching?", Answer::Yes);
        }
        QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
        dialogs.VerifyDone();
        // Both TUB/ERA/ANY and its transpose must be there; otherwise the comparison below could
        // pass on a trace without solutions.
        EXPECT_GE(solutions, 2);
        EXPECT_EQ(MemoLines(*w.SolutionMemo), expected) << duplicates;
    }
}
