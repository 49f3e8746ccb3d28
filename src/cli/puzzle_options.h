#pragma once
// What the puzzle commands of tessel-cli (generate, solve, code, rate) share:
// the options that name a case or a dictionary, checked as the search needs
// them, and the output of one line.

#include <optional>
#include <string>

#include "cli/args.h"
#include "grading/level.h"
#include "library/puzzle_file.h"
#include "puzzle/caserec.h"
#include "solver/candidates.h"
#include "util/letters.h"

// The dictionary choice a puzzle code made from dicFile names: the large
// dictionary for the shipped large one (Full.Dic), the medium one otherwise.
int ShippedChoiceOf(const std::string& dicFile);

// --size, required, 3 to 5.
int SizeOption(const CliArgs& args);

// The plain words of one length from the dictionary file, upper-cased, in the
// dictionary's order, those alone that the speller (if given) spells; false
// when the file could not be read (already reported).
bool LoadWords(const std::string& file, int size, WordList& words, PoolSpeller* speller);

// Refuses text that holds other characters than A to Z (and "." for an empty
// cell when emptyCells); what names the option.
void CheckLetters(const std::string& text, const char* what, bool emptyCells);
// Refuses an option whose text is not cells characters long; unit names them.
void CheckLength(const std::string& text, const char* what, int cells, const char* unit);

// The case of --size, --pool and --grid, checked as the search needs it.
TCaserec CaseFromOptions(const CliArgs& args);

// The case of --code, checked as loading a library section checks it; the
// code takes the place of --size, --pool and --grid.
StoredPuzzle CaseFromCode(const CliArgs& args);

// The level of --level (easy, medium or hard), which goes with --one-answer;
// nothing without it.
std::optional<PuzzleLevel> LevelOption(const CliArgs& args, bool oneAnswer);

// The words a generated grid is made of: sortedWords (the dictionary's words
// of length size, from SortedWordList), or with --familiar those of them that
// Familiar.Dic beside dicFile holds; nothing when that file could not be read
// (already reported).
// The familiar words of length size from Familiar.Dic beside dicFile, sorted;
// nothing when that file could not be read (already reported).
std::optional<WordList> FamiliarWordsBeside(const std::string& dicFile, int size);

std::optional<WordList> GridWords(const CliArgs& args, const std::string& dicFile, int size,
                                  const WordList& sortedWords);
