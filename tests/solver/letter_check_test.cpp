// "Check letters": every letter is judged against every solution of the case,
// the transpose and solutions with a repeated word included where they count.

#include <gtest/gtest.h>

#include "solver/letter_check.h"

namespace {

// TUB ERA ANY across and TEA URN BAY down; without hints the transpose (TEA URN
// BAY across) is a second solution.
const WordList kTwoSolutionWords = {"ANY", "BAY", "ERA", "TEA", "TUB", "URN"};

TCaserec Case(std::string pool, std::string gridLetters, std::string solution = "") {
    TCaserec c;
    c.Size = 3;
    c.FillLetters = std::move(pool);
    c.GridLetters = std::move(gridLetters);
    c.Solution = std::move(solution);
    return c;
}

const TCaserec kNoHints = Case("AABENRTUY", ".........");
const TCaserec kTopRightB = Case("AAENRTUY", "..B......");

LetterCheck Check(const TCaserec& c, const std::string& grid, bool duplicates = false,
                  const WordList& words = kTwoSolutionWords) {
    return CheckLetters(c, grid, words, duplicates, [] { return false; });
}

std::vector<bool> WrongAt(std::initializer_list<int> cells) {
    std::vector<bool> wrong(9, false);
    for (int cell : cells)
        wrong[static_cast<std::size_t>(cell)] = true;
    return wrong;
}

struct GridCase {
    const char* grid;
    std::vector<bool> wrong;
};

TEST(LetterCheck, ALetterCountsWhenAnySolutionHoldsIt) {
    const GridCase cases[] = {
        {"         ", WrongAt({})},
        {"TUBERAANY", WrongAt({})},
        {"TEAURNBAY", WrongAt({})},
        {"T        ", WrongAt({})},
        // E from the transpose, A (row 1, column 2) from the other solution.
        {" E   A   ", WrongAt({})},
        {" A      Y", WrongAt({1})},
        {"TUBERAAYN", WrongAt({7, 8})},
        {"YYYYYYYYY", WrongAt({0, 1, 2, 3, 4, 5, 6, 7})},
    };
    for (const GridCase& c : cases) {
        const LetterCheck check = Check(kNoHints, c.grid);
        EXPECT_TRUE(check.HasSolution) << c.grid;
        EXPECT_FALSE(check.Stopped) << c.grid;
        EXPECT_EQ(check.Wrong, c.wrong) << c.grid;
    }
}

TEST(LetterCheck, SolutionsKeepThePrefilledCells) {
    // The B hint rules out the transpose, so its E in the top row is wrong, and so
    // is any other letter on the hint's cell.
    EXPECT_EQ(Check(kTopRightB, " EB      ").Wrong, WrongAt({1}));
    EXPECT_EQ(Check(kTopRightB, "  A      ").Wrong, WrongAt({2}));
    EXPECT_EQ(Check(kTopRightB, "TUB      ").Wrong, WrongAt({}));
}

TEST(LetterCheck, TheStoredSolutionCountsAsOneWithoutTheDictionary) {
    const WordList withoutTub = {"ANY", "BAY", "ERA", "TEA", "URN"};
    const TCaserec stored = Case("AABENRTUY", ".........", "TUBERAANY");
    EXPECT_EQ(Check(stored, "TU       ", false, withoutTub).Wrong, WrongAt({}));
    // The transpose needs TUB as a column.
    EXPECT_EQ(Check(stored, "TE       ", false, withoutTub).Wrong, WrongAt({1}));
    const LetterCheck none = Check(kNoHints, "TU       ", false, withoutTub);
    EXPECT_FALSE(none.HasSolution);
}

TEST(LetterCheck, TheDuplicatesChoiceDecidesWhetherARepeatedWordCounts) {
    // Rows TEN ARE NET, columns TAN ERE NET: NET stands twice.
    const WordList words = {"ARE", "ERE", "NET", "TAN", "TEN"};
    const TCaserec c = Case("AEEENNRTT", ".........");
    const LetterCheck refused = Check(c, "T        ", false, words);
    EXPECT_FALSE(refused.HasSolution);
    EXPECT_EQ(refused.Wrong, WrongAt({}));
    const LetterCheck allowed = Check(c, "T        ", true, words);
    EXPECT_TRUE(allowed.HasSolution);
    EXPECT_EQ(allowed.Wrong, WrongAt({}));
    EXPECT_EQ(Check(c, "N        ", true, words).Wrong, WrongAt({0}));

    // A stored solution that repeats a word follows the same rule.
    const TCaserec stored = Case("AEEENNRTT", ".........", "TENARENET");
    EXPECT_FALSE(Check(stored, "T        ", false, words).HasSolution);
    EXPECT_TRUE(Check(stored, "T        ", true, words).HasSolution);
}

TEST(LetterCheck, ACaseWithoutSolutionSaysSo) {
    const TCaserec cases[] = {
        Case("AAAAAAAAA", "........."), Case("AABENRTU", "........."), // one letter short
        Case("AAENRTU", "..B..Y..."),                                  // hints that fit no solution
    };
    for (const TCaserec& c : cases) {
        const LetterCheck check = Check(c, "T A      ");
        EXPECT_FALSE(check.HasSolution) << c.FillLetters;
        EXPECT_EQ(check.Wrong, WrongAt({})) << c.FillLetters;
        EXPECT_EQ(LetterCheckMessage(check), "This puzzle has no solution");
    }
}

TEST(LetterCheck, AStopEndsTheCheckWithoutMarks) {
    const LetterCheck check =
        CheckLetters(kNoHints, " A      Y", kTwoSolutionWords, false, [] { return true; });
    EXPECT_TRUE(check.Stopped);
    EXPECT_EQ(check.Wrong, WrongAt({}));
    EXPECT_EQ(LetterCheckMessage(check), "Check stopped");
}

TEST(LetterCheck, TheReportCountsTheWrongLetters) {
    const std::pair<const char*, const char*> cases[] = {
        {"TUB      ", "All letters can still lead to a solution"},
        {" A       ", "1 letter is wrong"},
        {"YY       ", "2 letters are wrong"},
    };
    for (const auto& [grid, message] : cases)
        EXPECT_EQ(LetterCheckMessage(Check(kNoHints, grid)), message) << grid;
}

} // namespace
