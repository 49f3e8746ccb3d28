#pragma once
// Entering a puzzle by hand: the new case read from the pool and the grid, the
// count check and the texts that guide the person.

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/caserec.h"

// The case the person entered: the pool as typed (shown later upper-cased and
// sorted), one grid character per cell (its first character when the cell's text
// begins with a letter A..Z, "." otherwise), no name and no solution. cells holds
// the grid's texts row by row, size x size of them.
TCaserec HandEnteredCase(std::int32_t size, const std::string& pool,
                         const std::vector<std::string>& cells, std::int32_t dictionary);

// Every character of the pool plus every pre-filled letter.
std::int32_t HandEnteredLetterCount(const TCaserec& c);

extern const char* const ManualEntryQuestion;
// What a command on the current case says while a manual entry runs.
extern const char* const SetEnteredCaseFirstMessage;
// "Enter 9 letters here, ..." for a grid of cellCount cells.
std::string EnterLettersMessage(std::int32_t cellCount);
// The letters do not add up: cellCount wanted, total defined.
std::string LetterCountMessage(std::int32_t cellCount, std::int32_t total);
