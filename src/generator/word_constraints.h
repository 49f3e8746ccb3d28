#pragma once
// What puzzle makers ask of the grids besides the dictionary: a word every grid
// holds in some row or column, and words no grid may hold.

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "generator/grid_filler.h"
#include "grading/reasoning.h" // GridLine

// The words of length size in a plain word list (words of any case, apart by
// white space), upper case, sorted; words with other characters than letters
// are passed over.
std::vector<std::string> ListedWords(std::string_view text, int size);

// The words of sortedWords (every copy of a word it repeats) that sortedLeftOut
// does not hold, in order; sortedLeftOut sorted ascending.
std::vector<std::string> WithoutWords(const std::vector<std::string>& sortedWords,
                                      const std::vector<std::string>& sortedLeftOut);

// The 2 x size lines of a grid, its rows and its columns, in an order drawn
// from random.
std::vector<GridLine> LinesInRandomOrder(int size, std::mt19937& random);

// What make gives (a grid or a puzzle from the tables) with word pinned to one
// line after another of the grid, in an order drawn from random, until make
// gives something; nothing when no line will do. Without a word (empty), what
// make gives. word: one the tables' words hold.
template <typename Made, typename Make>
std::optional<Made> MakeWithWord(GeneratorTables& tables, const std::string& word,
                                 std::mt19937& random, const Make& make) {
    if (word.empty())
        return make();
    for (const GridLine& line : LinesInRandomOrder(tables.Size(), random)) {
        tables.Pin(word, line.Row, line.Index);
        std::optional<Made> made = make();
        if (made) {
            tables.Unpin();
            return made;
        }
    }
    tables.Unpin();
    return std::nullopt;
}
