#pragma once
// The level of a puzzle with one answer: how much of a person's reasoning it
// takes. Easy puzzles fall to the two simplest rules (one word left, one
// letter left), Medium ones need the crossing check too, and Hard ones stall
// every rule before the end, so that a guess is needed.

#include <optional>
#include <string>
#include <string_view>

enum class PuzzleLevel { Easy, Medium, Hard };

inline constexpr PuzzleLevel kAllLevels[] = {PuzzleLevel::Easy, PuzzleLevel::Medium,
                                             PuzzleLevel::Hard};

// "easy", "medium", "hard": the names of the command line and the settings.
const char* LevelName(PuzzleLevel level);
// "Easy", "Medium", "Hard": the names of the menu and the status bar.
const char* LevelTitle(PuzzleLevel level);
// The level a lower-case name (as LevelName gives it) stands for; nothing for
// any other text.
std::optional<PuzzleLevel> ParseLevel(std::string_view name);
