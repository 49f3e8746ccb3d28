// The rules of reasoning and the levels they give, on cases graded by hand.

#include <gtest/gtest.h>

#include "grading/reasoning.h"
#include "support/test_names.h"

namespace {

// Rows PAT ORE DEN, columns POD ARE TEN; BAT ARE TEN is a square.
const WordList kPat = {"PAT", "ORE", "DEN", "POD", "ARE", "TEN"};
// Rows NOD EWE TEN, columns NET OWE DEN.
const WordList kNod = {"DEN", "DOT", "EWE", "NET", "NOD", "OWE", "TEN"};
// Rows SAG USE EKE, columns SUE ASK GEE.
const WordList kSag = {"ASK", "EKE", "GEE", "KEG", "SAG", "SUE", "USE"};
// Rows TIER EDGE AEON MAST, columns TEAM IDEA EGOS RENT.
const WordList kTier = {"AEON", "DOES", "EDGE", "EGOS", "IDEA",
                        "MAST", "RENT", "TEAM", "TIDE", "TIER"};

// Rows EBBS DRIP GALA EYES, columns EDGE BRAY BILE SPAS.
const WordList kEbbs = {"AGES", "AREA", "BILE", "BRAY", "DARE", "DEEP", "DRIP", "EASE", "EBBS",
                        "EDGE", "EYES", "GALA", "GALE", "GLEE", "PLAY", "SPAS", "SPED"};

WordList With(WordList words, const std::vector<std::string>& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

struct GradedCase {
    const char* what;
    int size;
    WordList words;
    std::string pool;
    std::string cells;
    bool duplicates;
    std::string level;     // as GradingName gives it
    std::string firstStep; // as StepLine gives it
};

class HandGraded : public ::testing::TestWithParam<GradedCase> {};

TEST_P(HandGraded, GivesTheLevelAndTheFirstStep) {
    const GradedCase& c = GetParam();
    const Grading grading = GradePuzzle(c.size, c.pool, c.cells, c.words, c.duplicates).value();
    EXPECT_EQ(GradingName(grading), c.level);
    ASSERT_FALSE(grading.Steps.empty());
    EXPECT_EQ(StepLine(grading.Steps.front(), c.size), c.firstStep);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, HandGraded,
    ::testing::Values(
        // Column 1 P..: PAT is row 1's word, and the pool has no A or T; POD is
        // left. Then ARE, ORE, DEN, TEN follow one word at a time.
        GradedCase{"one word left in a column", 3, kPat, "DEENOR", "PAT......", false, "easy",
                   "R1 column 1 POD"},
        // PEN fits column 1 as well as POD, so the first line with one word left
        // is column 2, A.. with ARE.
        GradedCase{"two words left are not one", 3, With(kPat, {"PEN"}), "DEENOR", "PAT......",
                   false, "easy", "R1 column 2 ARE"},
        // Every line keeps two words or more. Row 2's words (ORE, DEN, POD, ARE,
        // PEN, ODE) end in E, N or D, column 3's (TEN, TOE) have E or O in the
        // middle: only E fits row 2, column 3.
        GradedCase{"one letter left in a cell", 3,
                   With(kPat, {"PEN", "OAT", "TOE", "ODE", "ANT", "DOT"}), "ADEENOPR", "..T......",
                   false, "easy", "R2 row 2, column 3 E"},
        // No line has one word and no cell one letter, but of the cells only row
        // 2, column 3 can take an E, and the pool holds one.
        GradedCase{"the last of a letter has one cell", 3,
                   With(kPat, {"ODE", "NOD", "PET", "TAN", "OPT", "APE"}), "DENOPRT", ".A.....E.",
                   false, "easy", "R2 row 2, column 3 E"},
        // After EWE and OWE, rows 1 and 3 and columns 1 and 3 keep two or three
        // words each and no letter has its cells; row 3's DEN needs a D in
        // column 1's last cell, where neither NET nor TEN has one.
        GradedCase{"the crossing check", 3, kNod, "DEENNOTW", "...E.....", false, "medium",
                   "R1 row 2 EWE"},
        // Row 1 ..E. keeps TIER, DOES and IDEA, and so on: no line has one word
        // left and no cell one letter. DOES would put an S at the top of column
        // 4, where no word of the list begins with S: the crossing check strikes
        // it first.
        GradedCase{"the crossing check before anything else", 4, kTier, "AADEEEGIMNORSTT",
                   "..E.............", false, "medium", "R3 row 1 -DOES"},
        // With the E of USE shown the crossing check strikes in every line, and
        // yet the rules stall before the end: a guess is needed, though the grid
        // is the only answer.
        GradedCase{"the rules stall before the end", 3, kSag, "AEEGKSSU", ".....E...", false,
                   "hard", "R3 row 1 -EKE -GEE -SUE -USE"},
        // One more hint, the S of SAG, and column 3 S.. leaves only G in its cell.
        GradedCase{"one hint more ends the stall", 3, kSag, "AEEGKSU", "S....E...", false, "easy",
                   "R2 row 1, column 3 G"},
        // Without hints the grid and its transpose are both answers.
        GradedCase{"a grid and its transpose", 3, kSag, "AEEEGKSSU", ".........", false,
                   "not one answer", "R3 row 2 -GEE -KEG -SAG"},
        GradedCase{"a grid and its transpose of four", 4, kTier, "AADEEEEGIMNORSTT",
                   "................", false, "not one answer",
                   "R3 row 1 -AEON -DOES -EDGE -EGOS -MAST -RENT"},
        // Row 2 .R. can only be ARE; with duplicates column 2 may be ARE too and
        // the square BAT ARE TEN follows, without them column 2 has no word left.
        GradedCase{"a word twice when duplicates are allowed", 3, With(kPat, {"BAT"}), "AABEENTT",
                   "....R....", true, "easy", "R1 row 2 ARE"},
        GradedCase{"a word twice when they are not", 3, With(kPat, {"BAT"}), "AABEENTT",
                   "....R....", false, "not one answer", "R1 row 2 ARE"},
        // The pool holds one Y, and only row 4, column 2 can take it: EYES has
        // it there in row 4, PLAY and BRAY in column 2, and no other cell has a
        // Y in the words of both its lines.
        GradedCase{"the last of a letter has one cell of four", 4, kEbbs, "AABBDEGILPRSSY",
                   "E.............E.", false, "easy", "R2 row 4, column 2 Y"},
        // With the E of EYES alone the crossing check strikes in every line and
        // the rules stall: a guess is needed, though the grid is the only answer.
        GradedCase{"the rules stall before the end of four", 4, kEbbs, "AABBDEEGILPRSSY",
                   "..............E.", false, "hard",
                   "R3 row 1 -AREA -BILE -BRAY -DARE -DRIP -EASE -EYES -GALA -GALE -GLEE -PLAY "
                   "-SPAS"},
        // With the R of DRIP shown too, only row 3, column 3 can take the
        // pool's one L; further on the crossing check is needed.
        GradedCase{"one hint more and the crossing check will do", 4, kEbbs, "AABBDEEGILPSSY",
                   ".....R........E.", false, "medium", "R2 row 3, column 3 L"},
        // Column 2 I...: IDEA is its only word.
        GradedCase{"one word left of four letters", 4, kTier, "AADEEEEGMNORSTT", ".I..............",
                   false, "easy", "R1 column 2 IDEA"},
        // Row 2 .E.. and column 4 ...: only E fits row 2, column 4.
        GradedCase{"one letter left of four", 4, kTier, "AADEEEGIMNORSTT", "....E...........",
                   false, "easy", "R2 row 2, column 4 E"}),
    NameByWhat);

TEST(Reasoning, AFilledGridIsItsOwnAnswerWithoutSteps) {
    const Grading grading = GradePuzzle(3, "", "PATOREDEN", kPat, false).value();
    EXPECT_EQ(GradingName(grading), "easy");
    EXPECT_TRUE(grading.Steps.empty());
}

TEST(Reasoning, AFilledLineThatIsNoWordHasNoAnswer) {
    const Grading grading = GradePuzzle(3, "DEENOR", "PTA......", kPat, false).value();
    EXPECT_EQ(GradingName(grading), "not one answer");
}

TEST(Reasoning, APoolThatDoesNotFillTheGridHasNoAnswer) {
    const PuzzleGrader grader(3, kPat, false);
    EXPECT_EQ(grader.Reason("DEENO", "PAT......", false).Outcome, RulesOutcome::Contradiction);
}

TEST(Reasoning, TheRulesFillWhatTheyCanAndLeaveTheRest) {
    const PuzzleGrader grader(3, kSag, false);
    const Reasoning reasoning = grader.Reason("AEEGKSSU", ".....E...", true);
    EXPECT_EQ(reasoning.Outcome, RulesOutcome::Stalled);
    EXPECT_TRUE(reasoning.CrossingCheckRan);
    EXPECT_EQ(reasoning.Cells, ".....E...");
    // Without steps asked for, the same outcome.
    EXPECT_TRUE(grader.Reason("AEEGKSSU", ".....E...", false).Steps.empty());
    // Known to be the one answer, the puzzle is Hard without a count.
    EXPECT_EQ(LevelOfOneAnswer(reasoning), PuzzleLevel::Hard);
    const PuzzleGrader nod(3, kNod, false);
    EXPECT_EQ(LevelOfOneAnswer(nod.Reason("DEENNOTW", "...E.....", false)), PuzzleLevel::Medium);
    EXPECT_EQ(LevelOfOneAnswer(nod.Reason("DEENOTW", "N..E.....", false)), PuzzleLevel::Easy);
}

// Rows SAG USE EKE stall the rules, so that its level needs the answers
// counted; PAT ORE DEN falls to the rules alone.
TEST(LevelWithinSteps, GivesNoLevelWhenTheAnswerCountWouldTakeMoreSteps) {
    const TCaserec stalled{"Stalled", 3, "AEEGKSSU", ".....E...", 1, "", 0, 1};
    EXPECT_EQ(LevelWithinSteps(stalled, kSag, false), PuzzleLevel::Hard);
    EXPECT_EQ(LevelWithinSteps(stalled, kSag, false, 0), std::nullopt);
    const TCaserec byTheRules{"Rules", 3, "DEENOR", "PAT......", 3, "", 0, 3};
    EXPECT_EQ(LevelWithinSteps(byTheRules, kPat, false, 0), PuzzleLevel::Easy);
    // A grid and its transpose: two answers are no level, the count done.
    const TCaserec twoAnswers{"Two", 3, "AEEEGKSSU", ".........", 0, "", 0, 0};
    EXPECT_EQ(LevelWithinSteps(twoAnswers, kSag, false), std::nullopt);
}

TEST(Reasoning, StepsAreWordedForTheStatusBar) {
    ReasonStep word{StepRule::OneWord, {true, 1}, "TUBER", 0, {5, 6}, {}};
    EXPECT_EQ(StepReason(word, 5), "Only TUBER fits row 2");
    ReasonStep letter{StepRule::OneLetter, {}, "", 'E', {7}, {}};
    EXPECT_EQ(StepReason(letter, 5), "Only E fits row 2, column 3");
    EXPECT_EQ(StepLine(letter, 5), "R2 row 2, column 3 E");
    ReasonStep last{StepRule::LastLetters, {}, "", 'K', {3}, {}};
    EXPECT_EQ(StepReason(last, 5), "Only one cell can take the last K");
    ReasonStep lastTwo{StepRule::LastLetters, {}, "", 'K', {3, 11}, {}};
    EXPECT_EQ(StepReason(lastTwo, 5), "Only 2 cells can take the last 2 Ks");
    EXPECT_EQ(StepLine(lastTwo, 5), "R2 row 1, column 4; row 3, column 2 K");
    ReasonStep struck{StepRule::CrossingCheck, {false, 0}, "", 0, {}, {"TUBAS", "TUBES"}};
    EXPECT_EQ(StepReason(struck, 5), "TUBAS and TUBES do not fit the rows crossing column 1");
    EXPECT_EQ(StepLine(struck, 5), "R3 column 1 -TUBAS -TUBES");
}

TEST(Levels, HaveTheirNamesBothWays) {
    for (PuzzleLevel level : kAllLevels)
        EXPECT_EQ(ParseLevel(LevelName(level)), level);
    EXPECT_STREQ(LevelName(PuzzleLevel::Medium), "medium");
    EXPECT_STREQ(LevelTitle(PuzzleLevel::Medium), "Medium");
    EXPECT_EQ(ParseLevel("Medium"), std::nullopt);
    EXPECT_EQ(ParseLevel(""), std::nullopt);
}

} // namespace
