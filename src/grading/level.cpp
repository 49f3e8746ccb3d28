/*
 * Maps each level to its two spellings through one table indexed by the enum's value, and maps the
 * lower-case spelling back by comparison, so the table's rows must follow the enum's order.
 */
#include "grading/level.h"

namespace {

struct LevelNames {
    const char* name;
    const char* title;
};

// In the order of PuzzleLevel.
constexpr LevelNames kNames[] = {{"easy", "Easy"}, {"medium", "Medium"}, {"hard", "Hard"}};

} // namespace

const char* LevelName(PuzzleLevel level) {
    return kNames[static_cast<int>(level)].name;
}

const char* LevelTitle(PuzzleLevel level) {
    return kNames[static_cast<int>(level)].title;
}

std::optional<PuzzleLevel> ParseLevel(std::string_view name) {
    for (PuzzleLevel level : kAllLevels)
        if (name == LevelName(level))
            return level;
    return std::nullopt;
}
