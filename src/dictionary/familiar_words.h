#pragma once
// Familiar words: the common words of English (a shipped list beside the
// dictionaries, in the compressed format). Puzzles can be made of them
// alone; every word of the dictionary still counts for solving.

#include <optional>
#include <string>
#include <vector>

#include "util/dialogs.h"

// The file of familiar words in the program folder.
inline constexpr const char* kFamiliarDicName = "Familiar.Dic";

// The plain words of length size (3..5) in file, upper case, sorted (as
// SortedWordList gives them); nothing when file is empty or cannot be read
// (the latter told through dialogs).
std::optional<std::vector<std::string>> LoadFamiliarWords(const std::string& file, int size,
                                                          Dialogs& dialogs);

// The words of sortedWords that sortedFamiliar holds too, in order; both sorted
// ascending.
std::vector<std::string> FamiliarOnly(const std::vector<std::string>& sortedWords,
                                      const std::vector<std::string>& sortedFamiliar);
