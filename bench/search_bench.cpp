// All solutions of 5x5 cases from the large word list: the fast search, on all
// the machine's threads and on one, against the plain yardstick, in the same run. Cases come from
// generated grids with 0, 1 and 3 hints; only cases on which the yardstick needs 0.3 s or more
// count. The yardstick is cut off after a time limit; its time is then a lower bound.

#include <algorithm>
#include <cstdio>
#include <random>

#include "../tests/support/plain_engines.h"
#include "support/bench_cases.h"
#include "util/random.h"

namespace {

constexpr double kMinYardstick = 0.3;
constexpr double kYardstickLimit = 60.0;
constexpr int kCasesPerHintCount = 8;

struct Case {
    std::string pool;
    std::string cells;
};

// Turns a solved grid into a case. The pool keeps all the solution's letters, those of the hinted
// cells included, and cells without a hint hold a space: 25 letters with 3 hints give a pool of 25
// and 22 spaces. hints must not exceed the number of cells.
Case MakeCase(const std::string& solution, int hints, std::mt19937& random) {
    std::vector<int> cells(solution.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = static_cast<int>(i);
    // Taking the first entries of shuffled cell numbers gives distinct cells, so no hint lands on
    // another.
    std::shuffle(cells.begin(), cells.end(), random);
    Case result{solution, std::string(solution.size(), ' ')};
    for (int h = 0; h < hints; ++h)
        result.cells[cells[h]] = solution[cells[h]];
    return result;
}

struct Timing {
    double seconds;
    SearchResult result;
    std::vector<std::string> solutions;
};

// Runs one engine on a prepared plan and keeps its solutions in the order they arrive, which the
// comparison in main relies on. The time includes storing them.
template <typename Engine> Timing TimeSearch(Engine engine, const SearchPlan& plan, double limit) {
    Timing timing{};
    const auto start = std::chrono::steady_clock::now();
    std::int64_t calls = 0;
    SearchEvents events;
    // The clock is read on one call in 4096 only, to keep its cost out of the measurement; a run
    // can therefore go somewhat past the limit before it is told to stop.
    events.Pump = [&] { return ++calls % 4096 == 0 && SecondsSince(start) > limit; };
    events.Solution = [&](const std::string& grid) {
        timing.solutions.push_back(grid);
        return true;
    };
    timing.result = engine(plan, false, events);
    timing.seconds = SecondsSince(start);
    return timing;
}

} // namespace

int main(int argc, char** argv) {
    const std::string file = argc > 1 ? argv[1] : "/usr/share/dict/american-english-large";
    const std::vector<std::string> words = WordsOfLength(file, 5);
    const std::vector<std::string> sorted = SortedWordList(words);
    std::printf("search, 5x5, %zu words of %s; yardstick limit %.0f s\n", words.size(),
                file.c_str(), kYardstickLimit);
    std::printf("%5s %5s %10s %10s %9s %10s %9s %9s %6s\n", "seed", "hints", "yardstick", "fast",
                "ratio", "1 thread", "ratio", "solutions", "agree");
    std::vector<double> ratios, fastTimes, singleRatios, singleTimes;
    // Fixes the thread count at 1, which gives this search the three-argument form TimeSearch
    // calls.
    const auto oneThread = [](const SearchPlan& plan, bool duplicates, const SearchEvents& events) {
        return RunSearchOnThreads(plan, duplicates, events, 1);
    };
    int disagreements = 0;
    for (int hints : {0, 1, 3}) {
        int kept = 0;
        // Seeds are tried from 1 to 199 until enough cases are kept, so a hint count may end with
        // fewer than 8.
        for (std::uint32_t seed = 1; kept < kCasesPerHintCount && seed < 200; ++seed) {
            // The hint count is part of the seed, so the same seed number starts a different
            // sequence for each: seed 1 gives 7919, 7920 and 7922 for 0, 1 and 3 hints.
            std::mt19937 random(seed * 7919u + hints);
            GenerateEvents generate;
            generate.Draw = [&](int n) { return RandomBelow(random, n); };
            auto solution = GenerateGrid(sorted, 5, generate);
            if (!solution)
                continue;
            // The hints are drawn from the generator where grid generation left it, so a change in
            // the number of draws there also moves the hints.
            Case c = MakeCase(*solution, hints, random);
            SearchPlan plan = PrepareSearch(5, c.pool, c.cells, words);
            Timing plain = TimeSearch(PlainSearch, plan, kYardstickLimit);
            // The yardstick runs first, so a case that is too quick is dropped before the other
            // two searches are spent on it.
            if (plain.seconds < kMinYardstick)
                continue;
            ++kept;
            // A limit of 1e9 seconds is in effect none, so the fast searches run to their end.
            Timing fast = TimeSearch(RunSearch, plan, 1e9);
            Timing single = TimeSearch(oneThread, plan, 1e9);
            // A cut-off yardstick run must have found the fast engine's first solutions.
            const bool complete = !plain.result.Stopped;
            // Order counts as well as content. A finished yardstick must match the whole list, a
            // cut-off one only its beginning, while the single-threaded list must match in full
            // either way.
            const bool agree = (complete ? plain.solutions == fast.solutions
                                         : StartsWith(fast.solutions, plain.solutions)) &&
                               single.solutions == fast.solutions;
            disagreements += agree ? 0 : 1;
            // For a cut-off yardstick this ratio is a lower bound too; the row marks such a time
            // with a plus sign.
            const double ratio = plain.seconds / fast.seconds;
            ratios.push_back(ratio);
            fastTimes.push_back(fast.seconds);
            singleRatios.push_back(plain.seconds / single.seconds);
            singleTimes.push_back(single.seconds);
            std::printf("%5u %5d %9.3fs%s %9.4fs %8.0fx %9.4fs %8.0fx %9d %6s\n", seed, hints,
                        plain.seconds, complete ? " " : "+", fast.seconds, ratio, single.seconds,
                        singleRatios.back(), fast.result.Solutions, agree ? "yes" : "NO");
            std::fflush(stdout);
        }
    }
    std::printf("cases %zu, median ratio %.0fx (lowest %.0fx), median fast %.4f s, slowest fast "
                "%.4f s, disagreements %d\n",
                ratios.size(), Median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                Median(fastTimes), *std::max_element(fastTimes.begin(), fastTimes.end()),
                disagreements);
    std::printf("on one thread: median ratio %.0fx (lowest %.0fx), median %.4f s, slowest %.4f s\n",
                Median(singleRatios), *std::min_element(singleRatios.begin(), singleRatios.end()),
                Median(singleTimes), *std::max_element(singleTimes.begin(), singleTimes.end()));
    // Only differing solutions make the run fail; a slow search does not.
    return disagreements == 0 ? 0 : 1;
}
