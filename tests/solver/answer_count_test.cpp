// Counting the answers of a case: the pool rule, the duplicates rule, the cap.

#include <gtest/gtest.h>

#include "solver/answer_count.h"
#include "support/test_names.h"

namespace {

// Rows PAT ORE DEN, columns POD ARE TEN, and the square BAT ARE TEN.
const WordList kWords = {"PAT", "ORE", "DEN", "POD", "ARE", "TEN", "BAT"};

TCaserec Case(int size, std::string pool, std::string gridLetters) {
    TCaserec c;
    c.Size = size;
    c.FillLetters = std::move(pool);
    c.GridLetters = std::move(gridLetters);
    return c;
}

// Every word of the given length over the letters A and B.
WordList AllWordsOfAAndB(int length) {
    WordList words;
    for (int bits = 0; bits < (1 << length); ++bits) {
        std::string word;
        for (int i = length - 1; i >= 0; --i)
            word += (bits >> i) & 1 ? 'B' : 'A';
        words.push_back(word);
    }
    return words;
}

struct CountCase {
    const char* what;
    const char* pool;
    const char* gridLetters;
    bool duplicates;
    int answers;
};

class Counts : public ::testing::TestWithParam<CountCase> {};

TEST_P(Counts, AreTheSolutionsOfThePoolAndTheHints) {
    const CountCase& k = GetParam();
    EXPECT_EQ(CountAnswers(Case(3, k.pool, k.gridLetters), kWords, k.duplicates), k.answers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Counts,
    testing::Values(CountCase{"a grid and its transpose", "ADENOPRET", ".........", false, 2},
                    CountCase{"T tells them apart", "ADENOPRE", "..T......", false, 1},
                    CountCase{"BAT ARE TEN repeats", "AABEENRTT", ".........", false, 0},
                    CountCase{"BAT ARE TEN with repeats allowed", "AABEENRTT", ".........", true,
                              1},
                    CountCase{"every cell a hint", "", "PATOREDEN", false, 1},
                    CountCase{"every cell a hint, repeats allowed", "", "BATARETEN", true, 1},
                    CountCase{"a hint no word holds", "ADENOPRE", "....X....", false, 0},
                    CountCase{"a pool no word takes", "AAAAAAAAA", ".........", true, 0}),
    NameByWhat);

TEST(AnswerCount, AWordListedTwiceCountsItsGridsOnce) {
    WordList twice = kWords;
    twice.insert(twice.end(), kWords.begin(), kWords.end());
    EXPECT_EQ(CountAnswers(Case(3, "ADENOPRET", "........."), twice, false), 2);
    EXPECT_EQ(DistinctWords(twice), kWords);
}

TEST(AnswerCount, StopsJustPastTheCap) {
    // 4x4 grids of eight A's and eight B's: every one is a solution (12870).
    const TCaserec c = Case(4, "AAAAAAAABBBBBBBB", "................");
    EXPECT_EQ(CountAnswers(c, AllWordsOfAAndB(4), true), kAnswerCap + 1);
    EXPECT_EQ(CountAnswers(c, AllWordsOfAAndB(4), true, 5), 6);
    // 3x3 grids with two B's: 36 of them.
    EXPECT_EQ(CountAnswers(Case(3, "AAAAAAABB", "........."), AllWordsOfAAndB(3), true), 36);
}

TEST(AnswerCount, AStopAbandonsTheCount) {
    const TCaserec c = Case(4, "AAAAAAAABBBBBBBB", "................");
    // The stop comes at the first step: how far helper threads get before the
    // calling thread's next step depends on the machine's load.
    EXPECT_EQ(CountAnswers(c, AllWordsOfAAndB(4), true, kAnswerCap, [] { return true; }),
              std::nullopt);
}

TEST(AnswerCount, StartingCellsHoldTheHintsWithSpacesElsewhere) {
    EXPECT_EQ(StartingCells(Case(3, "ADENOPRE", "..T......")), "  T      ");
    EXPECT_EQ(StartingCells(Case(3, "ADENOPRE", "..T")), "  T      ");
}

TEST(AnswerCount, TextSaysHowManyUpToTheCap) {
    EXPECT_EQ(AnswerCountText(0), "No answer");
    EXPECT_EQ(AnswerCountText(1), "One answer");
    EXPECT_EQ(AnswerCountText(2), "2 answers");
    EXPECT_EQ(AnswerCountText(999), "999 answers");
    EXPECT_EQ(AnswerCountText(kAnswerCap), "1,000 answers");
    EXPECT_EQ(AnswerCountText(kAnswerCap + 1), "more than 1,000 answers");
}

} // namespace
