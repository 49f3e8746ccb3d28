#include "grading/level.h"

const char* LevelName(PuzzleLevel level) {
    switch (level) {
    case PuzzleLevel::Easy:
        return "easy";
    case PuzzleLevel::Medium:
        return "medium";
    case PuzzleLevel::Hard:
        return "hard";
    }
    return "";
}

const char* LevelTitle(PuzzleLevel level) {
    switch (level) {
    case PuzzleLevel::Easy:
        return "Easy";
    case PuzzleLevel::Medium:
        return "Medium";
    case PuzzleLevel::Hard:
        return "Hard";
    }
    return "";
}

std::optional<PuzzleLevel> ParseLevel(std::string_view name) {
    for (PuzzleLevel level : kAllLevels)
        if (name == LevelName(level))
            return level;
    return std::nullopt;
}
