#pragma once
// The status bar's report of a case as it starts: how many answers it has and,
// when it has one, its level, joined by a middle dot: "One answer · Medium".

#include <functional>
#include <optional>
#include <string>

#include "puzzle/caserec.h"
#include "solver/candidates.h"

// The answers of c counted as CountAnswers counts them (under kAnswerCap) and,
// for one, its level by the rules from its pool and pre-filled cells. words:
// the dictionary's words of the case's length, upper case. stop is asked at
// every step of the count; when it says true nothing is returned.
std::optional<std::string> AnswersAndLevelText(const TCaserec& c, const WordList& words,
                                               bool duplicates,
                                               const std::function<bool()>& stop = {});
