// Puzzles of a chosen level: graded so, one answer, and no hint to spare.

#include <gtest/gtest.h>

#include "dictionary/udict.h"
#include "generator/level_puzzles.h"
#include "grading/reasoning.h"
#include "solver/answer_count.h"
#include "util/batch_dialogs.h"

namespace {

// The words of three letters of a list of common words.
const std::vector<std::string>& ThreeLetterWords() {
    // The list is loaded once, on the first call, and shared by reference after that, so no test
    // may count on loading it anew. It is sorted before it is returned, and the search by halves
    // further down depends on that order.
    static const std::vector<std::string> words = [] {
        BatchDialogs dialogs;
        TDic dic(dialogs);
        dic.LoadDicFile(TESSEL_TEST_DATA_DIR "/three_letter_words.txt");
        dic.SetRange('a', 3, 'z', 3);
        std::vector<std::string> list;
        dic.AppendPlainWords(list);
        return SortedWordList(std::move(list));
    }();
    return words;
}

// Both strings follow the grid row by row: cells has one character for each cell, "." where no
// hint stands, and pool has the letters of the cells without one.
struct Puzzle {
    std::string pool, cells;
};

// Hint must have an entry for each letter of the solution. For BATARETEN with only cell 1 hinted,
// cells is ".A......." and pool is "BTARETEN", so the two together always hold the grid's letters
// exactly once.
Puzzle WithHints(const std::string& solution, const std::vector<bool>& hint) {
    Puzzle puzzle{"", std::string(solution.size(), '.')};
    for (std::size_t p = 0; p < solution.size(); ++p) {
        if (hint[p])
            puzzle.cells[p] = solution[p];
        else
            puzzle.pool += solution[p];
    }
    return puzzle;
}

// Grades the puzzle afresh from its solution and hints, so that the level the maker reports is
// checked against a separate grading.
std::optional<PuzzleLevel> LevelWith(const std::string& solution, const std::vector<bool>& hint,
                                     bool duplicates) {
    const Puzzle puzzle = WithHints(solution, hint);
    return GradePuzzle(3, puzzle.pool, puzzle.cells, ThreeLetterWords(), duplicates).value().Level;
}

class LevelPuzzles : public ::testing::TestWithParam<PuzzleLevel> {};

TEST_P(LevelPuzzles, AreOfTheLevelWithOneAnswerAndNoHintToSpare) {
    const PuzzleLevel level = GetParam();
    for (bool duplicates : {false, true}) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            // A new generator for each seed and setting makes every case repeatable without
            // running the ones before it.
            std::mt19937 random(seed);
            const LevelPuzzle puzzle =
                MakeLevelPuzzle(3, ThreeLetterWords(), nullptr, level, duplicates, random).value();
            EXPECT_EQ(puzzle.Level, level);
            std::vector<bool> hint(9, false);
            for (int cell : puzzle.Hints)
                hint[static_cast<std::size_t>(cell)] = true;
            EXPECT_EQ(LevelWith(puzzle.Solution, hint, duplicates), level) << puzzle.Solution;
            for (int cell : puzzle.Hints) {
                // One hint is taken away at a time and put back below, so each grading lacks just
                // that hint. An empty level also counts as different here.
                hint[static_cast<std::size_t>(cell)] = false;
                EXPECT_NE(LevelWith(puzzle.Solution, hint, duplicates), level)
                    << puzzle.Solution << " without the hint at " << cell;
                hint[static_cast<std::size_t>(cell)] = true;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelPuzzles, ::testing::ValuesIn(kAllLevels),
                         [](const auto& info) { return std::string(LevelTitle(info.param)); });

TEST(LevelPuzzles, FamiliarWordsMakeTheGridAndEveryWordCountsForTheAnswer) {
    // The grid's words come from the short list; the rules and the answer
    // count see every word.
    const std::vector<std::string>& words = ThreeLetterWords();
    // The first half of a sorted list is itself sorted, as binary_search needs.
    const std::vector<std::string> familiar(words.begin(), words.begin() + words.size() / 2);
    std::mt19937 random(5);
    const LevelPuzzle puzzle =
        MakeLevelPuzzle(3, words, &familiar, PuzzleLevel::Easy, false, random).value();
    const std::string& s = puzzle.Solution;
    for (const std::string& line :
         {s.substr(0, 3), s.substr(3, 3), s.substr(6, 3), std::string{s[0], s[3], s[6]},
          std::string{s[1], s[4], s[7]}, std::string{s[2], s[5], s[8]}})
        EXPECT_TRUE(std::binary_search(familiar.begin(), familiar.end(), line)) << line;
    TCaserec c;
    c.Size = 3;
    // Cells count from 0 along the rows, so cell 5 is the last of the second row.
    const Puzzle shown = WithHints(s, [&] {
        std::vector<bool> hint(9, false);
        for (int cell : puzzle.Hints)
            hint[static_cast<std::size_t>(cell)] = true;
        return hint;
    }());
    c.FillLetters = shown.pool;
    c.GridLetters = shown.cells;
    EXPECT_EQ(CountAnswers(c, words, false), 1);
}

TEST(LevelPuzzles, AStopEndsTheSearchWithoutAPuzzle) {
    std::mt19937 random(1);
    // The callback asks to stop from its first call, and the result must then be empty.
    EXPECT_FALSE(MakeLevelPuzzle(3, ThreeLetterWords(), nullptr, PuzzleLevel::Medium, false, random,
                                 [] { return true; }));
}

} // namespace
