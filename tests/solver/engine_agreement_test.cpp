// The fast engines against the plain ones on random cases: the same solutions
// in the same order, the same trace lines, the same grids for the same draws;
// a stopped search has reported the first of the plain engine's solutions.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "solver/parallel_search.h"
#include "support/plain_engines.h"
#include "util/random.h"

namespace {

// size-letter words over the first `letters` letters, in a random order.
std::vector<std::string> RandomWords(std::mt19937& random, int size, int letters, int count) {
    std::vector<std::string> words;
    for (int w = 0; w < count; ++w) {
        std::string word;
        for (int i = 0; i < size; ++i)
            word += static_cast<char>('A' + RandomBelow(random, letters));
        words.push_back(word);
    }
    return words;
}

struct Outcome {
    std::vector<std::string> solutions;
    std::vector<std::string> trace;
    int solutionCount = 0;
};

using Engine = std::function<SearchResult(const SearchPlan&, bool, const SearchEvents&)>;

Outcome RunEngine(const Engine& engine, const SearchPlan& plan, bool duplicates, bool trace,
                  int continueAfter) {
    Outcome outcome;
    SearchEvents events;
    events.Solution = [&](const std::string& grid) {
        outcome.solutions.push_back(grid);
        return static_cast<int>(outcome.solutions.size()) < continueAfter;
    };
    if (trace)
        events.Trace = [&](const std::string& line) { outcome.trace.push_back(line); };
    outcome.solutionCount = engine(plan, duplicates, events).Solutions;
    return outcome;
}

// Requires the engine to report the plain engine's solutions, in its order,
// answering "go on" to the first continueAfter; gives the plain engine's count.
void RequireThePlainEnginesSolutions(const Engine& engine, const SearchPlan& plan, bool duplicates,
                                     int continueAfter, int attempt, int* plainCount = nullptr) {
    const Outcome plain = RunEngine(PlainSearch, plan, duplicates, false, continueAfter);
    const Outcome fast = RunEngine(engine, plan, duplicates, false, continueAfter);
    ASSERT_EQ(fast.solutions, plain.solutions) << "attempt " << attempt;
    ASSERT_EQ(fast.solutionCount, plain.solutionCount) << "attempt " << attempt;
    if (plainCount)
        *plainCount = plain.solutionCount;
}

// A case from a grid of the list (or, now and then, from random letters).
SearchPlan RandomCase(std::mt19937& random, int size, const std::vector<std::string>& words) {
    std::string pool;
    GenerateEvents draws;
    draws.Draw = [&](int n) { return RandomBelow(random, n); };
    draws.KeepLooking = [](int) { return false; };
    auto grid = GenerateGrid(SortedWordList(words), size, draws);
    if (grid && RandomBelow(random, 4) != 0) {
        pool = *grid;
    } else {
        for (int i = 0; i < size * size; ++i)
            pool += words[RandomBelow(random, static_cast<int>(words.size()))][i % size];
    }
    std::string cells(size * size, ' ');
    const int hints = RandomBelow(random, 4);
    for (int h = 0; h < hints && grid; ++h) {
        const int cell = RandomBelow(random, size * size);
        cells[cell] = (*grid)[cell];
    }
    return PrepareSearch(size, pool, cells, words);
}

TEST(EngineAgreement, SameSolutionsInTheSameOrderAndTheSameTrace) {
    std::mt19937 random(2024);
    int solutions = 0;
    for (int trial = 0; trial < 200; ++trial) {
        const int size = 3 + RandomBelow(random, 2);
        const int letters = 4 + RandomBelow(random, 3);
        const std::vector<std::string> words =
            RandomWords(random, size, letters, 20 + RandomBelow(random, size == 3 ? 60 : 40));
        SearchPlan plan = RandomCase(random, size, words);
        const bool duplicates = RandomBelow(random, 2) == 1;
        const bool trace = RandomBelow(random, 3) == 0;
        const int continueAfter = RandomBelow(random, 3) == 0 ? 1 : 1 << 30;
        Outcome plain = RunEngine(PlainSearch, plan, duplicates, trace, continueAfter);
        Outcome fast = RunEngine(RunSearch, plan, duplicates, trace, continueAfter);
        ASSERT_EQ(fast.solutions, plain.solutions) << "trial " << trial;
        ASSERT_EQ(fast.trace, plain.trace) << "trial " << trial;
        ASSERT_EQ(fast.solutionCount, plain.solutionCount) << "trial " << trial;
        solutions += plain.solutionCount;
    }
    EXPECT_GT(solutions, 100) << solutions; // the trials are not all empty
}

// The traced search stops at a given step exactly where the literal walk does:
// same lines (the running levels finishing their words), same solutions.
TEST(EngineAgreement, ATracedStopAtAGivenStepWritesThePlainWalksLines) {
    std::mt19937 random(808);
    int stopsInsideTheWalk = 0;
    for (int trial = 0; trial < 100; ++trial) {
        const int size = 3 + RandomBelow(random, 2);
        const std::vector<std::string> words =
            RandomWords(random, size, 4 + RandomBelow(random, 3), 20 + RandomBelow(random, 30));
        const SearchPlan plan = RandomCase(random, size, words);
        const bool duplicates = RandomBelow(random, 2) == 1;
        const std::int64_t steps = PlainSearch(plan, duplicates, {}).Steps;
        const int stopAt =
            1 + RandomBelow(random, static_cast<int>(std::max<std::int64_t>(steps + steps / 4, 1)));
        Outcome outcomes[2];
        const Engine engines[2] = {PlainSearch, RunSearch};
        for (int e = 0; e < 2; ++e) {
            int pumps = 0;
            SearchEvents events;
            events.Pump = [&] { return ++pumps >= stopAt; };
            events.Trace = [&](const std::string& line) { outcomes[e].trace.push_back(line); };
            events.Solution = [&](const std::string& grid) {
                outcomes[e].solutions.push_back(grid);
                return true;
            };
            outcomes[e].solutionCount = engines[e](plan, duplicates, events).Solutions;
        }
        ASSERT_EQ(outcomes[1].trace, outcomes[0].trace) << "trial " << trial;
        ASSERT_EQ(outcomes[1].solutions, outcomes[0].solutions) << "trial " << trial;
        stopsInsideTheWalk += stopAt <= steps ? 1 : 0;
    }
    EXPECT_GT(stopsInsideTheWalk, 50);
}

// A random case of size 3..5 over a few letters, with its duplicates rule.
struct RandomTrial {
    std::vector<std::string> words;
    SearchPlan plan;
    bool duplicates = false;
};

RandomTrial MakeTrial(std::mt19937& random) {
    RandomTrial trial;
    const int size = 3 + RandomBelow(random, 3);
    const int count = 20 + RandomBelow(random, size == 5 ? 25 : 50); // 5x5 walks are long
    trial.words = RandomWords(random, size, 4 + RandomBelow(random, 3), count);
    trial.plan = RandomCase(random, size, trial.words);
    trial.duplicates = RandomBelow(random, 2) == 1;
    return trial;
}

TEST(EngineAgreement, OnAnyNumberOfThreadsAnAnswerNotToContinueEndsAtTheSameSolution) {
    std::mt19937 random(31);
    for (int attempt = 0; attempt < 150; ++attempt) {
        const RandomTrial trial = MakeTrial(random);
        const int continueAfter = 1 + RandomBelow(random, 4);
        const int threads = 1 + RandomBelow(random, 4);
        const Engine onThreads = [threads](const SearchPlan& plan, bool duplicates,
                                           const SearchEvents& events) {
            return RunSearchOnThreads(plan, duplicates, events, threads);
        };
        ASSERT_NO_FATAL_FAILURE(RequireThePlainEnginesSolutions(
            onThreads, trial.plan, trial.duplicates, continueAfter, attempt));
    }
}

// On one thread the stop comes at a known step; on several, wherever the
// calling thread has got to. Either way what was reported comes first in the
// plain engine's solutions. These searches are small: on one thread they are
// cut into small pieces at their first solution, so that solutions are
// reported before the stop.
TEST(EngineAgreement, AStopFromThePumpLeavesAPrefixOfThePlainEnginesSolutions) {
    std::mt19937 random(5);
    int stopsBetweenSolutions = 0;
    for (int attempt = 0; attempt < 150; ++attempt) {
        const RandomTrial trial = MakeTrial(random);
        const int threads = attempt % 2 == 0 ? 1 : 0;
        SearchTuning tuning;
        tuning.threads = threads;
        if (threads == 1) {
            tuning.pieceStepsFewest = tuning.pieceStepsMost = 1 + RandomBelow(random, 8);
            tuning.pieceSolutions = 0;
        }
        const Outcome plain = RunEngine(PlainSearch, trial.plan, trial.duplicates, false, 1 << 30);
        SearchTuning oneThread = tuning;
        oneThread.threads = 1;
        const std::int64_t steps =
            RunPrunedSearch(trial.plan, trial.duplicates, {}, oneThread).Steps;
        const int stopAt = 1 + RandomBelow(random, static_cast<int>(std::min<std::int64_t>(
                                                       std::max<std::int64_t>(steps, 1), 1000)));
        int pumps = 0;
        bool toldToStop = false;
        std::vector<std::string> reported;
        SearchEvents events;
        events.Pump = [&] {
            toldToStop = toldToStop || ++pumps >= stopAt;
            return toldToStop;
        };
        events.Solution = [&](const std::string& grid) {
            reported.push_back(grid);
            return true;
        };
        const SearchResult stopped = RunPrunedSearch(trial.plan, trial.duplicates, events, tuning);
        ASSERT_TRUE(StartsWith(plain.solutions, reported)) << "attempt " << attempt;
        ASSERT_EQ(stopped.Solutions, static_cast<int>(reported.size())) << "attempt " << attempt;
        ASSERT_EQ(stopped.Stopped, toldToStop) << "attempt " << attempt;
        if (threads == 1 && !reported.empty() && reported.size() < plain.solutions.size())
            ++stopsBetweenSolutions;
    }
    EXPECT_GT(stopsBetweenSolutions, 10); // the stops do not all come before or after all
}

// A search whose pieces split at every chance, on one to four threads that
// all start at once: the whole walk and every piece are cut short often,
// after a few steps or solutions. With few transposes held, a search without
// hints soon stops leaving any out.
Engine InTinyPieces(std::mt19937& random, bool fewTransposesHeld = false) {
    SearchTuning tiny;
    tiny.threads = 1 + RandomBelow(random, 4);
    tiny.helperDelay = std::chrono::microseconds(0);
    tiny.pieceStepsFewest = tiny.pieceStepsMost = 1 + RandomBelow(random, 8);
    tiny.pieceSolutions = RandomBelow(random, 3);
    tiny.wholeWalkSolutions = RandomBelow(random, 3);
    if (fewTransposesHeld)
        tiny.heldTransposes = RandomBelow(random, 8);
    return [tiny](const SearchPlan& p, bool d, const SearchEvents& e) {
        return RunPrunedSearch(p, d, e, tiny);
    };
}

// Pieces cut short keep the subtrees they had walked; what is walked again
// must add nothing and lose nothing.
TEST(EngineAgreement, InTinyPiecesTheSearchGivesThePlainEnginesSolutions) {
    std::mt19937 random(808);
    for (int attempt = 0; attempt < 150; ++attempt) {
        const RandomTrial trial = MakeTrial(random);
        ASSERT_NO_FATAL_FAILURE(RequireThePlainEnginesSolutions(
            InTinyPieces(random), trial.plan, trial.duplicates, 1 << 30, attempt));
    }
}

// With no pre-filled cells the transposes of solutions are reported in the
// places of later pieces; pieces split at every chance put them anywhere.
void RequireThePlainEnginesSolutionsWithoutHints(std::uint32_t seed, bool fewTransposesHeld) {
    std::mt19937 random(seed);
    int transposedPairs = 0;
    for (int attempt = 0; attempt < 120; ++attempt) {
        const int size = 3 + RandomBelow(random, 2);
        const std::vector<std::string> words =
            RandomWords(random, size, 3 + RandomBelow(random, 3), 12 + RandomBelow(random, 24));
        const std::string pool = words[RandomBelow(random, static_cast<int>(words.size()))];
        std::string letters;
        for (int i = 0; i < size * size; ++i)
            letters += words[RandomBelow(random, static_cast<int>(words.size()))][i % size];
        const SearchPlan plan =
            PrepareSearch(size, RandomBelow(random, 2) == 0 ? letters : pool + letters.substr(size),
                          std::string(size * size, ' '), words);
        const bool duplicates = RandomBelow(random, 2) == 1;
        int plainCount = 0;
        ASSERT_NO_FATAL_FAILURE(
            RequireThePlainEnginesSolutions(InTinyPieces(random, fewTransposesHeld), plan,
                                            duplicates, 1 << 30, attempt, &plainCount));
        transposedPairs += plainCount >= 2 ? 1 : 0;
    }
    EXPECT_GT(transposedPairs, 20);
}

TEST(EngineAgreement, CasesWithoutHintsInTinyPiecesGiveThePlainEnginesSolutions) {
    RequireThePlainEnginesSolutionsWithoutHints(606, false);
}

// Past the held transposes' bound the rest of the walk is walked again
// without leaving any out, pieces walked or being walked dropped.
TEST(EngineAgreement, CasesWithoutHintsHoldingFewTransposesGiveThePlainEnginesSolutions) {
    RequireThePlainEnginesSolutionsWithoutHints(707, true);
}

TEST(EngineAgreement, SameGridsForTheSameDraws) {
    std::mt19937 words(77);
    for (int trial = 0; trial < 200; ++trial) {
        const int size = 3 + RandomBelow(words, 3);
        const std::vector<std::string> list = SortedWordList(
            RandomWords(words, size, 3 + RandomBelow(words, 4), 5 + RandomBelow(words, 80)));
        const std::uint32_t seed = words();
        std::optional<std::string> grids[2];
        int drawCounts[2] = {0, 0};
        for (int engine = 0; engine < 2; ++engine) {
            std::mt19937 random(seed);
            GenerateEvents events;
            events.Draw = [&](int n) {
                ++drawCounts[engine];
                return RandomBelow(random, n);
            };
            events.KeepLooking = [](int) { return false; };
            grids[engine] =
                engine == 0 ? GenerateGrid(list, size, events) : PlainGenerate(list, size, events);
        }
        ASSERT_EQ(grids[0], grids[1]) << "trial " << trial;
        ASSERT_EQ(drawCounts[0], drawCounts[1]) << "trial " << trial;
    }
}

} // namespace
