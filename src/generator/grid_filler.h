#pragma once
// Random grid generation: fills a Size x Size grid column by column, from left
// to right, so that every column and every row is a word of the list. Each
// column walks the word list from its own random start, wrapping around, and a
// column is kept only when every row read so far begins some word of the list.

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct GenerateEvents {
    // Called at every step and after every attempt; returns true to stop.
    std::function<bool()> Pump;
    // A uniformly distributed integer from 0 to n - 1; one draw per column call.
    std::function<int(int n)> Draw;
    // Asked after every 16th failed attempt with the attempt count; false stops.
    std::function<bool(int attempts)> KeepLooking;
    // When set, the walk passes over every complete grid in which a word stands
    // twice (in two rows, two columns, or a row and a column) and goes on.
    bool DistinctWords = false;
};

// True when the 2 x size words of the grid (row by row) all differ.
bool GridWordsDiffer(const std::string& grid, int size);

// The list as the generator walks it: upper case, in ascending order.
std::vector<std::string> SortedWordList(std::vector<std::string> words);

// sortedWords: all words of length size (3..5), from SortedWordList. Returns the
// grid row by row, or nothing when no grid was found or the run was stopped.
std::optional<std::string> GenerateGrid(const std::vector<std::string>& sortedWords, int size,
                                        const GenerateEvents& events);
