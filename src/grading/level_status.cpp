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
    // The count has shown the one answer: the rules alone tell the level,
    // without counting the answers again from where they stall.
    const PuzzleGrader grader(c.Size, words, duplicates, c.FillLetters + c.GridLetters);
    const Reasoning reasoning = grader.Reason(c.FillLetters, c.GridLetters, false);
    return text + " \u00b7 " + LevelTitle(LevelOfOneAnswer(reasoning));
}
