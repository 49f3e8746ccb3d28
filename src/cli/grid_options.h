#pragma once
// What generate and book share: the seed, and the words and tables their grids
// are made of, with --familiar, --require WORD (a word every grid holds in some
// row or column) and --exclude FILE (words no grid holds).

#include <cstdint>
#include <optional>
#include <string>

#include "cli/args.h"
#include "generator/grid_filler.h"
#include "solver/candidates.h"

// The grid's words (sorted) less those of length size that --exclude's file
// lists (a plain word list, any case); all of them without the option.
WordList WithoutExcludedWords(const CliArgs& args, int size, const WordList& gridWords);

// --require's word, upper case: letters only, size of them (an empty word is
// refused); empty without the option.
std::string RequiredWord(const CliArgs& args, int size);

// Refuses a required word (when there is one) that the tables' words lack.
void CheckRequiredWord(GeneratorTables& tables, const std::string& word);

// --seed, or one drawn from the clock.
std::uint32_t SeedOption(const CliArgs& args);

// The words of --dic and what its grids are made of.
struct GridSource {
    WordList Words;         // every plain word of the size, sorted: all count for one answer
    GeneratorTables Tables; // of the grids' words: --familiar and --exclude applied
    std::string Required;   // --require's word, which the tables' words hold; or empty
};
// Reads --dic, --familiar, --exclude and --require for grids of size; nothing
// when a dictionary could not be read (already reported).
std::optional<GridSource> ReadGridSource(const CliArgs& args, int size);
