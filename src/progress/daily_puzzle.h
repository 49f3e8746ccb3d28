#pragma once
// The puzzle of the day: a Medium 5x5 puzzle with one answer, every word
// different, whose grid is made of familiar words, drawn from the date alone,
// so that every copy of this version makes the same puzzle on a date from the
// same dictionary and the same familiar words.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "generator/level_puzzles.h"
#include "puzzle/caserec.h"

inline constexpr int kDailySize = 5;
inline constexpr PuzzleLevel kDailyLevel = PuzzleLevel::Medium;

// The seed of the random draws for the day (YYYY-MM-DD).
std::uint32_t DailySeed(const std::string& day);

// sortedWords: SortedWordList of the dictionary's words of five letters;
// familiar: the familiar ones among them, sorted, or nothing to take any word.
// Nothing when stop said true or no puzzle of the level came out.
std::optional<LevelPuzzle> MakeDailyPuzzle(const std::string& day, const WordList& sortedWords,
                                           const WordList* familiar,
                                           const std::function<bool()>& stop = {});

// The day's puzzle as a case named after its day, with its hints shown and the
// dictionary (0 medium, 1 large) it was made from.
TCaserec DailyCase(const std::string& day, const LevelPuzzle& puzzle, std::int32_t dictionary);
