#pragma once
// How many answers a case has: the solutions of its letter pool and pre-filled
// cells under the duplicates rule, counted with the search up to a cap. The
// window shows the count in its status bar; the command-line tool prints it.

#include <functional>
#include <optional>
#include <string>

#include "puzzle/caserec.h"
#include "solver/candidates.h"

// Counting stops once it has passed this many answers.
inline constexpr int kAnswerCap = 1000;

// The words a count searches: each word once, in the order given. A word the
// dictionary holds twice would otherwise report every grid it stands in twice.
WordList DistinctWords(const WordList& words);

// The search's starting cells of a case: its GridLetters row by row with a
// space for every "." (and for a grid letter string shorter than the grid).
std::string StartingCells(const TCaserec& c);

// Counts the solutions of c (Size 3..5, pool and pre-filled letters making
// Size*Size) from words, the dictionary's words of the case's length in upper
// case, stopping at cap + 1. stop is asked at every search step; when it says
// true the count is abandoned and nothing is returned.
std::optional<int> CountAnswers(const TCaserec& c, const WordList& words, bool duplicates,
                                int cap = kAnswerCap, const std::function<bool()>& stop = {});

// The status bar's text for a count: "No answer", "One answer", "2 answers", ...,
// and "more than 1,000 answers" for a count above kAnswerCap.
std::string AnswerCountText(int count);
