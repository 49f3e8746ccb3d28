// tessel-cli book: a book of puzzles with one answer each, numbered, with
// their answers, for printing (.pdf) or for other programs (.jsonl) or a
// person (.txt). The puzzles are made here; a PDF is drawn by the companion
// tessel-book-render, which takes the book's JSON lines on its standard input,
// so that this tool stays free of Qt.

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/companion.h"
#include "cli/grid_options.h"
#include "cli/puzzle_options.h"
#include "generator/level_puzzles.h"
#include "generator/unique_hints.h"
#include "generator/word_constraints.h"
#include "grading/reasoning.h"
#include "library/printed_puzzle.h"
#include "util/random.h"
#include "util/safe_save.h"

namespace {

const char* const kRenderer = "tessel-book-render";

// The puzzles drawn in a row that the book holds already, after which the words
// are taken to make no other: a small dictionary has few grids.
constexpr int kMostRepeats = 100;

enum class BookFormat { Pdf, JsonLines, Text };

BookFormat FormatOf(const std::string& file) {
    // The extension in any case, as the window's export takes it.
    const auto endsWith = [&file](const std::string& end) {
        return file.size() > end.size() &&
               std::equal(
                   end.begin(), end.end(), file.end() - static_cast<long>(end.size()),
                   [](char e, char f) { return e == std::tolower(static_cast<unsigned char>(f)); });
    };
    if (endsWith(".pdf"))
        return BookFormat::Pdf;
    if (endsWith(".jsonl"))
        return BookFormat::JsonLines;
    if (endsWith(".txt"))
        return BookFormat::Text;
    throw CliError("--out must end in .pdf, .jsonl or .txt, not \"" + Shortened(file) + "\"");
}

std::string PaperOption(const CliArgs& args) {
    const std::string paper = args.ValueOr("paper", "a4");
    if (paper != "a4" && paper != "letter")
        throw CliError("--paper must be a4 or letter, not \"" + Shortened(paper) + "\"");
    return paper;
}

// What the book's puzzles are made of, and how.
struct BookMaker {
    GeneratorTables& Tables;
    const WordList& Words; // every word of the dictionary's length: they all count for one answer
    std::optional<PuzzleLevel> Level;
    std::string Required;
    std::mt19937& Random;
    int Dictionary;                    // the choice the puzzle codes carry: 0 medium, 1 large
    std::set<std::string> InBook = {}; // the solutions of the puzzles made so far

    // A puzzle of the level, or without one of the fewest hints, graded.
    std::optional<PrintedPuzzle> Make(int number) {
        const std::optional<LevelPuzzle> made =
            MakeWithWord<LevelPuzzle>(Tables, Required, Random, [this] {
                return Level ? MakeLevelPuzzle(Tables, Words, *Level, false, Random)
                             : FewestHints();
            });
        if (!made)
            return std::nullopt;
        TCaserec c = CaseWithHints(made->Solution, Tables.Size(), made->Hints);
        c.Dictionary = Dictionary;
        PrintedPuzzle puzzle = PrintedPuzzleOf(c, false, LevelName(made->Level));
        puzzle.Number = number;
        return puzzle;
    }

    // A puzzle whose grid no puzzle of the book has yet: a book holds each once.
    std::optional<PrintedPuzzle> MakeNew(int number) {
        for (int drawn = 0; drawn < kMostRepeats; ++drawn) {
            std::optional<PrintedPuzzle> puzzle = Make(number);
            if (!puzzle || InBook.insert(puzzle->Solution).second)
                return puzzle;
        }
        return std::nullopt;
    }

    std::optional<LevelPuzzle> FewestHints() {
        GenerateEvents events;
        events.Draw = [this](int n) { return RandomBelow(Random, n); };
        events.KeepLooking = [](int) { return false; };
        events.DistinctWords = true;
        const std::optional<std::string> grid = GenerateGrid(Tables, events);
        if (!grid)
            return std::nullopt;
        const int size = Tables.Size();
        // Every grid the walk gives is a solution under its rule, so hints are always found.
        LevelPuzzle puzzle{*grid, ChooseUniqueHints(*grid, size, Words, false, Random).value()};
        const TCaserec c = CaseWithHints(puzzle.Solution, size, puzzle.Hints);
        const PuzzleGrader grader(size, Words, false, puzzle.Solution);
        puzzle.Level = LevelOfOneAnswer(grader.Reason(c.FillLetters, c.GridLetters, false));
        return puzzle;
    }
};

// "puzzle 12 of 100", rewritten in place while the book is made, when
// standard error is a terminal.
class Progress {
public:
    explicit Progress(long count) : count_(count), shown_(isatty(STDERR_FILENO) == 1) {}
    void Show(long made) const {
        if (shown_)
            std::fprintf(stderr, "\rtessel-cli book: puzzle %ld of %ld", made, count_);
    }
    ~Progress() {
        if (shown_)
            std::fputc('\n', stderr);
    }

private:
    const long count_;
    const bool shown_;
};

std::string JsonLines(const std::vector<PrintedPuzzle>& puzzles) {
    std::string lines;
    for (const PrintedPuzzle& puzzle : puzzles)
        lines += JsonLine(puzzle) + "\n";
    return lines;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "tessel-cli book: %s\n", message.c_str());
    return kFailure;
}

int WriteBook(const std::string& out, BookFormat format, const std::string& paper,
              const std::string& renderer, const std::vector<PrintedPuzzle>& puzzles) {
    if (format == BookFormat::Pdf) {
        if (const std::optional<std::string> error =
                RunCompanion(renderer, {"--paper", paper, "--out", out}, JsonLines(puzzles)))
            return Fail("the PDF was not made: " + *error);
        return 0;
    }
    std::string reason;
    if (!SaveWholeFile(out, format == BookFormat::Text ? BookText(puzzles) : JsonLines(puzzles),
                       reason))
        return Fail("cannot write \"" + Shortened(out) + "\": " + reason);
    return 0;
}

} // namespace

int RunBook(const CliArgs& args) {
    const int size = SizeOption(args);
    const long count = args.IntOr("count", 1, 1, 10000);
    const std::optional<PuzzleLevel> level = LevelOption(args, true);
    const std::string out = NonEmpty(args.Value("out"), "--out");
    const BookFormat format = FormatOf(out);
    const std::string paper = PaperOption(args);
    const std::uint32_t seed = SeedOption(args);
    // A missing companion is told before the puzzles are made, not after.
    const std::optional<std::string> renderer = FindCompanion(kRenderer);
    if (format == BookFormat::Pdf && !renderer)
        return Fail(std::string("a .pdf book is drawn by ") + kRenderer +
                    ", which is not installed with this tessel-cli");

    std::optional<GridSource> source = ReadGridSource(args, size);
    if (!source)
        return kFailure;
    std::mt19937 random(seed);
    const int dictionary = ShippedChoiceOf(args.Value("dic"));
    BookMaker maker{source->Tables, source->Words, level, source->Required, random, dictionary};
    std::vector<PrintedPuzzle> puzzles;
    long failed = 0;
    {
        const Progress progress(count);
        for (long k = 1; k <= count && !failed; ++k) {
            progress.Show(k);
            std::optional<PrintedPuzzle> puzzle = maker.MakeNew(static_cast<int>(k));
            if (puzzle)
                puzzles.push_back(std::move(*puzzle));
            else
                failed = k;
        }
    }
    // The progress line has ended before a failure is told.
    if (failed) {
        const std::string grid = std::to_string(size) + "x" + std::to_string(size);
        return Fail("no " + (level ? std::string(LevelName(*level)) + " " : "") + grid +
                    " puzzle found for number " + std::to_string(failed));
    }
    return WriteBook(out, format, paper, renderer.value_or(""), puzzles);
}
