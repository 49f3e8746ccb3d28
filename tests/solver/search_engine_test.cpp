#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "solver/search_engine.h"
#include "support/plain_engines.h"

namespace {

using Engine = SearchResult (*)(const SearchPlan&, bool, const SearchEvents&);

struct Outcome {
    SearchResult result;
    std::vector<std::string> solutions;
    std::vector<std::string> trace;
};

// Runs the engine; continueAfter: how many solutions are answered "go on".
Outcome Search(Engine engine, const SearchPlan& plan, bool duplicates, bool trace,
               int continueAfter = 1000, int stopAtPump = 0) {
    Outcome run;
    int pumps = 0;
    SearchEvents events;
    events.Pump = [&] { return ++pumps == stopAtPump || (stopAtPump && pumps > stopAtPump); };
    events.Solution = [&](const std::string& grid) {
        run.solutions.push_back(grid);
        return static_cast<int>(run.solutions.size()) < continueAfter;
    };
    if (trace)
        events.Trace = [&](const std::string& line) { run.trace.push_back(line); };
    run.result = engine(plan, duplicates, events);
    return run;
}

const WordList kPatOreDen = {"PAT", "ORE", "DEN", "POD", "ARE", "TEN"};

class SearchEngines : public ::testing::TestWithParam<Engine> {};

TEST_P(SearchEngines, FullGridOfDistinctWordsHasExactlyOneSolution) {
    SearchPlan plan = PrepareSearch(3, "PATOREDEN", "PATOREDEN", kPatOreDen);
    for (bool duplicates : {false, true}) {
        Outcome run = Search(GetParam(), plan, duplicates, false);
        EXPECT_EQ(run.solutions, (std::vector<std::string>{"PATOREDEN"}));
        EXPECT_EQ(run.result.Solutions, 1);
    }
}

TEST_P(SearchEngines, FullGridWithARepeatedWordNeedsDuplicates) {
    // Rows TEN, ARE, NET; columns TAN, ERE, NET: NET stands twice.
    SearchPlan plan =
        PrepareSearch(3, "TENARENET", "TENARENET", {"TEN", "ARE", "NET", "TAN", "ERE"});
    EXPECT_TRUE(Search(GetParam(), plan, false, false).solutions.empty());
    EXPECT_EQ(Search(GetParam(), plan, true, false).solutions,
              (std::vector<std::string>{"TENARENET"}));
}

TEST_P(SearchEngines, RowsEqualToColumnsOnlyWithDuplicates) {
    SearchPlan plan = PrepareSearch(3, "BATARETEN", "         ", {"BAT", "ARE", "TEN"});
    EXPECT_TRUE(Search(GetParam(), plan, false, false).solutions.empty());
    EXPECT_EQ(Search(GetParam(), plan, true, false).solutions,
              (std::vector<std::string>{"BATARETEN"}));
}

TEST_P(SearchEngines, ReportsOnlyGridsMadeOfExactlyThePoolsLetters) {
    // Every word can be spelled from the pool on its own, but the square
    // PAT/ARE/TEN needs two A's and two T's, and the pool has one of each.
    SearchPlan plan = PrepareSearch(3, "PATOREDEN", "         ", kPatOreDen);
    std::vector<std::string> found = Search(GetParam(), plan, true, false).solutions;
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"PATOREDEN", "PODARETEN"}));
}

TEST_P(SearchEngines, ALetterHeldTwiceInThePoolMayBePlacedTwice) {
    // BAT/ARE/TEN needs two A's: found with the pool AABEENRTT, not with ABBEENRTT.
    const WordList words = {"BAT", "ARE", "TEN"};
    SearchPlan twice = PrepareSearch(3, "AABEENRTT", "         ", words);
    EXPECT_EQ(Search(GetParam(), twice, true, false).solutions,
              (std::vector<std::string>{"BATARETEN"}));
    SearchPlan once = PrepareSearch(3, "ABBEENRTT", "         ", words);
    EXPECT_TRUE(Search(GetParam(), once, true, false).solutions.empty());
}

TEST_P(SearchEngines, APoolNoWordCanTakeFindsNothing) {
    // No word fits the first slot: its set of fitting words is empty.
    SearchPlan plan = PrepareSearch(3, "QQQQQQQQQ", "         ", kPatOreDen);
    ASSERT_TRUE(plan.Slots[0].Words->empty());
    for (bool duplicates : {false, true})
        for (bool trace : {false, true}) {
            Outcome run = Search(GetParam(), plan, duplicates, trace);
            EXPECT_TRUE(run.solutions.empty());
            EXPECT_TRUE(run.trace.empty());
            EXPECT_FALSE(run.result.Stopped);
        }
}

TEST_P(SearchEngines, NoAnswerToContinueEndsAtTheFirstSolution) {
    SearchPlan plan = PrepareSearch(3, "PATOREDEN", "         ", kPatOreDen);
    Outcome all = Search(GetParam(), plan, true, false);
    ASSERT_EQ(all.solutions.size(), 2u);
    Outcome first = Search(GetParam(), plan, true, false, 1);
    EXPECT_EQ(first.solutions, std::vector<std::string>{all.solutions[0]});
    EXPECT_TRUE(first.result.Stopped);
}

TEST_P(SearchEngines, RefusesASizeOutsideThreeToFive) {
    const WordList words = {"ABCDEF"};
    SearchPlan plan = PrepareSearch(6, std::string(36, 'A'), std::string(36, ' '), words);
    Outcome run = Search(GetParam(), plan, true, true);
    EXPECT_EQ(run.result.Steps, 0);
    EXPECT_TRUE(run.trace.empty());
}

TEST_P(SearchEngines, TraceIndentsTwoSpacesPerLevelAndRemovesInReverse) {
    SearchPlan plan = PrepareSearch(3, "PATOREDEN", "PATOREDEN", kPatOreDen);
    Outcome run = Search(GetParam(), plan, false, true);
    const std::vector<std::string> expected = {
        " Level 0: Trying POD in col 0",
        "   Level 1: Trying PAT in row 0",
        "     Level 2: Trying ARE in col 1",
        "       Level 3: Trying ORE in row 1",
        "         Level 4: Trying TEN in col 2",
        "           Level 5: Trying DEN in row 2",
        "           Level 5: Removing DEN in row 2",
        "         Level 4: Removing TEN in col 2",
        "       Level 3: Removing ORE in row 1",
        "     Level 2: Removing ARE in col 1",
        "   Level 1: Removing PAT in row 0",
        " Level 0: Removing POD in col 0",
    };
    EXPECT_EQ(run.trace, expected);
}

TEST_P(SearchEngines, AfterAStopTheRunningLevelStillTracesItsRemainingWords) {
    // The second step (level 1) sees the stop; level 0 still places, traces and
    // removes each of its remaining fitting words, and each deeper call returns.
    SearchPlan plan = PrepareSearch(3, "PATOREDEN", "         ", kPatOreDen);
    Outcome run = Search(GetParam(), plan, true, true, 1000, 2);
    std::vector<std::string> expected;
    for (const std::string& word : kPatOreDen) {
        expected.push_back(" Level 0: Trying " + word + " in col 0");
        expected.push_back(" Level 0: Removing " + word + " in col 0");
    }
    EXPECT_EQ(run.trace, expected);
    EXPECT_TRUE(run.solutions.empty());
    EXPECT_EQ(run.result.Steps, 7);
}

TEST_P(SearchEngines, WithATraceAWordThePoolCannotSupplyIsStillTried) {
    // With PAT in column 0 the pool has no A and no T left, yet row 0 tries
    // PAT, which fits its cells; the full grids it leads to are not reported.
    SearchPlan plan = PrepareSearch(3, "PATOREDEN", "P        ", kPatOreDen);
    Outcome run = Search(GetParam(), plan, true, true);
    ASSERT_GE(run.trace.size(), 2u);
    EXPECT_EQ(run.trace[0], " Level 0: Trying PAT in col 0");
    EXPECT_EQ(run.trace[1], "   Level 1: Trying PAT in row 0");
    EXPECT_EQ(run.solutions, (std::vector<std::string>{"PODARETEN", "PATOREDEN"}));
}

TEST_P(SearchEngines, WithATraceACaseWhoseCellsCannotTakeThePoolIsStillWalked) {
    // Two T's are pre-filled and the pool has one: no grid can be reported,
    // but the traced walk still tries every word that fits.
    SearchPlan plan = PrepareSearch(3, "PATOREDEN", "T       T", kPatOreDen);
    Outcome traced = Search(GetParam(), plan, true, true);
    EXPECT_FALSE(traced.trace.empty());
    EXPECT_TRUE(traced.solutions.empty());
    EXPECT_TRUE(Search(GetParam(), plan, true, false).solutions.empty());
}

INSTANTIATE_TEST_SUITE_P(FastAndPlain, SearchEngines, ::testing::Values(&RunSearch, &PlainSearch),
                         [](const auto& info) {
                             return std::string(info.param == &PlainSearch ? "Plain" : "Fast");
                         });

} // namespace

namespace {

// Every five-letter word of A and B, column 0 pre-filled AAAAA and the pool's
// other letters 15 A and 5 B: one word for the first slot and 15,504 solutions
// (every way to place the five B's) below it.
SearchPlan OneFirstWordManySolutions(WordList& words) {
    for (int bits = 0; bits < 32; ++bits) {
        std::string word;
        for (int i = 4; i >= 0; --i)
            word += (bits >> i & 1) ? 'B' : 'A';
        words.push_back(word);
    }
    return PrepareSearch(5, std::string(20, 'A') + "BBBBB", "A    A    A    A    A    ", words);
}

// On one thread the steps are those of the reporting thread alone: the first
// solution is reported after a small part of the walk, not at its end.
TEST(ParallelSearch, TheFirstSolutionBelowOneFirstWordComesLongBeforeItsSubtreeIsWalked) {
    WordList words;
    const SearchPlan plan = OneFirstWordManySolutions(words);
    ASSERT_EQ(plan.Slots[0].WordCount, 1);
    const SearchResult all = RunSearchOnThreads(plan, true, {}, 1);
    ASSERT_EQ(all.Solutions, 15504);
    SearchEvents events;
    events.Solution = [](const std::string&) { return false; };
    const SearchResult first = RunSearchOnThreads(plan, true, events, 1);
    EXPECT_EQ(first.Solutions, 1);
    EXPECT_LT(first.Steps * 4, all.Steps) << first.Steps << " of " << all.Steps;
}

TEST(ParallelSearch, AnExceptionFromACallbackEndsTheSearchAndReachesTheCaller) {
    WordList words;
    const SearchPlan plan = OneFirstWordManySolutions(words);
    for (int threads : {1, 4}) {
        int reported = 0;
        SearchEvents events;
        events.Solution = [&](const std::string&) {
            if (++reported == 100)
                throw std::runtime_error("no room");
            return true;
        };
        EXPECT_THROW(RunSearchOnThreads(plan, true, events, threads), std::runtime_error);
        EXPECT_EQ(reported, 100);
    }
}

} // namespace
