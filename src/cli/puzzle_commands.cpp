// tessel-cli generate, solve and code: the generator and the search on the
// command line, and the puzzle code of a case.

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "cli/args.h"
#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "cli/grid_options.h"
#include "cli/puzzle_options.h"
#include "dictionary/udict.h"
#include "generator/grid_filler.h"
#include "generator/level_puzzles.h"
#include "generator/unique_hints.h"
#include "generator/word_constraints.h"
#include "library/puzzle_code.h"
#include "puzzle/case.h"
#include "solver/answer_count.h"
#include "solver/search_engine.h"
#include "util/random.h"

int SizeOption(const CliArgs& args) {
    // Asked for first because IntOr falls back to 3: without this line a forgotten --size would
    // quietly mean a 3x3 grid.
    args.Value("size"); // required
    return static_cast<int>(args.IntOr("size", 3, 3, 5));
}

int ShippedChoiceOf(const std::string& dicFile) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is compared.
    // The match is exact: "dicts/Full.Dic" gives 1, "full.dic" gives 0.
    return dicFile.substr(dicFile.rfind('/') + 1) == "Full.Dic" ? 1 : 0;
}

bool LoadWords(const std::string& file, int size, WordList& words, PoolSpeller* speller) {
    CliDialogs dialogs;
    TDic dic(dialogs);
    PrepareToolDictionary(dic);
    dic.LoadDicFile(file);
    // A failed load shows in the dialogs, so they are asked before any word is taken; words is
    // then left as the caller passed it.
    if (dialogs.Failed())
        return false;
    // The same size at both ends keeps words of that one length, from a to z. The range has to be
    // set before the words are appended.
    dic.SetRange('a', static_cast<std::uint8_t>(size), 'z', static_cast<std::uint8_t>(size));
    if (speller)
        dic.AppendPlainWordsSpelled(words, *speller);
    else
        dic.AppendPlainWords(words);
    return true;
}

// Lower-case letters are refused, not converted. Empty text passes, so callers that need a certain
// length check it separately.
void CheckLetters(const std::string& text, const char* what, bool emptyCells) {
    for (char c : text)
        if (!(c >= 'A' && c <= 'Z') && !(emptyCells && c == '.'))
            throw CliError(std::string(what) + " may hold only the letters A to Z" +
                           (emptyCells ? " and \".\"" : "") + ", not \"" + Shortened(text) + "\"");
}

// Refuses an option whose text is not cells characters long; unit names them.
void CheckLength(const std::string& text, const char* what, int cells, const char* unit) {
    if (static_cast<int>(text.size()) != cells)
        throw CliError(std::string(what) + " must hold " + std::to_string(cells) + " " + unit +
                       ", not " + std::to_string(text.size()));
}

TCaserec CaseFromOptions(const CliArgs& args) {
    TCaserec c;
    c.Size = SizeOption(args);
    const int cells = c.Size * c.Size;
    c.FillLetters = args.Value("pool");
    // Without --grid every cell is empty: nine dots for size 3.
    c.GridLetters = args.ValueOr("grid", std::string(cells, '.'));
    CheckLetters(c.FillLetters, "--pool", false);
    CheckLetters(c.GridLetters, "--grid", true);
    CheckLength(c.GridLetters, "--grid", cells, "characters");
    // The pool and the grid's letters together must fill the grid exactly. For size 3 with --grid
    // "CAT......", three letters are placed, so --pool must hold the other six.
    const std::string letters = LetterPool(c);
    if (static_cast<int>(letters.size()) != cells)
        throw CliError("--pool and the letters of --grid must make " + std::to_string(cells) +
                       " letters, not " + std::to_string(letters.size()));
    c.PrefilledCount = CountLetters(c.GridLetters);
    c.StartHints = c.PrefilledCount;
    return c;
}

StoredPuzzle CaseFromCode(const CliArgs& args) {
    // An option given with an empty value is given all the same.
    const std::string& code = NonEmpty(args.Value("code"), "--code");
    // These options describe the same case as the code, so giving both is refused instead of
    // letting one win silently.
    for (const char* option : {"size", "pool", "grid"})
        if (args.Has(option))
            throw CliError(std::string("--code takes the place of --") + option);
    const DecodedPuzzleCode decoded = DecodePuzzleCode(code);
    if (!decoded.Puzzle)
        throw CliError("--code: " + decoded.Error);
    // A code can decode well and still hold a case that breaks the rules for a stored puzzle,
    // hence this second check.
    if (const std::optional<std::string> detail = CheckStoredPuzzle(decoded.Puzzle->Case))
        throw CliError("--code holds a case that cannot be loaded: " + *detail);
    return *decoded.Puzzle;
}

int RunGenerate(const CliArgs& args) {
    const int size = SizeOption(args);
    const std::uint32_t seed = SeedOption(args);
    const long count = args.IntOr("count", 1, 1, 1000000);
    const bool oneAnswer = args.Flag("one-answer");
    const bool duplicates = args.Flag("dups");
    if (duplicates && !oneAnswer)
        throw CliError("--dups goes with --one-answer");
    const bool distinct = args.Flag("distinct");
    if (distinct && duplicates)
        throw CliError("--distinct and --dups do not go together");
    const std::optional<PuzzleLevel> level = LevelOption(args, oneAnswer);
    std::optional<GridSource> source = ReadGridSource(args, size);
    if (!source)
        return kFailure;
    // The full word list, which --familiar and --exclude do not shorten. One answer is judged
    // against it, so a second solution made of excluded words still counts, while the tables hold
    // only words the grids may use.
    const WordList& sorted = source->Words;
    GeneratorTables& tables = source->Tables;
    const std::string& required = source->Required;
    // One engine serves the grids, the level puzzles and the hints, so what a grid draws depends
    // on all the draws made before it.
    std::mt19937 random(seed);
    GenerateEvents events;
    events.Draw = [&random](int n) { return RandomBelow(random, n); };
    events.KeepLooking = [](int) { return false; };
    // With --one-answer the grid follows the same rule on repeated words that the hints are chosen
    // under; a plain grid may repeat a word unless --distinct is given.
    events.DistinctWords = distinct || (oneAnswer && !duplicates);
    for (long k = 0; k < count; ++k) {
        if (level) {
            const auto puzzle = MakeWithWord<LevelPuzzle>(tables, required, random, [&] {
                return MakeLevelPuzzle(tables, sorted, *level, duplicates, random);
            });
            if (!puzzle) {
                // Flushing first puts the lines already made ahead of the message when both
                // streams go to the same place.
                std::fflush(stdout);
                std::fprintf(stderr, "tessel-cli generate: no %s %dx%d puzzle found\n",
                             LevelName(*level), size, size);
                return 1;
            }
            // A failed write only leaves the loop: FinishOutput then throws the error with the
            // system's reason.
            if (!WriteOutputLine(puzzle->Solution + " " +
                                 HintLetters(puzzle->Solution, puzzle->Hints)))
                break;
            continue;
        }
        const auto grid = MakeWithWord<std::string>(tables, required, random,
                                                    [&] { return GenerateGrid(tables, events); });
        if (!grid) {
            std::fflush(stdout);
            std::fprintf(stderr, "tessel-cli generate: no %dx%d grid found\n", size, size);
            return 1;
        }
        std::string line = *grid;
        if (oneAnswer) {
            // Every grid the walk gives is a solution under its rule, so hints are always found.
            const auto hints = ChooseUniqueHints(*grid, size, sorted, duplicates, random);
            line.append(" ").append(HintLetters(*grid, hints.value()));
        }
        if (!WriteOutputLine(line))
            break;
    }
    return FinishOutput();
}

namespace {

// The line of --stats: "2 solutions, 44 search steps, 0.0001 s".
std::string SearchFigures(const SearchResult& result, double seconds) {
    char line[96];
    // snprintf cuts the text at the buffer's size and always ends it with a zero byte.
    std::snprintf(line, sizeof line, "%d solution%s, %lld search steps, %.4f s\n", result.Solutions,
                  result.Solutions == 1 ? "" : "s", static_cast<long long>(result.Steps), seconds);
    return line;
}

} // namespace

int RunSolve(const CliArgs& args) {
    const bool first = args.Flag("first");
    const bool countOnly = args.Flag("count-only");
    const bool trace = args.Flag("trace");
    if (first && countOnly)
        throw CliError("--first and --count-only do not go together");
    if (trace && countOnly)
        throw CliError("--trace and --count-only do not go together");
    const StoredPuzzle puzzle =
        args.Has("code") ? CaseFromCode(args) : StoredPuzzle{CaseFromOptions(args), false};
    const TCaserec& c = puzzle.Case;
    const int size = c.Size;
    const std::string letters = LetterPool(c);
    // Only the words the pool can spell can be candidates: the others are not
    // kept, which saves the memory and the copies of most of the list.
    PoolSpeller speller(letters);
    WordList words;
    if (!LoadWords(DictionaryOption(args), size, words, &speller))
        return kFailure;

    // The search takes a space for an empty cell where the options and codes use a dot.
    std::string start = c.GridLetters;
    for (char& cell : start)
        if (cell == '.')
            cell = ' ';
    // The clock starts after the dictionary is loaded, so the seconds cover preparing, searching
    // and writing the solutions, but not reading the file.
    const auto began = std::chrono::steady_clock::now();
    // A count takes each word once, as the window's answer count does.
    const SearchPlan plan =
        PrepareSearch(size, letters, start, countOnly ? DistinctWords(words) : words);
    SearchEvents events;
    int found = 0;
    bool written = true;
    // Returning false ends the walk, after a failed write or, with --first, after one solution.
    // Keeping only the last line's result in written is enough, since WriteOutput refuses
    // everything after its first failure. With --count-only nothing is written here and the walk
    // runs to its end.
    events.Solution = [&](const std::string& solution) {
        if (trace)
            for (const std::string& line : SolutionLines(++found, solution, size))
                written = WriteOutputLine(line);
        else if (!countOnly)
            written = WriteOutputLine(solution);
        return written && !first;
    };
    // The lines the window's memo gets with its trace on; the walk stops once
    // they cannot be written.
    if (trace) {
        for (const std::string& line : PreparationTrace(plan))
            written = WriteOutputLine(line);
        events.Trace = [&written](const std::string& line) { written = WriteOutputLine(line); };
        events.Pump = [&written] { return !written; };
    }
    const SearchResult result = RunSearch(plan, args.Flag("dups") || puzzle.Duplicates, events);
    if (countOnly)
        WriteOutputLine(std::to_string(result.Solutions));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // FinishOutput throws when output was lost, so the figures appear only after the solutions
    // have gone out completely.
    const int status = FinishOutput();
    if (args.Flag("stats"))
        WriteFigures(SearchFigures(result, seconds));
    return status;
}

int RunCode(const CliArgs& args) {
    StoredPuzzle puzzle{CaseFromOptions(args), args.Flag("dups")};
    // A reference, so the solution and dictionary set below land in the puzzle that is encoded at
    // the end.
    TCaserec& c = puzzle.Case;
    c.Solution = args.ValueOr("solution", "");
    CheckLetters(c.Solution, "--solution", false);
    // An empty --solution counts as none. Otherwise the length is checked before the letters are
    // matched with the case.
    if (!c.Solution.empty()) {
        CheckLength(c.Solution, "--solution", c.Size * c.Size, "letters");
        if (!SolutionFitsCase(c))
            throw CliError("--solution must be the letters of --pool and --grid, each letter of "
                           "--grid in its cell, not \"" +
                           Shortened(c.Solution) + "\"");
    }
    // Here --dic is the number 0 or 1 that goes into the code, not a file; no dictionary is read.
    c.Dictionary = static_cast<std::int32_t>(args.IntOr("dic", 0, 0, 1));
    WriteOutputLine(EncodePuzzleCode(puzzle));
    return FinishOutput();
}
