// All solutions of hard 5x5 cases: five sets of 20 grids generated from
// Debian's size-80 list, each set from its own seed, each grid searched with no
// hints and all 25 of its letters in the pool, on all the process's threads
// (taskset gives it fewer). Prints per case the run time and the processor
// time of the whole process, and a fingerprint of the solutions in their
// order, so that two builds can be compared for identical results; then the
// median, the worst case of all the sets and the total processor time.
// Usage: hard_search_bench [WORD_FILE [SEED ...]]

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "generator/grid_filler.h"
#include "solver/search_engine.h"
#include "support/bench_cases.h"
#include "util/random.h"

namespace {

constexpr int kCasesPerSet = 20;
// Seed 1 is the set of the earlier figures; the others were picked before any
// of their cases was searched, so that the set does not flatter the search.
const std::vector<std::uint32_t> kDefaultSeeds = {1, 2, 3, 4, 5};
constexpr double kWantedWorstMs = 100;

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// FNV-1a over the solutions in the order they came.
std::uint64_t Fingerprint(const std::vector<std::string>& solutions) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const std::string& grid : solutions)
        for (char c : grid + '\n')
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

struct Totals {
    std::vector<double> times;
    double cpu = 0;
    std::int64_t steps = 0;
};

// Searches the set of one seed, printing a line a case.
void SearchSet(const std::vector<std::string>& words, std::uint32_t seed, Totals& totals) {
    std::mt19937 random(seed);
    GenerateEvents generate;
    generate.Draw = [&](int n) { return RandomBelow(random, n); };
    generate.KeepLooking = [](int) { return false; };
    for (int c = 0; c < kCasesPerSet; ++c) {
        const auto grid = GenerateGrid(words, 5, generate);
        if (!grid)
            break;
        const SearchPlan plan = PrepareSearch(5, *grid, std::string(25, ' '), words);
        std::vector<std::string> solutions;
        SearchEvents events;
        events.Solution = [&](const std::string& found) {
            solutions.push_back(found);
            return true;
        };
        const double cpuBefore = ProcessCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        const SearchResult result = RunSearch(plan, false, events);
        const double seconds = SecondsSince(start);
        const double cpu = ProcessCpuSeconds() - cpuBefore;
        totals.times.push_back(seconds * 1000);
        totals.cpu += cpu;
        totals.steps += result.Steps;
        std::printf("%4u %4d %-25s %9d %11lld %9.1f %9.1f %016llx\n", seed, c + 1,
                    plan.Pool.c_str(), result.Solutions, static_cast<long long>(result.Steps),
                    seconds * 1000, cpu * 1000,
                    static_cast<unsigned long long>(Fingerprint(solutions)));
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string file = argc > 1 ? argv[1] : "/usr/share/dict/american-english-huge";
    std::vector<std::uint32_t> seeds;
    for (int a = 2; a < argc; ++a)
        seeds.push_back(static_cast<std::uint32_t>(std::stoul(argv[a])));
    if (seeds.empty())
        seeds = kDefaultSeeds;
    const std::vector<std::string> words = SortedWordList(WordsOfLength(file, 5));
    std::printf("hard search, 5x5, no hints, all solutions; %zu words of %s; %zu sets of %d\n",
                words.size(), file.c_str(), seeds.size(), kCasesPerSet);
    std::printf("%4s %4s %-25s %9s %11s %9s %9s %16s\n", "seed", "case", "pool", "solutions",
                "steps", "ms", "cpu ms", "fingerprint");
    Totals totals;
    for (std::uint32_t seed : seeds)
        SearchSet(words, seed, totals);
    const std::vector<double>& times = totals.times;
    const double worst = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    std::printf("cases %zu: median %.1f ms, worst %.1f ms, %.2f cpu-seconds, %lld steps "
                "(wanted: every case under %.0f ms)\n",
                times.size(), Median(times), worst, totals.cpu,
                static_cast<long long>(totals.steps), kWantedWorstMs);
    return 0;
}
