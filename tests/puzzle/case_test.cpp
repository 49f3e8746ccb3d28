/*
 * Checks the rules of a puzzle case without a window: counting and normalising its letters,
 * judging whether it is valid, and splitting its solution into grid hints and pool. MakeHints
 * changes both the case and the order of cells it is given. It reveals cells from the end of that
 * order and puts the remaining letters, sorted, into the pool. Its last argument asks for a new
 * order; without it, an order that fits the size is kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "puzzle/case.h"
#include "util/random.h"

TEST(CountLetters, CountsOnlyUpperCaseLetters) {
    EXPECT_EQ(CountLetters(""), 0);
    EXPECT_EQ(CountLetters("..B......"), 1);
    EXPECT_EQ(CountLetters("AbC. 9Z"), 3);
}

TEST(NormaliseCase, UpperCasesAndSortsThePool) {
    TCaserec c = DefaultCase();
    c.FillLetters = "yuTRaena";
    c.GridLetters = "..b......";
    NormaliseCase(c);
    EXPECT_EQ(c.FillLetters, "AAENRTUY");
    EXPECT_EQ(c.GridLetters, "..B......");
}

TEST(CaseIsValid, ChecksSizeAndLetterCount) {
    struct Row {
        const char* what;
        std::int32_t size;
        std::string fill, grid;
        bool valid;
    };
    // Pool and grid letters together must fill the square: 8 + 1 = 9 for the default case, 15 + 1
    // = 16 for 4x4. Size 2 is refused although its 3 + 1 letters would fit, and the lower-case b
    // leaves only 8 of 9.
    const Row rows[] = {
        {"the default case", 3, "AAENRTUY", "..B......", true},
        {"size 6", 6, "AAENRTUY", "..B......", false},
        {"size 2", 2, "ABC", "D...", false},
        {"eight pool letters and no grid letter", 3, "AAENRTUY", ".........", false},
        {"all letters in the grid", 3, "", "TUBERAANY", true},
        {"a 4x4 case", 4, "ABCDEFGHIJKLMNO", "P...............", true},
        {"lower-case grid letters do not count", 3, "AAENRTUY", "..b......", false},
    };
    for (const Row& row : rows) {
        TCaserec c;
        c.Size = row.size;
        c.FillLetters = row.fill;
        c.GridLetters = row.grid;
        EXPECT_EQ(CaseIsValid(c), row.valid) << row.what;
    }
}

TEST(MakeHints, DefaultOrderRevealsCellsFromItsEnd) {
    struct Row {
        std::int32_t hints;
        std::string fill, grid;
    };
    // Cells are numbered from 1 and the default order ends in 6, 2, 3, so B comes first, then U,
    // then A. Counts out of range act as the nearest bound: -3 as 0 and 12 as 9.
    const Row rows[] = {
        {-3, "AABENRTUY", "........."}, {0, "AABENRTUY", "........."}, {1, "AAENRTUY", "..B......"},
        {2, "AAENRTY", ".UB......"},    {3, "AENRTY", ".UB..A..."},    {9, "", "TUBERAANY"},
        {12, "", "TUBERAANY"},
    };
    for (const Row& row : rows) {
        TCaserec c = DefaultCase();
        auto order = DefaultHintOrder();
        ASSERT_TRUE(MakeHints(c, order, row.hints, false));
        EXPECT_EQ(c.FillLetters, row.fill) << row.hints << " hints";
        EXPECT_EQ(c.GridLetters, row.grid) << row.hints << " hints";
        EXPECT_EQ(order, DefaultHintOrder()) << "kept order";
    }
}

TEST(MakeHints, RefusesACaseWithoutAFullSolution) {
    for (std::string solution : {"", "TUBERAAN", "TUBERAANYX"}) {
        TCaserec c = DefaultCase();
        c.Solution = solution;
        const TCaserec before = c;
        auto order = DefaultHintOrder();
        // A new order is asked for, yet the old one must survive: a refusal leaves both the case
        // and the order untouched.
        EXPECT_FALSE(MakeHints(c, order, 1, true)) << solution;
        EXPECT_EQ(c, before);
        EXPECT_EQ(order, DefaultHintOrder());
    }
}

TEST(MakeHints, ReshufflePutsPrefilledCellsLast) {
    SeedProgramRandom(5);
    TCaserec c;
    c.Size = 4;
    c.Solution = "ABCDEFGHIJKLMNOP";
    c.GridLetters = ".B..E.........O."; // positions 2, 5 and 15
    std::vector<std::int32_t> order;
    ASSERT_TRUE(MakeHints(c, order, 3, true));
    ASSERT_TRUE(IsHintOrderFor(order, 4));
    // The pre-filled cells fill the order from its back in reading order, so three hints reveal
    // just those cells and the grid stays as given.
    EXPECT_EQ(order[15], 2);
    EXPECT_EQ(order[14], 5);
    EXPECT_EQ(order[13], 15);
    // The three pre-filled cells are the three hints.
    EXPECT_EQ(c.GridLetters, ".B..E.........O.");
    EXPECT_EQ(c.FillLetters, "ACDFGHIJKLMNP");
}

TEST(MakeHints, BuildsAFreshOrderWhenTheOrderDoesNotFitTheSize) {
    // A hand-entered 4x4 case that got its solution later, while the order is
    // still the 3x3 start-up one.
    const std::vector<std::vector<std::int32_t>> misfits = {
        DefaultHintOrder(),
        {},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    };
    // None of these is a full 1 to 16: one stops at 9, one is empty, one has 15 twice and no 16,
    // and one starts at 0. The loop copies each because MakeHints replaces it.
    for (auto order : misfits) {
        TCaserec c;
        c.Size = 4;
        c.Solution = "ABCDEFGHIJKLMNOP";
        c.GridLetters = "A...............";
        ASSERT_TRUE(MakeHints(c, order, 1, false));
        EXPECT_TRUE(IsHintOrderFor(order, 4));
        EXPECT_EQ(order.back(), 1);
        EXPECT_EQ(c.GridLetters, "A...............");
        EXPECT_EQ(c.FillLetters, "BCDEFGHIJKLMNOP");
    }
}

TEST(MakeHints, KeptOrderRevealsOneMoreCellPerHint) {
    SeedProgramRandom(9);
    TCaserec c;
    c.Size = 5;
    c.Solution = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    std::vector<std::int32_t> order;
    ASSERT_TRUE(MakeHints(c, order, 0, true));
    std::string previous = c.GridLetters;
    for (std::int32_t h = 1; h <= 25; ++h) {
        // The order drawn for 0 hints is kept, so each count adds the next cell from its end to
        // those already shown.
        ASSERT_TRUE(MakeHints(c, order, h, false));
        const auto changed =
            std::inner_product(previous.begin(), previous.end(), c.GridLetters.begin(), 0,
                               std::plus<>(), [](char a, char b) { return a != b ? 1 : 0; });
        EXPECT_EQ(changed, 1) << h << " hints";
        EXPECT_EQ(CountLetters(c.GridLetters), h);
        EXPECT_EQ(c.FillLetters.size() + h, 25u);
        previous = c.GridLetters;
    }
}

TEST(MakeHints, LongGridLettersMoveOnlyRealCells) {
    TCaserec c = DefaultCase();
    // X, Y and Z stand at positions 10 to 12, past the nine cells, and must not get into the
    // order; the B at 3 is its last entry.
    c.GridLetters = "..B......XYZ";
    std::vector<std::int32_t> order;
    ASSERT_TRUE(MakeHints(c, order, 1, true));
    EXPECT_TRUE(IsHintOrderFor(order, 3));
    EXPECT_EQ(order.back(), 3);
}
