/*
 * Picks one cell to act on by comparing the grid with its solution and then running the grader's
 * rules. Length mismatches, wrong letters and a full grid are settled first, so the rules start
 * only from letters that agree with the solution. The result is a plain record that NextStepText
 * turns into a sentence.
 */
#include "grading/next_step.h"

namespace {

bool Filled(char cell) {
    return cell >= 'A' && cell <= 'Z';
}

NextStep StepAt(NextStepKind kind, int cell, char letter) {
    NextStep next;
    next.Kind = kind;
    next.Cell = cell;
    next.Letter = letter;
    return next;
}

} // namespace

NextStep FindNextStep(const PuzzleGrader& grader, const std::string& cells,
                      const std::string& solution) {
    const int count = static_cast<int>(cells.size());
    if (solution.size() != cells.size())
        return StepAt(NextStepKind::NoSolution, -1, 0);
    for (int p = 0; p < count; ++p)
        if (Filled(cells[p]) && cells[p] != solution[p])
            return StepAt(NextStepKind::WrongLetter, p, 0);
    std::string pool;
    int firstEmpty = -1;
    for (int p = 0; p < count; ++p) {
        if (Filled(cells[p]))
            continue;
        // One letter is added for each empty cell, so the pool has the size that Reason demands.
        pool += solution[p];
        if (firstEmpty < 0)
            firstEmpty = p;
    }
    if (firstEmpty < 0)
        return StepAt(NextStepKind::Solved, -1, 0);
    Reasoning reasoning = grader.Reason(pool, cells, true);
    for (ReasonStep& step : reasoning.Steps) {
        // Crossing checks fill no cell and are passed over, though the step returned may rest on
        // their strikes.
        if (step.Cells.empty())
            continue;
        const int cell = step.Cells.front();
        // The letter comes from the solution because a one-word step carries a whole word and no
        // single letter.
        NextStep next = StepAt(NextStepKind::Follows, cell, solution[cell]);
        next.Step = std::move(step);
        return next;
    }
    return StepAt(NextStepKind::NothingFollows, firstEmpty, solution[firstEmpty]);
}

NextStep FindNextStep(int size, const std::string& cells, const std::string& solution,
                      const WordList& words, bool duplicates) {
    return FindNextStep(PuzzleGrader(size, words, duplicates, solution), cells, solution);
}

std::string NextStepText(const NextStep& step, int size) {
    switch (step.Kind) {
    case NextStepKind::Solved:
        return "The grid is solved";
    case NextStepKind::WrongLetter:
        return "The letter at " + CellName(step.Cell, size) + " is wrong";
    case NextStepKind::Follows:
        return StepReason(step.Step, size);
    case NextStepKind::NoSolution:
        return "No solution is stored to check the grid against";
    case NextStepKind::NothingFollows:
        return "Nothing follows from the rules here: " + CellName(step.Cell, size) + " is " +
               step.Letter;
    }
    return "";
}
