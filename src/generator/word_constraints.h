#pragma once
// What puzzle makers ask of the grids besides the dictionary: a word every grid
// holds in some row or column, and words no grid may hold.

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "generator/grid_filler.h"

// The words of length size in a plain word list (words of any case, apart by
// white space), upper case, sorted; words with other characters than letters
// are passed over.
std::vector<std::string> ListedWords(std::string_view text, int size);

// The words of sortedWords (every copy of a word it repeats) that sortedLeftOut
// does not hold, in order; sortedLeftOut sorted ascending.
std::vector<std::string> WithoutWords(const std::vector<std::string>& sortedWords,
                                      const std::vector<std::string>& sortedLeftOut);

// Pins word to a row or a column of the tables' grids, which and where drawn
// from random (one draw); false when the tables' words do not hold it.
bool PinAtRandom(GeneratorTables& tables, const std::string& word, std::mt19937& random);
