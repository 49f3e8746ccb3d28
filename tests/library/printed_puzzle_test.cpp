// A generated puzzle as a printed one, and the book's JSON lines and text.

#include <gtest/gtest.h>

#include "library/printed_puzzle.h"
#include "library/puzzle_code.h"

namespace {

TEST(PrintedPuzzleTest, AGeneratedPuzzleShowsItsHintsAndPoolsTheRest) {
    // Hints are cell indexes counted from 0 along the rows: 2 is the B and 4 the R of TUBERAANY.
    // The other seven letters T, U, E, A, A, N, Y are sorted into the pool AAENTUY.
    const TCaserec c = CaseWithHints("TUBERAANY", 3, {2, 4});
    EXPECT_EQ(c.GridLetters, "..B.R....");
    EXPECT_EQ(c.FillLetters, "AAENTUY");
    EXPECT_EQ(c.PrefilledCount, 2);
    EXPECT_EQ(c.StartHints, 2);
    const PrintedPuzzle puzzle = PrintedPuzzleOf(c, false, "easy");
    EXPECT_EQ(puzzle.Grid, c.GridLetters);
    EXPECT_EQ(puzzle.Pool, "AAENTUY");
    EXPECT_EQ(puzzle.Solution, "TUBERAANY");
    // Decoding puts the printed code to the test: it must lead back to the very case that was
    // printed, with duplicates off as passed to PrintedPuzzleOf.
    const DecodedPuzzleCode decoded = DecodePuzzleCode(puzzle.Code);
    ASSERT_TRUE(decoded.Puzzle) << decoded.Error;
    EXPECT_EQ(decoded.Puzzle->Case, c);
    EXPECT_FALSE(decoded.Puzzle->Duplicates);
}

TEST(PrintedPuzzleTest, ACaseWithoutSolutionPrintsNoAnswer) {
    TCaserec c = CaseWithHints("TUBERAANY", 3, {2});
    c.Solution = "";
    EXPECT_EQ(PrintedPuzzleOf(c, true, "").Solution, "");
}

TEST(PrintedPuzzleTest, AJsonLineHoldsTheFieldsInTheirOrder) {
    PrintedPuzzle puzzle{7, 3, "..B......", "AAENRTUY", "TUBERAANY", "easy", "tessel1-x"};
    EXPECT_EQ(JsonLine(puzzle), R"({"size":3,"pool":"AAENRTUY","grid":"..B......",)"
                                R"("solution":"TUBERAANY","code":"tessel1-x","level":"easy"})");
    puzzle.Level = "a \"b\\c\x01";
    EXPECT_NE(JsonLine(puzzle).find(R"("level":"a \"b\\c\u0001"})"), std::string::npos);
}

TEST(PrintedPuzzleTest, TheTextBookListsThePuzzlesAndThenTheAnswers) {
    // The second puzzle shows the first and last cell, T and Y, which are therefore absent from
    // its pool; answers are matched to puzzles by number.
    const std::vector<PrintedPuzzle> puzzles = {
        {1, 3, "..B......", "AAENRTUY", "TUBERAANY", "easy", "tessel1-a"},
        {2, 3, "T.......Y", "AABENRU", "TUBERAANY", "hard", "tessel1-b"},
    };
    EXPECT_EQ(BookText(puzzles), "Puzzle 1 (easy)\n\n"
                                 "   . . B\n   . . .\n   . . .\n\n"
                                 "   Letters: A A E N R T U Y\n"
                                 "   Code: tessel1-a\n\n"
                                 "Puzzle 2 (hard)\n\n"
                                 "   T . .\n   . . .\n   . . Y\n\n"
                                 "   Letters: A A B E N R U\n"
                                 "   Code: tessel1-b\n\n"
                                 "Answers\n\n"
                                 "1.\n   T U B\n   E R A\n   A N Y\n\n"
                                 "2.\n   T U B\n   E R A\n   A N Y\n");
}

} // namespace
