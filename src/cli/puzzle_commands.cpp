// tessel-cli generate and solve: the generator and the search on the command line.

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "cli/args.h"
#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "dictionary/udict.h"
#include "generator/grid_filler.h"
#include "solver/search_engine.h"
#include "util/random.h"

namespace {

int SizeOption(const CliArgs& args) {
    args.Value("size"); // required
    return static_cast<int>(args.IntOr("size", 3, 3, 5));
}

// The plain words of one length from the dictionary file, upper-cased, in the
// dictionary's order; false when the file could not be read (already reported).
bool LoadWords(const std::string& file, int size, WordList& words) {
    NonEmpty(file, "--dic");
    CliDialogs dialogs;
    TDic dic(dialogs);
    dic.LoadDicFile(file);
    if (dialogs.Failed())
        return false;
    dic.SetRange('a', static_cast<std::uint8_t>(size), 'z', static_cast<std::uint8_t>(size));
    words = CollectWords([&dic](std::string& word) { return dic.GetNextPlainWord(word); });
    return true;
}

void CheckLetters(const std::string& text, const char* what, bool emptyCells) {
    for (char c : text)
        if (!(c >= 'A' && c <= 'Z') && !(emptyCells && c == '.'))
            throw CliError(std::string(what) + " may hold only the letters A to Z" +
                           (emptyCells ? " and \".\"" : "") + ", not \"" + text + "\"");
}

void PrintLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

int RunGenerate(const CliArguments& arguments) {
    CliArgs args(arguments, {"dic", "size", "seed", "count"}, {});
    args.NoPositional();
    const int size = SizeOption(args);
    const auto clock = std::chrono::system_clock::now().time_since_epoch().count();
    const auto seed =
        static_cast<std::uint32_t>(args.IntOr("seed", clock & 0xFFFFFFFF, 0, 0xFFFFFFFFL));
    const long count = args.IntOr("count", 1, 1, 1000000);
    WordList words;
    if (!LoadWords(args.Value("dic"), size, words))
        return kFailure;
    const GeneratorTables tables(SortedWordList(std::move(words)), size);
    std::mt19937 random(seed);
    GenerateEvents events;
    events.Draw = [&random](int n) { return RandomBelow(random, n); };
    events.KeepLooking = [](int) { return false; };
    for (long k = 0; k < count; ++k) {
        const auto grid = GenerateGrid(tables, events);
        if (!grid) {
            std::fflush(stdout);
            std::fprintf(stderr, "tessel-cli generate: no %dx%d grid found\n", size, size);
            return 1;
        }
        PrintLine(*grid);
    }
    return FinishOutput();
}

int RunSolve(const CliArguments& arguments) {
    CliArgs args(arguments, {"dic", "size", "pool", "grid"}, {"dups", "first", "stats"});
    args.NoPositional();
    const int size = SizeOption(args);
    const int cells = size * size;
    const std::string pool = args.Value("pool");
    const std::string grid = args.ValueOr("grid", std::string(cells, '.'));
    CheckLetters(pool, "--pool", false);
    CheckLetters(grid, "--grid", true);
    if (static_cast<int>(grid.size()) != cells)
        throw CliError("--grid must hold " + std::to_string(cells) + " characters, not " +
                       std::to_string(grid.size()));
    TCaserec c;
    c.Size = size;
    c.FillLetters = pool;
    c.GridLetters = grid;
    const std::string letters = LetterPool(c);
    if (static_cast<int>(letters.size()) != cells)
        throw CliError("--pool and the letters of --grid must make " + std::to_string(cells) +
                       " letters, not " + std::to_string(letters.size()));
    WordList words;
    if (!LoadWords(args.Value("dic"), size, words))
        return kFailure;

    std::string start = grid;
    for (char& cell : start)
        if (cell == '.')
            cell = ' ';
    const auto began = std::chrono::steady_clock::now();
    const SearchPlan plan = PrepareSearch(size, letters, start, words);
    const bool first = args.Flag("first");
    SearchEvents events;
    events.Solution = [first](const std::string& solution) {
        PrintLine(solution);
        return !first;
    };
    const SearchResult result = RunSearch(plan, args.Flag("dups"), events);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const int status = FinishOutput();
    if (args.Flag("stats"))
        std::fprintf(stderr, "%d solution%s, %lld search steps, %.3f s\n", result.Solutions,
                     result.Solutions == 1 ? "" : "s", static_cast<long long>(result.Steps),
                     seconds);
    return status;
}
