// Next step: a wrong letter first, then the rules' next letter with its reason,
// and when they stall a letter of the solution.

#include <gtest/gtest.h>

#include "grading/next_step.h"

namespace {

// Rows NOD EWE TEN, columns NET OWE DEN.
const WordList kNod = {"DEN", "DOT", "EWE", "NET", "NOD", "OWE", "TEN"};
// Rows SAG USE EKE, columns SUE ASK GEE.
const WordList kSag = {"ASK", "EKE", "GEE", "KEG", "SAG", "SUE", "USE"};
// Rows PAT ORE DEN, columns POD ARE TEN.
const WordList kPat = {"PAT", "ORE", "DEN", "POD", "ARE", "TEN",
                       "ODE", "NOD", "PET", "TAN", "OPT", "APE"};

TEST(NextStep, PlacesTheFirstLetterOfAWordThatIsLeftAlone) {
    const NextStep next = FindNextStep(3, "...E.....", "NODEWETEN", kNod, false);
    EXPECT_EQ(next.Kind, NextStepKind::Follows);
    EXPECT_EQ(next.Cell, 4);
    EXPECT_EQ(next.Letter, 'W');
    EXPECT_EQ(NextStepText(next, 3), "Only EWE fits row 2");
}

TEST(NextStep, SaysWhenTheLastOfALetterHasOneCell) {
    const NextStep next = FindNextStep(3, ".A.....E.", "PATOREDEN", kPat, false);
    EXPECT_EQ(next.Kind, NextStepKind::Follows);
    EXPECT_EQ(next.Cell, 5);
    EXPECT_EQ(NextStepText(next, 3), "Only one cell can take the last E");
}

TEST(NextStep, AfterTheCrossingCheckTheLastTwoOfALetterHaveTwoCells) {
    // Rows ONE DAY DYE, columns ODD NAY EYE.
    const WordList words = {"ADO", "DAY", "DEN", "DYE", "EYE", "NAY", "ODD", "ONE"};
    const NextStep next = FindNextStep(3, "...D....E", "ONEDAYDYE", words, false);
    EXPECT_EQ(next.Kind, NextStepKind::Follows);
    EXPECT_EQ(next.Step.Rule, StepRule::LastLetters);
    EXPECT_EQ(next.Step.Cells, (std::vector<int>{5, 7}));
    EXPECT_EQ(next.Cell, 5);
    EXPECT_EQ(next.Letter, 'Y');
    EXPECT_EQ(NextStepText(next, 3), "Only 2 cells can take the last 2 Ys");
}

TEST(NextStep, AWrongLetterComesFirst) {
    // The O of row 1 is right; the T in row 3, column 3 should be N.
    const NextStep next = FindNextStep(3, ".O.E....T", "NODEWETEN", kNod, false);
    EXPECT_EQ(next.Kind, NextStepKind::WrongLetter);
    EXPECT_EQ(next.Cell, 8);
    EXPECT_EQ(NextStepText(next, 3), "The letter at row 3, column 3 is wrong");
}

TEST(NextStep, WhenNothingFollowsRevealsTheFirstEmptyCell) {
    const NextStep next = FindNextStep(3, ".....E...", "SAGUSEEKE", kSag, false);
    EXPECT_EQ(next.Kind, NextStepKind::NothingFollows);
    EXPECT_EQ(next.Cell, 0);
    EXPECT_EQ(next.Letter, 'S');
    EXPECT_EQ(NextStepText(next, 3), "Nothing follows from the rules here: row 1, column 1 is S");
}

TEST(NextStep, AFullRightGridIsSolved) {
    const NextStep next = FindNextStep(3, "NODEWETEN", "NODEWETEN", kNod, false);
    EXPECT_EQ(next.Kind, NextStepKind::Solved);
    EXPECT_EQ(NextStepText(next, 3), "The grid is solved");
}

TEST(NextStep, NeedsTheStoredSolution) {
    const NextStep next = FindNextStep(3, "...E.....", "", kNod, false);
    EXPECT_EQ(next.Kind, NextStepKind::NoSolution);
    EXPECT_EQ(NextStepText(next, 3), "No solution is stored to check the grid against");
}

// Next step after next step solves a puzzle the rules solve, every letter
// right and following from them, the crossing check's too.
TEST(NextStep, StepByStepSolvesAMediumPuzzle) {
    const std::string solution = "TIEREDGEAEONMAST";
    const WordList words = {"AEON", "DOES", "EDGE", "EGOS", "IDEA",
                            "MAST", "RENT", "TEAM", "TIDE", "TIER"};
    const PuzzleGrader grader(4, words, false, solution);
    std::string cells = "..E.............";
    for (int placed = 0; placed < 15; ++placed) {
        const NextStep next = FindNextStep(grader, cells, solution);
        ASSERT_EQ(next.Kind, NextStepKind::Follows) << cells;
        EXPECT_NE(next.Step.Rule, StepRule::CrossingCheck);
        EXPECT_EQ(next.Letter, solution[next.Cell]);
        EXPECT_EQ(cells[next.Cell], '.');
        cells[next.Cell] = next.Letter;
    }
    EXPECT_EQ(FindNextStep(grader, cells, solution).Kind, NextStepKind::Solved);
}

} // namespace
