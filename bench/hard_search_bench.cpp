// All solutions of hard 5x5 cases: grids generated from Debian's size-80 list
// with a fixed seed, each searched with no hints and all 25 of its letters in
// the pool, on all the machine's threads. Prints per case the run time and the processor time
// of the whole process, and a fingerprint of the solutions in their order, so
// that two builds can be compared for identical results.

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "generator/grid_filler.h"
#include "solver/search_engine.h"
#include "support/bench_cases.h"
#include "util/random.h"

namespace {

constexpr int kCases = 20;
constexpr std::uint32_t kSeed = 1;
// The figures of the search before per-cell letter sets, measured on another
// set of 20 cases of this kind, and the aim.
constexpr double kTodayMedianMs = 86;
constexpr double kTodayWorstMs = 452;
constexpr double kTodayCpuSeconds = 3.5;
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

} // namespace

int main(int argc, char** argv) {
    const std::string file = argc > 1 ? argv[1] : "/usr/share/dict/american-english-huge";
    const std::vector<std::string> words = SortedWordList(WordsOfLength(file, 5));
    std::printf("hard search, 5x5, no hints, all solutions; %zu words of %s, seed %u\n",
                words.size(), file.c_str(), kSeed);
    std::printf("%4s %-25s %9s %11s %9s %9s %16s\n", "case", "pool", "solutions", "steps", "ms",
                "cpu ms", "fingerprint");
    std::mt19937 random(kSeed);
    GenerateEvents generate;
    generate.Draw = [&](int n) { return RandomBelow(random, n); };
    generate.KeepLooking = [](int) { return false; };
    std::vector<double> times;
    double totalCpu = 0;
    std::int64_t totalSteps = 0;
    for (int c = 0; c < kCases; ++c) {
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
        times.push_back(seconds * 1000);
        totalCpu += cpu;
        totalSteps += result.Steps;
        std::printf("%4d %-25s %9d %11lld %9.1f %9.1f %016llx\n", c + 1, plan.Pool.c_str(),
                    result.Solutions, static_cast<long long>(result.Steps), seconds * 1000,
                    cpu * 1000, static_cast<unsigned long long>(Fingerprint(solutions)));
        std::fflush(stdout);
    }
    const double worst = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    std::printf("cases %zu: median %.1f ms, worst %.1f ms, %.2f cpu-seconds, %lld steps\n",
                times.size(), Median(times), worst, totalCpu, static_cast<long long>(totalSteps));
    std::printf("earlier (another set of 20): median %.0f ms, worst %.0f ms, %.1f cpu-seconds; "
                "wanted: every case under %.0f ms, a quarter of the cpu\n",
                kTodayMedianMs, kTodayWorstMs, kTodayCpuSeconds, kWantedWorstMs);
    return 0;
}
