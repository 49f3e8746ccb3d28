// tessel-cli daily: the puzzle of the day, as the window's Game menu makes it.

#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/puzzle_options.h"
#include "generator/grid_filler.h"
#include "generator/unique_hints.h"
#include "library/puzzle_code.h"
#include "progress/daily_puzzle.h"
#include "progress/statistics.h"

// Checks the date, today's when none is given, before any dictionary is read, then makes that
// day's puzzle from the sorted words and the familiar words found beside the dictionary. The
// result is one line with the solution, its hint letters and the puzzle code, separated by spaces.
int RunDaily(const CliArgs& args) {
    const std::string day = args.ValueOr("date", LocalToday());
    if (!DayNumber(day))
        throw CliError("--date must be a date as YYYY-MM-DD, not \"" + Shortened(day) + "\"");
    const std::string dicFile = DictionaryOption(args);
    WordList words;
    if (!LoadWords(dicFile, kDailySize, words, nullptr))
        return kFailure;
    const WordList sorted = SortedWordList(std::move(words));
    const std::optional<WordList> familiar = FamiliarWordsBeside(dicFile, kDailySize);
    if (!familiar)
        return kFailure;
    const std::optional<LevelPuzzle> puzzle = MakeDailyPuzzle(day, sorted, &*familiar);
    if (!puzzle) {
        std::fprintf(stderr, "tessel-cli daily: no puzzle of the day found for %s\n", day.c_str());
        // Status 1 tells a day without a puzzle apart from kFailure, which is 2.
        return 1;
    }
    const StoredPuzzle stored{DailyCase(day, *puzzle, ShippedChoiceOf(dicFile)), false};
    // The result can be ignored here because FinishOutput reports a failed write.
    WriteOutputLine(puzzle->Solution + " " + HintLetters(puzzle->Solution, puzzle->Hints) + " " +
                    EncodePuzzleCode(stored));
    return FinishOutput();
}
