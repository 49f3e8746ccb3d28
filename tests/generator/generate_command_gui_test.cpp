// The generate command on the window, with scripted answers.

#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <set>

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
        EXPECT_TRUE(words.count(std::string{grid[i], grid[3 + i], grid[6 + i]})) << grid;
    }
    std::string letters = grid;
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(Pool(), letters);
    EXPECT_EQ(w.CurCase.GridLetters, ".........");
    EXPECT_EQ(GridTexts(), Lines(9, " "));
    EXPECT_EQ(w.Prefill->value(), 0);
    EXPECT_EQ(w.CurCase.Name, "Default");
    EXPECT_FALSE(w.CaseModified);
    EXPECT_TRUE(w.StopPanel->isHidden());
    EXPECT_EQ(dialogs.cursor, MouseCursor::Normal);
}

TEST_F(WindowTest, WithoutAGridTheKeepLookingQuestionComesEverySixteenAttempts) {
    WriteFile("General.Dic", "abc\nabd\n");
    TForm1& w = StartWindow();
    w.show();
    dialogs.ExpectYesNo("No solution after trying 16 start words.  Keep looking?", Answer::Yes);
    dialogs.ExpectYesNo("No solution after trying 32 start words.  Keep looking?", Answer::No);
    dialogs.ExpectMessage("No solution found");
    QTest::mouseClick(w.GenBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    EXPECT_EQ(w.CurCase.Solution, "TUBERAANY");
    EXPECT_EQ(GridTexts(), kDefaultCaseCells);
    EXPECT_EQ(w.Prefill->value(), 0);
    EXPECT_EQ(w.Tag, 1);
}

TEST_F(WindowTest, NoWordsOfTheSizeMeansNoSolution) {
    TForm1& w = StartWindow();
    w.show();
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

// The tables of one Generate serve the next with the same dictionary and size;
// the grids are those that tables made afresh give for the same draws.
TEST_F(WindowTest, GeneratingAgainGivesTheGridsOfAFreshStart) {
    const auto twoGrids = [this](TForm1& w) {
        SeedProgramRandom(11);
        QTest::mouseClick(w.GenBtn, Qt::LeftButton);
        const std::string first = w.CurCase.Solution;
        QTest::mouseClick(w.GenBtn, Qt::LeftButton);
        return Lines{first, w.CurCase.Solution};
    };
    TForm1& w = StartWindow();
    w.show();
    const Lines again = twoGrids(w);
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
