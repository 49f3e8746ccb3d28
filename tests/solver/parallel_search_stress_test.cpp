// Many short searches whose timing is varied around every threshold of the
// parallel search: callbacks that now and then take about as long as the
// helpers let an answer take before they pause, few or many solutions held
// back, few or many transposes held for their places, helpers started at once
// or after about the time the first callbacks take, one to sixteen threads,
// stops from the callback and from the pump.
// Each search must end and report the first of the plain walk's solutions in
// their order. A search that does not end fails the run through a watchdog
// rather than holding up the whole test run.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "solver/parallel_search.h"
#include "support/plain_engines.h"
#include "util/random.h"

namespace {

using std::chrono::microseconds;

// Ends the process with a message when one search has run longer than the
// limit: a thread that waits for ever cannot be joined.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void SearchStarts(std::string what) {
        {
            const std::lock_guard lock(mutex_);
            what_ = std::move(what);
            ++searches_;
        }
        changed_.notify_all();
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        while (!finished_) {
            const int searches = searches_;
            if (!changed_.wait_for(lock, limit_,
                                   [&] { return finished_ || searches_ != searches; })) {
                std::fprintf(stderr, "The search did not end within %lld s: %s\n",
                             static_cast<long long>(limit_.count()), what_.c_str());
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool finished_ = false;
    int searches_ = 0;
    std::string what_ = "before the first search";
    std::thread thread_;
};

// Every word of the given length over the first `letters` letters.
WordList EveryWord(int length, int letters) {
    WordList words = {""};
    for (int i = 0; i < length; ++i) {
        WordList longer;
        for (const std::string& start : words)
            for (int letter = 0; letter < letters; ++letter)
                longer.push_back(start + static_cast<char>('A' + letter));
        words = std::move(longer);
    }
    return words;
}

struct StressCase {
    const char* what;
    SearchPlan plan;
    bool duplicates;
    std::vector<std::string> plain; // the plain walk's solutions
};

StressCase MakeCase(const char* what, int size, int letters, const std::string& pool,
                    const std::string& cells, bool duplicates) {
    StressCase c{what, PrepareSearch(size, pool, cells, EveryWord(size, letters)), duplicates, {}};
    SearchEvents events;
    events.Solution = [&c](const std::string& grid) {
        c.plain.push_back(grid);
        return true;
    };
    PlainSearch(c.plan, c.duplicates, events);
    return c;
}

// A few thousand solutions each, so that many searches run to their end:
// below one row and one column of pre-filled letters; without a hint, where
// the transposes of solutions are reported in the places of later ones, with
// and without a word twice.
const std::vector<StressCase>& Cases() {
    static const std::vector<StressCase> cases = [] {
        std::vector<StressCase> made;
        made.push_back(MakeCase("5x5 of A and B, row 0 and column 0 pre-filled", 5, 2,
                                std::string(21, 'A') + "BBBB", "AAAAAA    A    A    A    ", true));
        made.push_back(MakeCase("4x4 of A and B without a hint", 4, 2, "AAAABBBBBBBBBBBB",
                                std::string(16, ' '), true));
        made.push_back(MakeCase("4x4 of A, B and C without a hint, no word twice", 4, 3,
                                "AAAAAAAAAAABBBBC", std::string(16, ' '), false));
        return made;
    }();
    return cases;
}

// A search's timing: how long its callbacks take, when it is told to stop,
// and the search's own thresholds near those times and counts.
struct Timing {
    SearchTuning tuning;
    int longAnswerPercent = 0;
    microseconds longAnswer{0};
    microseconds shortAnswer{0}; // the others, as long as printing a line takes
    int continueAfter = 0;
    int stopAtPump = 0; // 0: the pump never stops the search
};

Timing RandomTiming(std::mt19937& random, int solutions) {
    Timing t;
    t.tuning.threads = 1 + RandomBelow(random, 16);
    t.tuning.helperDelay = microseconds(RandomBelow(random, 3) * RandomBelow(random, 1500));
    t.tuning.heldSolutions = std::size_t{1} << RandomBelow(random, 13);
    t.tuning.wholeWalkSolutions = RandomBelow(random, 80);
    t.tuning.pieceSolutions = 1 + RandomBelow(random, 64);
    t.tuning.pieceStepsFewest = 16 + RandomBelow(random, 512);
    t.tuning.pieceStepsMost = t.tuning.pieceStepsFewest + RandomBelow(random, 2048);
    // Without hints: now and then so few transposes held that the walk soon
    // leaves none out, with pieces being walked.
    if (RandomBelow(random, 3) == 0)
        t.tuning.heldTransposes = RandomBelow(random, 400);
    // Answers just under and just over the time after which helpers pause.
    t.tuning.longAnswer = microseconds(10 + RandomBelow(random, 200));
    t.longAnswerPercent = std::array{0, 2, 5, 10}[RandomBelow(random, 4)];
    t.longAnswer = t.tuning.longAnswer * (50 + RandomBelow(random, 100)) / 100;
    t.shortAnswer = microseconds(RandomBelow(random, 4));
    t.continueAfter =
        RandomBelow(random, 2) == 0 ? solutions + 1 : 1 + RandomBelow(random, solutions);
    t.stopAtPump = RandomBelow(random, 4) == 0 ? 1 + RandomBelow(random, 4000) : 0;
    return t;
}

// Takes the time on this thread, as a callback that computes does.
void Spin(microseconds time) {
    const auto until = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < until) {
    }
}

std::string Describe(const StressCase& c, const Timing& t, int attempt) {
    return std::string(c.what) + ", attempt " + std::to_string(attempt) + ": " +
           std::to_string(t.tuning.threads) + " threads, helpers after " +
           std::to_string(t.tuning.helperDelay.count()) + " us, pause after " +
           std::to_string(t.tuning.longAnswer.count()) + " us, " +
           std::to_string(t.tuning.heldSolutions) + " held, " +
           std::to_string(t.tuning.heldTransposes) + " transposes held, " +
           std::to_string(t.longAnswerPercent) + "% of answers take " +
           std::to_string(t.longAnswer.count()) + " us, continue after " +
           std::to_string(t.continueAfter) + ", stop at pump " + std::to_string(t.stopAtPump);
}

TEST(ParallelSearchStress, EverySearchEndsAndReportsThePlainWalksSolutionsInOrder) {
    Watchdog watchdog(std::chrono::seconds(20));
    std::mt19937 random(1818);
    for (int attempt = 0; attempt < 240; ++attempt) {
        const StressCase& c = Cases()[attempt % Cases().size()];
        const Timing t = RandomTiming(random, static_cast<int>(c.plain.size()));
        const std::string what = Describe(c, t, attempt);
        watchdog.SearchStarts(what);
        std::mt19937 answers(random());
        std::vector<std::string> reported;
        int pumps = 0;
        SearchEvents events;
        events.Pump = [&] { return t.stopAtPump > 0 && ++pumps >= t.stopAtPump; };
        events.Solution = [&](const std::string& grid) {
            reported.push_back(grid);
            Spin(RandomBelow(answers, 100) < t.longAnswerPercent ? t.longAnswer : t.shortAnswer);
            return static_cast<int>(reported.size()) < t.continueAfter;
        };
        const SearchResult result = RunPrunedSearch(c.plan, c.duplicates, events, t.tuning);
        ASSERT_TRUE(StartsWith(c.plain, reported)) << what;
        ASSERT_EQ(result.Solutions, static_cast<int>(reported.size())) << what;
        if (!result.Stopped || t.stopAtPump == 0) {
            ASSERT_EQ(reported.size(), std::min<std::size_t>(t.continueAfter, c.plain.size()))
                << what;
        }
    }
}

} // namespace
