// Choosing the fewest hints that leave a grid the only answer.

#include <gtest/gtest.h>

#include <set>

#include "dictionary/udict.h"
#include "generator/grid_filler.h"
#include "generator/unique_hints.h"
#include "solver/answer_count.h"
#include "support/scripted_dialogs.h"

namespace {

// Rows PAT ORE DEN, columns POD ARE TEN, and the square BAT ARE TEN.
const WordList kWords = {"PAT", "ORE", "DEN", "POD", "ARE", "TEN", "BAT"};

// Every word of three letters over A and B.
const WordList kAAndB = {"AAA", "AAB", "ABA", "ABB", "BAA", "BAB", "BBA", "BBB"};

std::vector<int> Hints(const std::string& grid, const WordList& words, bool duplicates,
                       std::uint32_t seed) {
    std::mt19937 random(seed);
    const int size = grid.size() == 9 ? 3 : grid.size() == 16 ? 4 : 5;
    return ChooseUniqueHints(grid, size, words, duplicates, random).value();
}

// The answers of the grid's letters with the hint cells shown.
int AnswersWith(const std::string& grid, const std::vector<int>& hints, const WordList& words,
                bool duplicates) {
    TCaserec c;
    c.Size = grid.size() == 9 ? 3 : grid.size() == 16 ? 4 : 5;
    c.GridLetters = HintLetters(grid, hints);
    for (std::size_t p = 0; p < grid.size(); ++p)
        if (c.GridLetters[p] == '.')
            c.FillLetters += grid[p];
    return CountAnswers(c, words, duplicates).value();
}

// Unique with these hints, and with any one of them taken away not.
void ExpectUniqueAndMinimal(const std::string& grid, const std::vector<int>& hints,
                            const WordList& words, bool duplicates) {
    EXPECT_EQ(AnswersWith(grid, hints, words, duplicates), 1) << grid;
    for (std::size_t i = 0; i < hints.size(); ++i) {
        std::vector<int> fewer = hints;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        EXPECT_GE(AnswersWith(grid, fewer, words, duplicates), 2)
            << grid << " without " << hints[i];
    }
}

TEST(UniqueHints, ASquareThatIsTheOnlyAnswerNeedsNoHint) {
    EXPECT_EQ(Hints("BATARETEN", kWords, true, 1), std::vector<int>{});
}

TEST(UniqueHints, AGridAndItsTransposeNeedOneCellWhereTheyDiffer) {
    // PATOREDEN against PODARETEN: cells 1, 2, 3 and 6 differ (5 and 7 hold E in both).
    std::set<int> chosen;
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        const std::vector<int> hints = Hints("PATOREDEN", kWords, false, seed);
        ASSERT_EQ(hints.size(), 1u);
        chosen.insert(hints[0]);
    }
    EXPECT_TRUE(std::includes(std::set<int>{1, 2, 3, 6}.begin(), std::set<int>{1, 2, 3, 6}.end(),
                              chosen.begin(), chosen.end()));
    EXPECT_GT(chosen.size(), 1u); // ties go to the random generator
}

TEST(UniqueHints, TwoBsAmongAsNeedBothBsShown) {
    // Any grid of seven A's and two B's is an answer; only both B's shown
    // leave no room to move one.
    EXPECT_EQ(Hints("ABAAAAABA", kAAndB, true, 3), (std::vector<int>{1, 7}));
}

TEST(UniqueHints, AboveThreeHintsAMinimalSetIsTaken) {
    // Four B's: the hints must hold every B (four cells) or every A (five).
    for (std::uint32_t seed = 0; seed < 6; ++seed) {
        const std::vector<int> hints = Hints("BBAABBAAA", kAAndB, true, seed);
        EXPECT_TRUE(hints == (std::vector<int>{0, 1, 4, 5}) ||
                    hints == (std::vector<int>{2, 3, 6, 7, 8}))
            << ::testing::PrintToString(hints);
        ExpectUniqueAndMinimal("BBAABBAAA", hints, kAAndB, true);
    }
}

TEST(UniqueHints, EveryCellShownLeavesOnlyTheGrid) {
    for (const char* grid : {"PATOREDEN", "PODARETEN"})
        EXPECT_EQ(AnswersWith(grid, {0, 1, 2, 3, 4, 5, 6, 7, 8}, kWords, false), 1);
    EXPECT_EQ(AnswersWith("BATARETEN", {0, 1, 2, 3, 4, 5, 6, 7, 8}, kWords, true), 1);
    EXPECT_EQ(AnswersWith("BBAABBAAA", {0, 1, 2, 3, 4, 5, 6, 7, 8}, kAAndB, true), 1);
}

TEST(UniqueHints, AGridThatIsNoAnswerUnderTheRuleGetsNoHints) {
    std::mt19937 random(1);
    // BAT ARE TEN repeats its words; XYZ is no word at all.
    EXPECT_EQ(ChooseUniqueHints("BATARETEN", 3, kWords, false, random), std::nullopt);
    EXPECT_EQ(ChooseUniqueHints("PATOREXYZ", 3, kWords, true, random), std::nullopt);
}

TEST(UniqueHints, AStopEndsTheChoice) {
    std::mt19937 random(1);
    EXPECT_EQ(ChooseUniqueHints("PATOREDEN", 3, kWords, false, random, [] { return true; }),
              std::nullopt);
}

TEST(UniqueHints, TheSameSeedChoosesTheSameHints) {
    for (std::uint32_t seed : {4u, 9u})
        EXPECT_EQ(Hints("BBAABBAAA", kAAndB, true, seed), Hints("BBAABBAAA", kAAndB, true, seed));
}

TEST(UniqueHints, HintLettersShowTheHintCellsOnly) {
    EXPECT_EQ(HintLetters("PATOREDEN", {2, 6}), "..T...D..");
    EXPECT_EQ(HintLetters("PATOREDEN", {}), ".........");
}

// Generated puzzles from the shipped medium dictionary: one answer, no hint to spare.
class ShippedPuzzles : public ::testing::TestWithParam<int> {};

TEST_P(ShippedPuzzles, HaveOneAnswerAndNoHintToSpare) {
    const int size = GetParam();
    ScriptedDialogs dialogs;
    TDic dic(dialogs, TESSEL_SOURCE_DIR "/data/");
    dic.LoadDicFile(TESSEL_SOURCE_DIR "/data/General.Dic");
    dic.SetRange('a', static_cast<std::uint8_t>(size), 'z', static_cast<std::uint8_t>(size));
    WordList plainWords;
    dic.AppendPlainWords(plainWords);
    const WordList words = SortedWordList(std::move(plainWords));
    for (bool duplicates : {false, true}) {
        std::mt19937 random(static_cast<std::uint32_t>(size));
        GenerateEvents events;
        events.Draw = [&random](int n) { return static_cast<int>(random() % n); };
        events.DistinctWords = !duplicates;
        for (int k = 0; k < 3; ++k) {
            const std::string grid = GenerateGrid(words, size, events).value();
            EXPECT_TRUE(duplicates || GridWordsDiffer(grid, size)) << grid;
            ExpectUniqueAndMinimal(grid,
                                   ChooseUniqueHints(grid, size, words, duplicates, random).value(),
                                   words, duplicates);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShippedPuzzles, testing::Values(3, 4, 5),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

} // namespace
