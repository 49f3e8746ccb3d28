#include <gtest/gtest.h>

#include <deque>

#include "generator/grid_filler.h"
#include "support/plain_engines.h"
#include "util/random.h"

namespace {

using Generator = std::optional<std::string> (*)(const std::vector<std::string>&, int,
                                                 const GenerateEvents&);

// Draws come from a script; every draw records the range it was asked for.
struct ScriptedDraws {
    std::deque<int> script;
    std::vector<int> ranges;
    std::vector<int> keepLookingAsked;
    int pumps = 0;
    int stopAtPump = 0;
    std::deque<bool> keepLookingAnswers;

    GenerateEvents Events() {
        GenerateEvents events;
        events.Draw = [this](int n) {
            ranges.push_back(n);
            int value = script.empty() ? 0 : script.front();
            if (!script.empty())
                script.pop_front();
            return value;
        };
        events.Pump = [this] { return stopAtPump > 0 && ++pumps >= stopAtPump; };
        events.KeepLooking = [this](int attempts) {
            keepLookingAsked.push_back(attempts);
            const bool answer = keepLookingAnswers.empty() || keepLookingAnswers.front();
            if (!keepLookingAnswers.empty())
                keepLookingAnswers.pop_front();
            return answer;
        };
        return events;
    }
};

// ARE DEN ORE PAT POD TEN, in the order the generator walks them.
const std::vector<std::string> kWords = SortedWordList({"pat", "ore", "den", "pod", "are", "ten"});

class Generators : public ::testing::TestWithParam<Generator> {};

TEST_P(Generators, EachColumnWalksFromItsOwnStart) {
    // Column 0 from POD (4); column 1 from ORE (2); column 2 from ARE (0),
    // which fails, then DEN; the call for the finished grid draws too.
    ScriptedDraws draws;
    draws.script = {4, 2, 0, 5};
    EXPECT_EQ(GetParam()(kWords, 3, draws.Events()), "PODOREDEN");
    EXPECT_EQ(draws.ranges, (std::vector<int>{6, 6, 6, 6}));
}

TEST_P(Generators, TheWalkWrapsAroundToTheFirstWord) {
    // From TEN (5) column 0 wraps to ARE, DEN, ORE (no row can begin with
    // their second letters) and takes PAT; the columns after it keep their
    // start at TEN and wrap to ARE and to TEN itself.
    ScriptedDraws draws;
    draws.script = {5, 5, 5, 5};
    EXPECT_EQ(GetParam()(kWords, 3, draws.Events()), "PATARETEN");
}

TEST_P(Generators, WithoutAGridAsksToKeepLookingEverySixteenAttempts) {
    ScriptedDraws draws;
    draws.keepLookingAnswers = {true, false};
    EXPECT_EQ(GetParam()({"ABC", "ABD"}, 3, draws.Events()), std::nullopt);
    EXPECT_EQ(draws.keepLookingAsked, (std::vector<int>{16, 32}));
    EXPECT_EQ(draws.ranges.size(), 32u); // one start per attempt; no column fits
}

TEST_P(Generators, AStopEndsWithoutAGrid) {
    ScriptedDraws draws;
    draws.stopAtPump = 3; // during the first attempt
    EXPECT_EQ(GetParam()(kWords, 3, draws.Events()), std::nullopt);
    EXPECT_TRUE(draws.keepLookingAsked.empty());
}

TEST_P(Generators, AnEmptyListDrawsNothing) {
    ScriptedDraws draws;
    EXPECT_EQ(GetParam()({}, 3, draws.Events()), std::nullopt);
    EXPECT_TRUE(draws.ranges.empty());
}

INSTANTIATE_TEST_SUITE_P(FastAndPlain, Generators,
                         ::testing::Values(Generator{&GenerateGrid}, Generator{&PlainGenerate}),
                         [](const auto& info) {
                             return std::string(info.param == &PlainGenerate ? "Plain" : "Fast");
                         });

// A batch of grids from one set of tables, against tables made afresh for
// every grid, with one run of draws each: the same grids in the same order.
// The list repeats a word and has runs of shared prefixes.
TEST(GeneratorTables, SharedByABatchGiveTheGridsOfFreshTables) {
    const std::vector<std::string> words =
        SortedWordList({"pat", "ore", "den", "pod", "are", "ten", "ten", "ode", "ant", "pen",
                        "toe", "dot", "rat", "ear", "tar", "eat", "tea", "one", "net", "ape"});
    const GeneratorTables tables(words, 3);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        std::mt19937 shared(seed), fresh(seed);
        GenerateEvents fromShared, fromFresh;
        fromShared.Draw = [&shared](int n) { return RandomBelow(shared, n); };
        fromFresh.Draw = [&fresh](int n) { return RandomBelow(fresh, n); };
        for (int grid = 0; grid < 5; ++grid) {
            const auto expected = GenerateGrid(words, 3, fromFresh);
            ASSERT_TRUE(expected.has_value());
            EXPECT_EQ(GenerateGrid(tables, fromShared), expected) << "seed " << seed;
        }
    }
}

TEST(GeneratorTables, MakeNoGridFromAListThatCannotFillTheSize) {
    ScriptedDraws draws;
    for (const auto& [words, size] : std::vector<std::pair<std::vector<std::string>, int>>{
             {{}, 3}, {{"ARE", "TENT"}, 3}, {{"ARE"}, 2}, {{"ABCDEF"}, 6}}) {
        const GeneratorTables tables(words, size);
        EXPECT_FALSE(tables.MakesGrids());
        EXPECT_EQ(GenerateGrid(tables, draws.Events()), std::nullopt);
    }
    EXPECT_TRUE(draws.ranges.empty());
}

TEST(DistinctWordsWalk, PassesOverAGridThatRepeatsAWordAndGoesOn) {
    // The draws of EachColumnWalksFromItsOwnStart reach POD ORE DEN, whose rows
    // are its columns; column 1 then goes on to ARE and column 2 to TEN.
    ScriptedDraws draws;
    draws.script = {4, 2, 0, 5};
    GenerateEvents events = draws.Events();
    events.DistinctWords = true;
    EXPECT_EQ(GenerateGrid(kWords, 3, events), "PATOREDEN");
}

TEST(DistinctWordsWalk, FindsNothingWhenEveryGridRepeatsAWord) {
    const std::vector<std::string> square = SortedWordList({"bat", "are", "ten"});
    ScriptedDraws draws;
    draws.keepLookingAnswers = {false};
    GenerateEvents events = draws.Events();
    EXPECT_EQ(GenerateGrid(square, 3, events), "BATARETEN");
    events.DistinctWords = true;
    EXPECT_EQ(GenerateGrid(square, 3, events), std::nullopt);
    EXPECT_EQ(draws.keepLookingAsked, std::vector<int>{16});
}

TEST(GridWordsDiffer, OnlyWhenNoWordStandsTwice) {
    EXPECT_TRUE(GridWordsDiffer("PATOREDEN", 3));
    EXPECT_FALSE(GridWordsDiffer("BATARETEN", 3)); // rows are the columns
    EXPECT_FALSE(GridWordsDiffer("PATPATDEN", 3)); // two rows
    EXPECT_FALSE(GridWordsDiffer("AABAABBBA", 3)); // a row and another column: AAB
}

TEST(SortedWordList, UpperCasesSortsAndKeepsRepeats) {
    EXPECT_EQ(SortedWordList({"ten", "are", "ten"}),
              (std::vector<std::string>{"ARE", "TEN", "TEN"}));
}

} // namespace
