// The puzzle of the day: the same puzzle for a date, a Medium 5x5 one with one
// answer whose words are familiar ones, and its case.

#include <gtest/gtest.h>

#include <algorithm>

#include "dictionary/familiar_words.h"
#include "dictionary/udict.h"
#include "generator/grid_filler.h"
#include "grading/reasoning.h"
#include "progress/daily_puzzle.h"
#include "support/scripted_dialogs.h"

namespace {

// Loads the shipped word lists once for the suite and checks the puzzles made from them. The tests
// share the two static lists, so no test may change them. MakeDailyPuzzle turns a date and the
// lists into a puzzle, which must come out the same for the same date; DailyCase then makes it a
// case, and GradeCase judges its level.
class DailyPuzzle : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ScriptedDialogs dialogs;
        TDic dic(dialogs);
        dic.LoadDicFile(TESSEL_SOURCE_DIR "/data/General.Dic");
        // Both ends of the range have the same length, so only words of kDailySize letters are
        // taken.
        dic.SetRange('a', kDailySize, 'z', kDailySize);
        WordList plain;
        dic.AppendPlainWords(plain);
        words = SortedWordList(std::move(plain));
        familiar =
            LoadFamiliarWords(TESSEL_SOURCE_DIR "/data/Familiar.Dic", kDailySize, dialogs).value();
    }
    static bool Familiar(const std::string& word) {
        // binary_search gives right answers only while the list is in ascending order.
        return std::binary_search(familiar.begin(), familiar.end(), word);
    }

    static WordList words;
    static WordList familiar;
};

WordList DailyPuzzle::words;
WordList DailyPuzzle::familiar;

// The seed is part of what makes every copy agree: it must not change (FNV-1a
// of the seed text and the day, as any implementation of it computes).
TEST_F(DailyPuzzle, TheSeedOfADayIsFixed) {
    // A literal and a std::string with the same text must give the same seed.
    EXPECT_EQ(DailySeed("2026-12-31"), DailySeed(std::string("2026-12-31")));
    EXPECT_NE(DailySeed("2026-12-31"), DailySeed("2027-01-01"));
    EXPECT_EQ(DailySeed("2026-12-31"), 4201660685u);
}

TEST_F(DailyPuzzle, IsTheSameForADateAndAnotherTheNextDay) {
    const auto today = MakeDailyPuzzle("2026-12-31", words, &familiar);
    const auto again = MakeDailyPuzzle("2026-12-31", words, &familiar);
    const auto tomorrow = MakeDailyPuzzle("2027-01-01", words, &familiar);
    ASSERT_TRUE(today && again && tomorrow);
    EXPECT_EQ(today->Solution, again->Solution);
    EXPECT_EQ(today->Hints, again->Hints);
    EXPECT_NE(today->Solution, tomorrow->Solution);
}

TEST_F(DailyPuzzle, IsAMediumFiveByFiveOfFamiliarWordsWithOneAnswer) {
    const LevelPuzzle puzzle = MakeDailyPuzzle("2026-12-31", words, &familiar).value();
    const TCaserec c = DailyCase("2026-12-31", puzzle, 1);
    EXPECT_EQ(c.Name, "Puzzle of the day 2026-12-31");
    EXPECT_EQ(c.Size, 5);
    EXPECT_EQ(c.Dictionary, 1);
    EXPECT_EQ(c.PrefilledCount, static_cast<int>(puzzle.Hints.size()));
    // The fill letters and the letters given in the grid must together be exactly the solution's
    // letters, repeats included; sorting both makes them comparable.
    std::string letters = c.FillLetters;
    for (char cell : c.GridLetters)
        if (cell != '.')
            letters += cell;
    std::string solutionLetters = c.Solution;
    std::sort(letters.begin(), letters.end());
    std::sort(solutionLetters.begin(), solutionLetters.end());
    EXPECT_EQ(letters, solutionLetters);
    EXPECT_TRUE(std::is_sorted(c.FillLetters.begin(), c.FillLetters.end()));
    for (int i = 0; i < 5; ++i) {
        std::string column;
        // Column i takes every fifth letter: for i = 1 these are positions 1, 6, 11, 16 and 21.
        for (int r = 0; r < 5; ++r)
            column += c.Solution[static_cast<std::size_t>(r * 5 + i)];
        EXPECT_TRUE(Familiar(c.Solution.substr(static_cast<std::size_t>(i * 5), 5))) << i;
        EXPECT_TRUE(Familiar(column)) << i;
    }
    const std::optional<Grading> grading = GradeCase(c, words, false);
    // Both the grading and its Level can be empty, so both are checked before the level is read.
    ASSERT_TRUE(grading && grading->Level);
    EXPECT_EQ(*grading->Level, PuzzleLevel::Medium);
}

} // namespace
