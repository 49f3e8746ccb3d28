// tessel-cli rate: a puzzle's level and the reasoning that gives it.

#include <string>

#include "cli/commands.h"
#include "cli/companion.h"
#include "cli/puzzle_options.h"
#include "grading/reasoning.h"
#include "puzzle/case.h"
#include "util/file_places.h"

namespace {

// --dic, or for a puzzle code without it the shipped dictionary the code names.
std::string DictionaryFile(const CliArgs& args, const StoredPuzzle& puzzle, bool fromCode) {
    if (args.Has("dic") || !fromCode)
        return DictionaryOption(args);
    return ToolPlaces().Shipped(puzzle.Case.Dictionary == 1 ? "Full.Dic" : "General.Dic");
}

} // namespace

int RunRate(const CliArgs& args) {
    const bool fromCode = args.Has("code");
    const StoredPuzzle puzzle =
        fromCode ? CaseFromCode(args) : StoredPuzzle{CaseFromOptions(args), false};
    const TCaserec& c = puzzle.Case;
    PoolSpeller speller(LetterPool(c));
    WordList words;
    if (!LoadWords(DictionaryFile(args, puzzle, fromCode), c.Size, words, &speller))
        return kFailure;
    const Grading grading = GradeCase(c, words, args.Flag("dups") || puzzle.Duplicates).value();
    bool written = WriteOutputLine(GradingName(grading));
    for (std::size_t s = 0; written && s < grading.Steps.size(); ++s)
        written = WriteOutputLine(StepLine(grading.Steps[s], c.Size));
    return FinishOutput();
}
