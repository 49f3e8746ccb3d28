#pragma once
// tessel-cli's --require WORD and --exclude FILE, which generate and book take:
// a word every grid holds in some row or column, and words no grid holds.

#include <string>

#include "cli/args.h"
#include "generator/grid_filler.h"
#include "solver/candidates.h"

// The grid's words (sorted) less those of length size that --exclude's file
// lists (a plain word list, any case); all of them without the option.
WordList WithoutExcludedWords(const CliArgs& args, int size, const WordList& gridWords);

// --require's word, upper case: letters only, size of them; empty without the
// option.
std::string RequiredWord(const CliArgs& args, int size);

// Refuses a required word (when there is one) that the tables' words lack.
void CheckRequiredWord(GeneratorTables& tables, const std::string& word);
