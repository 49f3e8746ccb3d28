// Generating 5x5 grids from the medium and the large word list: the fast
// generator against the plain yardstick, over 50 seeds, with the same draws.

#include <cstdio>
#include <random>

#include "../tests/support/plain_engines.h"
#include "support/bench_cases.h"
#include "util/random.h"

namespace {

constexpr int kSeeds = 50;

// The generator is seeded anew from the seed on every call, so two engines called with one seed
// draw from the same sequence. Seeding and setting up the events come before the clock starts and
// are not timed.
template <typename Engine>
double TimeGenerate(Engine engine, const std::vector<std::string>& words, std::uint32_t seed,
                    std::optional<std::string>& grid) {
    std::mt19937 random(seed);
    GenerateEvents events;
    events.Draw = [&](int n) { return RandomBelow(random, n); };
    const auto start = std::chrono::steady_clock::now();
    grid = engine(words, 5, events);
    return SecondsSince(start);
}

// Returns false when the two engines gave different grids for at least one seed. Speed has no
// effect on the result.
bool BenchList(const std::string& file) {
    const std::vector<std::string> words = SortedWordList(WordsOfLength(file, 5));
    std::vector<double> ratios, plainTimes, fastTimes;
    int differ = 0;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        std::optional<std::string> plainGrid, fastGrid;
        const double plain = TimeGenerate(PlainGenerate, words, seed, plainGrid);
        const double fast = TimeGenerate(
            [](const auto& list, int size, const GenerateEvents& events) {
                return GenerateGrid(list, size, events);
            },
            words, seed, fastGrid);
        // The optionals are compared whole, so two engines that both find no grid agree, and a
        // grid against none counts as different.
        differ += plainGrid == fastGrid ? 0 : 1;
        // The ratio is taken per seed, so the printed median ratio need not equal the ratio of the
        // two median times.
        ratios.push_back(plain / fast);
        plainTimes.push_back(plain);
        fastTimes.push_back(fast);
    }
    std::printf("%s: %zu words, %d seeds: median yardstick %.4f s, median fast %.5f s, median "
                "ratio %.0fx, different grids %d\n",
                file.c_str(), words.size(), kSeeds, Median(plainTimes), Median(fastTimes),
                Median(ratios), differ);
    std::fflush(stdout);
    return differ == 0;
}

} // namespace

int main() {
    bool same = true;
    // BenchList stands before && so that the second list still runs after a difference in the
    // first.
    for (const char* file :
         {"/usr/share/dict/american-english", "/usr/share/dict/american-english-large"})
        same = BenchList(file) && same;
    return same ? 0 : 1;
}
