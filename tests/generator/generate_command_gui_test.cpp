// The generate command on the window, with scripted answers.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <set>

#include "generator/grid_filler.h"
#include "puzzle/case.h"
#include "support/sample_cases.h"
#include "support/window_fixture_gui.h"
#include "util/random.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

using Lines = std::vector<std::string>;

} // namespace

TEST_F(WindowTest, GeneratedGridBecomesTheSolutionWithEveryLetterInThePool) {
    TForm1& w = StartWindow();
    w.show();
    QTest::mouseClick(w.GenBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    const std::set<std::string> words = {"ANY", "BAY", "ERA", "TEA", "TUB", "URN"};
    const std::string& grid = w.CurCase.Solution;
    ASSERT_EQ(grid.size(), 9u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(words.count(grid.substr(3 * i, 3))) << grid;
        // Cells i, 3 + i and 6 + i make column i: in TUBERAANY column 0 is T, E, A, so TEA must be
        // a word too.
        EXPECT_TRUE(words.count(std::string{grid[i], grid[3 + i], grid[6 + i]})) << grid;
    }
    std::string letters = grid;
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(Pool(), letters);
    EXPECT_EQ(w.CurCase.GridLetters, ".........");
    // An empty cell holds one space, not an empty string.
    EXPECT_EQ(GridTexts(), Lines(9, " "));
    EXPECT_EQ(w.Prefill->value(), 0);
    EXPECT_EQ(w.CurCase.Name, "Default");
    EXPECT_FALSE(w.CaseModified);
    EXPECT_TRUE(w.StopPanel->isHidden());
    EXPECT_EQ(dialogs.cursor, MouseCursor::Normal);
}

TEST_F(WindowTest, WithoutAGridTheKeepLookingQuestionComesEverySixteenAttempts) {
    // Written before the window starts, so that it opens with these words. A column ABC would need
    // rows beginning with B and C, and no word does, so every attempt fails at its first column.
    WriteFile("General.Dic", "abc\nabd\n");
    TForm1& w = StartWindow();
    w.show();
    // The count in the question runs on after a Yes: 16, then 32.
    dialogs.ExpectYesNo("No solution after trying 16 start words.  Keep looking?", Answer::Yes);
    dialogs.ExpectYesNo("No solution after trying 32 start words.  Keep looking?", Answer::No);
    dialogs.ExpectMessage("No solution found");
    QTest::mouseClick(w.GenBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    // A run that finds nothing leaves the earlier case in place.
    EXPECT_EQ(w.CurCase.Solution, "TUBERAANY");
    EXPECT_EQ(GridTexts(), kDefaultCaseCells);
    EXPECT_EQ(w.Prefill->value(), 0);
    EXPECT_EQ(w.Tag, 1);
}

TEST_F(WindowTest, NoWordsOfTheSizeMeansNoSolution) {
    TForm1& w = StartWindow();
    w.show();
    // With an empty word list the generator ends before its first draw, so no question about
    // looking further comes before the message.
    ClickItem(*w.Sizegrp, 2);
    dialogs.ExpectMessage("No solution found");
    // The 3x3 case shown again under the size 5 the choice gave it.
    dialogs.ExpectMessage(CaseDefinitionError);
    QTest::mouseClick(w.GenBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    EXPECT_TRUE(w.StopPanel->isHidden());
}

TEST_F(WindowTest, StopClickEndsTheGeneration) {
    TForm1& w = StartWindow();
    w.show();
    bool clicked = false;
    // The click below returns only when the generation is over, so the stop has to be queued
    // first; it fires when the running generation lets events through. A failed ASSERT leaves just
    // this lambda, which is why clicked is checked at the end.
    QTimer::singleShot(0, &w, [&] {
        ASSERT_FALSE(w.StopPanel->isHidden());
        QTest::mouseClick(w.StopPanel, Qt::LeftButton);
        clicked = true;
    });
    dialogs.ExpectMessage("No solution found");
    QTest::mouseClick(w.GenBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(w.CurCase.Solution, "TUBERAANY");
    EXPECT_EQ(GridTexts(), kDefaultCaseCells);
    EXPECT_TRUE(w.StopPanel->isHidden());
}

TEST_F(WindowTest, EscapeEndsTheGeneration) {
    TForm1& w = StartWindow();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    bool stoppedByEscape = false;
    QTimer::singleShot(0, &w, [&] {
        ASSERT_FALSE(w.StopPanel->isHidden());
        QTest::keyClick(w.Grid, Qt::Key_Escape);
        stoppedByEscape = w.Tag == 1;
        QTest::mouseClick(w.StopPanel, Qt::LeftButton); // should Escape have missed
    });
    dialogs.ExpectMessage("No solution found");
    QTest::mouseClick(w.GenBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    EXPECT_TRUE(stoppedByEscape);
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_EQ(w.CurCase.Solution, "TUBERAANY");
}

// The tables of one Generate serve the next with the same dictionary and size;
// the grids are those that tables made afresh give for the same draws.
TEST_F(WindowTest, GeneratingAgainGivesTheGridsOfAFreshStart) {
    // Seeding once per pair makes both windows see the same draws, and the second grid goes on
    // from where the first left the generator.
    const auto twoGrids = [this](TForm1& w) {
        SeedProgramRandom(11);
        QTest::mouseClick(w.GenBtn, Qt::LeftButton);
        // A copy, because the next click replaces the solution.
        const std::string first = w.CurCase.Solution;
        QTest::mouseClick(w.GenBtn, Qt::LeftButton);
        return Lines{first, w.CurCase.Solution};
    };
    TForm1& w = StartWindow();
    w.show();
    const Lines again = twoGrids(w);
    // Destroys the first window along with its tables; w must not be used after this.
    form.reset();
    const Lines fresh = twoGrids(StartWindow());
    EXPECT_EQ(again, fresh);
    dialogs.VerifyDone();
}

// A new dictionary, even under the same name, gets tables of its own words.
TEST_F(WindowTest, GeneratingAfterADictionaryChangeUsesTheNewWords) {
    TForm1& w = StartWindow();
    w.show();
    QTest::mouseClick(w.GenBtn, Qt::LeftButton);
    WriteFile("General.Dic", "aaa\n");
    w.Duplicates->click(); // the one grid of the new words repeats its word
    ClickItem(*w.DicGrp, 1);
    ClickItem(*w.DicGrp, 0);
    QTest::mouseClick(w.GenBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    EXPECT_EQ(w.CurCase.Solution, "AAAAAAAAA");
}

namespace {

// PAT ORE DEN / POD ARE TEN read the same words across and down as their
// transposes; BAT ARE TEN is a square whose rows are its columns.
const char* const kSquareWords = "are\nbat\nden\nore\npat\npod\nten\n";

// The solutions Generate gives for seeds 1 to 12.
Lines GridsForSeeds(TForm1& w) {
    Lines grids;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SeedProgramRandom(seed);
        QTest::mouseClick(w.GenBtn, Qt::LeftButton);
        grids.push_back(w.CurCase.Solution);
    }
    return grids;
}

} // namespace

TEST_F(WindowTest, WithDuplicatesNotAllowedGenerateMakesOnlyGridsOfDifferentWords) {
    WriteFile("General.Dic", kSquareWords);
    TForm1& w = StartWindow();
    w.show();
    for (const std::string& grid : GridsForSeeds(w))
        EXPECT_TRUE(GridWordsDiffer(grid, 3)) << grid;
    w.Duplicates->click();
    const Lines allowed = GridsForSeeds(w);
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), "BATARETEN"), allowed.end());
    dialogs.VerifyDone();
}

// With duplicates allowed the grids are those the generator gives without the
// rule for the same draws: a grid that repeats a word is a solution then.
TEST_F(WindowTest, WithDuplicatesAllowedGenerateKeepsTheGridsOfTheSameDraws) {
    WriteFile("General.Dic", kSquareWords);
    TForm1& w = StartWindow();
    w.show();
    w.Duplicates->click();
    const GeneratorTables tables(SortedWordList({"are", "bat", "den", "ore", "pat", "pod", "ten"}),
                                 3);
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SeedProgramRandom(seed);
        GenerateEvents events;
        events.Draw = [](int n) { return RandomBelow(n); };
        const std::optional<std::string> expected = GenerateGrid(tables, events);
        SeedProgramRandom(seed);
        QTest::mouseClick(w.GenBtn, Qt::LeftButton);
        ASSERT_TRUE(expected);
        EXPECT_EQ(w.CurCase.Solution, *expected) << seed;
    }
}

// A grid that repeats a word is no solution while duplicates are not allowed:
// solving it brings no message, the count says it has no answer and the check
// says so too.
TEST_F(WindowTest, ARepeatedWordIsNoSolutionWhileDuplicatesAreNotAllowed) {
    WriteFile("General.Dic", "are\nbat\nten\n");
    TForm1& w = StartWindow();
    w.PageControl1->setCurrentWidget(w.PlayPage);
    w.show();
    w.Duplicates->click();
    QTest::mouseClick(w.GenBtn, Qt::LeftButton);
    ASSERT_EQ(w.CurCase.Solution, "BATARETEN");
    w.Duplicates->click();
    QTest::mouseClick(w.Grid, Qt::LeftButton, Qt::NoModifier, w.Grid->CellRect(0, 0).center());
    QTest::keyClicks(w.Grid, "batareten");
    EXPECT_EQ(Pool(), "");
    w.WaitForAnswerCount();
    EXPECT_EQ(w.AnswersLbl->text(), "No answer");
    w.CheckLettersClick();
    EXPECT_EQ(w.statusBar()->currentMessage(), "This puzzle has no solution");
    dialogs.VerifyDone();
}

// tessel-cli generate --distinct gives the grid the window's Generate makes
// from the same words and seed with duplicate words not allowed.
TEST_F(WindowTest, TheToolsDistinctGridsAreTheWindowsForTheSameSeed) {
    WriteFile("General.Dic", kSquareWords);
    TForm1& w = StartWindow();
    w.show();
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const std::string command = std::string("'") + TESSEL_CLI_PATH + "' generate --dic '" +
                                    FilePath("General.Dic") + "' --size 3 --distinct --seed " +
                                    std::to_string(seed) + " >'" + FilePath("out") + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        SeedProgramRandom(seed);
        QTest::mouseClick(w.GenBtn, Qt::LeftButton);
        EXPECT_EQ(w.CurCase.Solution + "\n", ReadFile("out")) << seed;
    }
}
