// Puzzles with one answer from the shipped dictionaries: a 5x5 grid of
// distinct words (or any grid, duplicates allowed) and its fewest hints, timed
// per puzzle over 30 seeds, each puzzle checked for one answer afterwards.
// Runs in the build folder, where the shipped dictionaries are copied.

#include <algorithm>
#include <cstdio>
#include <random>

#include "generator/grid_filler.h"
#include "generator/unique_hints.h"
#include "solver/answer_count.h"
#include "support/bench_cases.h"
#include "util/random.h"

namespace {

constexpr int kSeeds = 30;
constexpr int kSize = 5;

// False when a puzzle did not come out with exactly one answer.
bool BenchList(const std::string& file, bool duplicates) {
    const std::vector<std::string> words = ShippedWords(file, kSize);
    std::vector<double> times;
    int hintTotal = 0, mostHints = 0, wrong = 0;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        std::mt19937 random(seed);
        GenerateEvents events;
        events.Draw = [&random](int n) { return RandomBelow(random, n); };
        events.DistinctWords = !duplicates;
        const auto start = std::chrono::steady_clock::now();
        const std::string grid = GenerateGrid(words, kSize, events).value();
        const std::vector<int> hints =
            ChooseUniqueHints(grid, kSize, words, duplicates, random).value();
        times.push_back(SecondsSince(start));
        hintTotal += static_cast<int>(hints.size());
        mostHints = std::max(mostHints, static_cast<int>(hints.size()));
        TCaserec c;
        c.Size = kSize;
        c.GridLetters = HintLetters(grid, hints);
        for (std::size_t p = 0; p < grid.size(); ++p)
            if (c.GridLetters[p] == '.')
                c.FillLetters += grid[p];
        wrong += CountAnswers(c, words, duplicates) == 1 ? 0 : 1;
    }
    std::printf("%s, duplicates %s: %zu words, %d puzzles: median %.4f s, slowest %.4f s, "
                "%.2f hints on average, at most %d, not one answer %d\n",
                file.c_str(), duplicates ? "allowed" : "refused", words.size(), kSeeds,
                Median(times), *std::max_element(times.begin(), times.end()),
                static_cast<double>(hintTotal) / kSeeds, mostHints, wrong);
    std::fflush(stdout);
    return wrong == 0;
}

} // namespace

int main() {
    bool right = true;
    for (const char* file : {"General.Dic", "Full.Dic"})
        for (bool duplicates : {false, true})
            right = BenchList(file, duplicates) && right;
    return right ? 0 : 1;
}
