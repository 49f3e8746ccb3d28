// The texts the search writes: trace lines, solution blocks, the count label.

#include <cstdio>

#include "solver/search_engine.h"

std::string TraceLine(int level, const char* action, const std::string& word, char kind, int line) {
    // Two spaces per level come on top of the one before "Level", so level 1 starts with three.
    return std::string(2 * level, ' ') + " Level " + std::to_string(level) + ": " + action + " " +
           word + (kind == 'C' ? " in col " : " in row ") + std::to_string(line);
}

std::vector<std::string> SolutionLines(int number, const std::string& grid, int size) {
    std::vector<std::string> lines = {"", "Solution #" + std::to_string(number)};
    // The grid is one string of rows without separators: with size 3, row 1 is the three letters
    // from index 3.
    for (int r = 0; r < size; ++r)
        lines.push_back(grid.substr(static_cast<std::size_t>(r) * size, size));
    return lines;
}

std::string SolutionCountCaption(int count, std::chrono::milliseconds elapsed) {
    constexpr long long kDay = 24LL * 60 * 60 * 1000;
    // Hours are not split off, so they stay in the minutes: 25 hours leave 3600000 ms, shown as 60
    // minutes, 0 seconds.
    const long long timeOfDay = elapsed.count() % kDay;
    const long long minutes = timeOfDay / 60000;
    const long long seconds = timeOfDay / 1000 % 60;
    char text[128];
    std::snprintf(text, sizeof text, "%d solution%s found, Run time: %lld minutes, %lld seconds ",
                  count, count == 1 ? "" : "s", minutes, seconds);
    return text;
}
