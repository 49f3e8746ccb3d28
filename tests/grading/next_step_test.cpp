// Next step: a wrong letter first, then the rules' next letter with its reason,
// and when they stall a letter of the solution.

#include <gtest/gtest.h>

#include <optional>

#include "grading/next_step.h"
#include "support/test_names.h"

namespace {

// Rows NOD EWE TEN, columns NET OWE DEN.
const WordList kNod = {"DEN", "DOT", "EWE", "NET", "NOD", "OWE", "TEN"};
// Rows SAG USE EKE, columns SUE ASK GEE.
const WordList kSag = {"ASK", "EKE", "GEE", "KEG", "SAG", "SUE", "USE"};
// Rows PAT ORE DEN, columns POD ARE TEN.
const WordList kPat = {"PAT", "ORE", "DEN", "POD", "ARE", "TEN",
                       "ODE", "NOD", "PET", "TAN", "OPT", "APE"};

// Rows ONE DAY DYE, columns ODD NAY EYE.
const WordList kOne = {"ADO", "DAY", "DEN", "DYE", "EYE", "NAY", "ODD", "ONE"};

// A grid of size 3 and the next step on it; what is not given is not checked.
struct StepCase {
    const char* what;
    std::string cells;
    std::string solution;
    WordList words;
    NextStepKind kind;
    std::string text;
    std::optional<int> cell = {};
    std::optional<char> letter = {};
    std::optional<StepRule> rule = {};
    std::optional<std::vector<int>> stepCells = {};
};

class NextStepOnAGrid : public ::testing::TestWithParam<StepCase> {};

TEST_P(NextStepOnAGrid, GivesItsCellItsLetterAndItsText) {
    const StepCase& c = GetParam();
    const NextStep next = FindNextStep(3, c.cells, c.solution, c.words, false);
    EXPECT_EQ(next.Kind, c.kind);
    if (c.rule) {
        EXPECT_EQ(next.Step.Rule, *c.rule);
    }
    if (c.stepCells) {
        EXPECT_EQ(next.Step.Cells, *c.stepCells);
    }
    if (c.cell) {
        EXPECT_EQ(next.Cell, *c.cell);
    }
    if (c.letter) {
        EXPECT_EQ(next.Letter, *c.letter);
    }
    EXPECT_EQ(NextStepText(next, 3), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, NextStepOnAGrid,
    ::testing::Values(
        StepCase{.what = "places the first letter of a word that is left alone",
                 .cells = "...E.....",
                 .solution = "NODEWETEN",
                 .words = kNod,
                 .kind = NextStepKind::Follows,
                 .text = "Only EWE fits row 2",
                 .cell = 4,
                 .letter = 'W'},
        StepCase{.what = "says when the last of a letter has one cell",
                 .cells = ".A.....E.",
                 .solution = "PATOREDEN",
                 .words = kPat,
                 .kind = NextStepKind::Follows,
                 .text = "Only one cell can take the last E",
                 .cell = 5},
        StepCase{.what = "after the crossing check the last two of a letter have two cells",
                 .cells = "...D....E",
                 .solution = "ONEDAYDYE",
                 .words = kOne,
                 .kind = NextStepKind::Follows,
                 .text = "Only 2 cells can take the last 2 Ys",
                 .cell = 5,
                 .letter = 'Y',
                 .rule = StepRule::LastLetters,
                 .stepCells = std::vector<int>{5, 7}},
        // The O of row 1 is right; the T in row 3, column 3 should be N.
        StepCase{.what = "a wrong letter comes first",
                 .cells = ".O.E....T",
                 .solution = "NODEWETEN",
                 .words = kNod,
                 .kind = NextStepKind::WrongLetter,
                 .text = "The letter at row 3, column 3 is wrong",
                 .cell = 8},
        StepCase{.what = "when nothing follows reveals the first empty cell",
                 .cells = ".....E...",
                 .solution = "SAGUSEEKE",
                 .words = kSag,
                 .kind = NextStepKind::NothingFollows,
                 .text = "Nothing follows from the rules here: row 1, column 1 is S",
                 .cell = 0,
                 .letter = 'S'},
        StepCase{.what = "a full right grid is solved",
                 .cells = "NODEWETEN",
                 .solution = "NODEWETEN",
                 .words = kNod,
                 .kind = NextStepKind::Solved,
                 .text = "The grid is solved"},
        StepCase{.what = "needs the stored solution",
                 .cells = "...E.....",
                 .solution = "",
                 .words = kNod,
                 .kind = NextStepKind::NoSolution,
                 .text = "No solution is stored to check the grid against"}),
    NameByWhat);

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
