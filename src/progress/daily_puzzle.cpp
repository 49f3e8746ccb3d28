/*
 * Turns a date into a repeatable puzzle: the day's text is hashed into a seed, the seed starts a
 * random engine, and the level generator draws from that engine. The result can then be laid out
 * as a case, hinted letters on the grid and the rest in the pool.
 */
#include "progress/daily_puzzle.h"

#include <random>

#include "generator/unique_hints.h"
#include "util/letters.h"

namespace {

// Part of the seed: another way of making the day's puzzle is another text.
const char* const kDailySeedText = "Tessel 3 puzzle of the day ";

} // namespace

std::uint32_t DailySeed(const std::string& day) {
    // FNV-1a: the same number from the same text everywhere.
    std::uint32_t hash = 2166136261u;
    for (const char c : std::string(kDailySeedText) + day) {
        // Without the cast, a byte above 127 would change the upper bits too wherever char is
        // signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::optional<LevelPuzzle> MakeDailyPuzzle(const std::string& day, const WordList& sortedWords,
                                           const WordList* familiar,
                                           const std::function<bool()>& stop) {
    std::mt19937 random(DailySeed(day));
    return MakeLevelPuzzle(kDailySize, sortedWords, familiar, kDailyLevel, false, random, stop);
}

TCaserec DailyCase(const std::string& day, const LevelPuzzle& puzzle, std::int32_t dictionary) {
    TCaserec c;
    c.Name = "Puzzle of the day " + day;
    c.Size = kDailySize;
    c.Solution = puzzle.Solution;
    c.GridLetters = HintLetters(puzzle.Solution, puzzle.Hints);
    for (std::size_t i = 0; i < c.GridLetters.size(); ++i)
        if (c.GridLetters[i] == '.')
            c.FillLetters += puzzle.Solution[i];
    // Sorted, so that the pool's order gives away nothing of the solution.
    SortLetters(c.FillLetters);
    c.PrefilledCount = static_cast<std::int32_t>(puzzle.Hints.size());
    c.StartHints = c.PrefilledCount;
    c.Dictionary = dictionary;
    return c;
}
