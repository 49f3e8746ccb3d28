#include "grading/level_status.h"

#include "grading/reasoning.h"
#include "solver/answer_count.h"

std::optional<std::string> AnswersAndLevelText(const TCaserec& c, const WordList& words,
                                               bool duplicates, const std::function<bool()>& stop) {
    const std::optional<int> count = CountAnswers(c, words, duplicates, kAnswerCap, stop);
    if (!count)
        return std::nullopt;
    std::string text = AnswerCountText(*count);
    if (*count != 1)
        return text;
    const std::optional<Grading> grading = GradeCase(c, words, duplicates, stop);
    if (!grading)
        return std::nullopt;
    if (grading->Level)
        text += std::string(" \u00b7 ") + LevelTitle(*grading->Level);
    return text;
}
