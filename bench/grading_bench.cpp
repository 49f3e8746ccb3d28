// Grading and level puzzles on the shipped dictionaries. Grading: 100 5x5
// puzzles with their fewest hints, each graded as the window and `rate` grade
// it (the rules, and the answer count where they stall). Levels: 20 puzzles
// of each level from the large dictionary, with all its words and with the
// familiar ones for the grid, each checked for its level afterwards. Runs in
// the build folder, where the shipped dictionaries are copied.

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>

#include "dictionary/familiar_words.h"
#include "generator/grid_filler.h"
#include "generator/level_puzzles.h"
#include "generator/unique_hints.h"
#include "grading/reasoning.h"
#include "support/bench_cases.h"
#include "util/batch_dialogs.h"
#include "util/random.h"

namespace {

constexpr int kSize = 5;
constexpr int kGradedPuzzles = 100;
constexpr int kLevelSeeds = 20;

struct Shown {
    std::string pool, cells;
};

Shown WithHints(const std::string& solution, const std::vector<int>& hints) {
    Shown shown{"", HintLetters(solution, hints)};
    for (std::size_t p = 0; p < solution.size(); ++p)
        if (shown.cells[p] == '.')
            shown.pool += solution[p];
    return shown;
}

void Report(const char* what, const std::vector<double>& seconds) {
    std::printf("%s: median %.2f ms, slowest %.2f ms\n", what, 1000 * Median(seconds),
                1000 * *std::max_element(seconds.begin(), seconds.end()));
    std::fflush(stdout);
}

void BenchGrading(const std::string& file) {
    const std::vector<std::string> words = ShippedWords(file, kSize);
    std::vector<double> times;
    std::map<std::string, int> levels;
    for (std::uint32_t seed = 1; seed <= kGradedPuzzles; ++seed) {
        std::mt19937 random(seed);
        GenerateEvents events;
        events.Draw = [&random](int n) { return RandomBelow(random, n); };
        events.DistinctWords = true;
        const std::string grid = GenerateGrid(words, kSize, events).value();
        const Shown shown =
            WithHints(grid, ChooseUniqueHints(grid, kSize, words, false, random).value());
        const auto start = std::chrono::steady_clock::now();
        const Grading grading = GradePuzzle(kSize, shown.pool, shown.cells, words, false).value();
        times.push_back(SecondsSince(start));
        ++levels[GradingName(grading)];
    }
    std::printf("%s, grading %d puzzles with their fewest hints (", file.c_str(), kGradedPuzzles);
    for (const auto& [name, count] : levels)
        std::printf("%s%d %s", name == levels.begin()->first ? "" : ", ", count, name.c_str());
    Report(")", times);
}

// False when a puzzle did not come out of its level.
bool BenchLevels(const std::string& file, bool familiar) {
    const std::vector<std::string> words = ShippedWords(file, kSize);
    BatchDialogs dialogs;
    const std::vector<std::string> familiarWords =
        LoadFamiliarWords(kFamiliarDicName, kSize, dialogs).value();
    const GeneratorTables tables(familiar ? FamiliarOnly(words, familiarWords) : words, kSize);
    bool right = true;
    for (PuzzleLevel level : kAllLevels) {
        std::vector<double> times;
        int hintTotal = 0;
        for (std::uint32_t seed = 1; seed <= kLevelSeeds; ++seed) {
            std::mt19937 random(seed);
            const auto start = std::chrono::steady_clock::now();
            const LevelPuzzle puzzle = MakeLevelPuzzle(tables, words, level, false, random).value();
            times.push_back(SecondsSince(start));
            hintTotal += static_cast<int>(puzzle.Hints.size());
            const Shown shown = WithHints(puzzle.Solution, puzzle.Hints);
            right =
                GradePuzzle(kSize, shown.pool, shown.cells, words, false).value().Level == level &&
                right;
        }
        std::printf("%s, %s grids, %s: %.1f hints on average, ", file.c_str(),
                    familiar ? "familiar" : "any", LevelName(level),
                    static_cast<double>(hintTotal) / kLevelSeeds);
        Report("new puzzle", times);
    }
    return right;
}

} // namespace

int main() {
    for (const char* file : {"General.Dic", "Full.Dic"})
        BenchGrading(file);
    bool right = true;
    for (bool familiar : {false, true})
        right = BenchLevels("Full.Dic", familiar) && right;
    return right ? 0 : 1;
}
