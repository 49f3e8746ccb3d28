// tessel-cli book, run as a puzzle maker runs it: its JSON lines against the
// text of its PDF and its plain text, the same seed twice, the constraints
// --require and --exclude (also of generate), and its one-line errors.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

#include "dictionary/dic_test_files.h"

namespace {

// Runs the command line program through the shell and compares its files, output and exit status
// with what a puzzle maker should get. The .jsonl book is the reference: ReadJsonLines turns it
// into puzzles, and the PDF and text books made with the same options and seed must contain the
// same codes, pools and answers. Shell sends output and errors to two files in the test's folder
// and reads them back at once, since the next run overwrites them. PDFs are read with pdftotext
// and pdfinfo, so those tools must be installed.
const std::string kDictionary = std::string(TESSEL_SOURCE_DIR) + "/data/General.Dic";

// The status is -1 when the command ended without an exit status of its own; out and errors are
// the whole of its two output streams.
struct Outcome {
    int status;
    std::string out, errors;
};

// Runs a command line of words, each quoted for the shell.
Outcome Shell(const std::string& program, const std::vector<std::string>& args,
              const TempFolder& folder) {
    // Single quotes keep spaces and empty words intact, so an empty argument still reaches the
    // program as one. A single quote inside an argument ends the quoting.
    std::string command = "'" + program + "'";
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    command += " >'" + folder.File("stdout") + "' 2>'" + folder.File("stderr") + "'";
    const int raw = std::system(command.c_str());
    // system() returns a wait status, not the exit code, which has to be taken out of it.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(folder.File("stdout")),
            ReadBytes(folder.File("stderr"))};
}

// A puzzle as a line of a .jsonl book gives it.
struct JsonPuzzle {
    // The order of the fields is that of the groups in the pattern below, from which a puzzle is
    // filled by position.
    int Size = 0;
    std::string Pool, Grid, Solution, Code, Level;
};

std::vector<JsonPuzzle> ReadJsonLines(const std::string& text) {
    // The whole line must match, with the keys in this order and no spaces between them. The
    // pattern is compiled once and kept for later calls.
    static const std::regex line(
        R"re(\{"size":([345]),"pool":"([A-Z]*)","grid":"([A-Z.]*)","solution":"([A-Z]*)",)re"
        R"re("code":"([a-z0-9A-Z-]*)","level":"(easy|medium|hard)"\})re");
    std::vector<JsonPuzzle> puzzles;
    std::istringstream in(text);
    for (std::string json; std::getline(in, json);) {
        std::smatch match;
        // A line that does not match is reported and left out, so the callers' checks on the
        // number of puzzles fail too.
        EXPECT_TRUE(std::regex_match(json, match, line)) << json;
        if (!match.empty())
            puzzles.push_back(
                {std::stoi(match[1]), match[2], match[3], match[4], match[5], match[6]});
    }
    return puzzles;
}

std::string WithoutSpaces(std::string text) {
    // The unsigned char matters: isspace is undefined for negative values, which a plain char of a
    // UTF-8 text can have.
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    return text;
}

// Gives row and column in turn, so even places are rows and odd ones columns. TUBERAANY with size
// 3 gives TUB, TEA, ERA, URN, ANY, BAY.
std::vector<std::string> Lines(const std::string& solution, int size) {
    std::vector<std::string> lines;
    for (int i = 0; i < size; ++i) {
        std::string column;
        for (int r = 0; r < size; ++r)
            column += solution[static_cast<std::size_t>(r * size + i)];
        lines.push_back(solution.substr(static_cast<std::size_t>(i * size), size));
        lines.push_back(column);
    }
    return lines;
}

// Gives each test a folder of its own and three steps to build on: Cli runs any command, Book
// makes a book that must succeed, and PdfPages reads a finished PDF.
class BookTest : public ::testing::Test {
protected:
    Outcome Cli(const std::vector<std::string>& args) {
        return Shell(TESSEL_CLI_PATH, args, folder);
    }

    // The book of these options written to name; its file's bytes.
    std::string Book(const std::string& name, std::vector<std::string> options) {
        // The extension of the name picks the kind of book, so the same options can be written as
        // .jsonl, .txt or .pdf.
        std::vector<std::string> args = {"book", "--dic", kDictionary, "--out", folder.File(name)};
        args.insert(args.end(), options.begin(), options.end());
        const Outcome run = Cli(args);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.out, "");
        // Shell sends standard error to a file, so no progress may appear here.
        EXPECT_EQ(run.errors, "") << "no progress unless standard error is a terminal";
        return ReadBytes(folder.File(name));
    }

    // The text of a PDF, page by page.
    std::vector<std::string> PdfPages(const std::string& name) {
        // With -raw the text comes in the order the PDF draws it, and "-" sends it to standard
        // output.
        const Outcome run = Shell("pdftotext", {"-raw", folder.File(name), "-"}, folder);
        EXPECT_EQ(run.status, 0) << run.errors;
        std::vector<std::string> pages;
        std::istringstream in(run.out);
        // pdftotext ends each page with a form feed, so splitting there gives one entry per page
        // and no empty one at the end.
        for (std::string page; std::getline(in, page, '\f');)
            pages.push_back(page);
        return pages;
    }

    TempFolder folder;
};

// The number of puzzles and of answers that fit on one page of the book for grids of this size.
struct Layout {
    int Size, PuzzlesPerPage, AnswersPerPage;
};

class BookLayoutTest : public BookTest, public ::testing::WithParamInterface<Layout> {};

TEST_P(BookLayoutTest, ThePdfPrintsEveryCodeOnItsPageAndEveryAnswerAfterThem) {
    const Layout layout = GetParam();
    // For size 3 that is 10 puzzles: nine fill the first page and the tenth begins the second.
    const int count = layout.PuzzlesPerPage + 1; // one page full, one begun
    const std::vector<std::string> options = {
        "--size", std::to_string(layout.Size), "--count", std::to_string(count), "--seed", "11"};
    const std::vector<JsonPuzzle> puzzles = ReadJsonLines(Book("book.jsonl", options));
    Book("book.pdf", options);
    ASSERT_EQ(puzzles.size(), static_cast<std::size_t>(count));
    const std::vector<std::string> pages = PdfPages("book.pdf");
    // Rounds up, so a part of a page counts as a page: 10 answers at 20 a page give (10 + 19) / 20
    // = 1.
    const int answerPages = (count + layout.AnswersPerPage - 1) / layout.AnswersPerPage;
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(2 + answerPages));
    std::string answers;
    // The two puzzle pages are 0 and 1, so the answers begin at page 2.
    for (int p = 2; p < 2 + answerPages; ++p)
        answers += WithoutSpaces(pages[static_cast<std::size_t>(p)]);
    for (int k = 0; k < count; ++k) {
        const JsonPuzzle& puzzle = puzzles[static_cast<std::size_t>(k)];
        // With the spaces gone, an answer follows its number directly, as in "1.TUBERAANY".
        const std::string number = std::to_string(k + 1) + ".";
        // Puzzles fill the pages in order: at nine a page, k = 8 is on page 0 and k = 9 on page 1.
        const std::string& page = pages[static_cast<std::size_t>(k / layout.PuzzlesPerPage)];
        EXPECT_NE(page.find(number), std::string::npos) << number;
        EXPECT_NE(page.find(puzzle.Code), std::string::npos) << number;
        EXPECT_NE(WithoutSpaces(page).find(puzzle.Pool), std::string::npos) << number;
        // The answer stands under its number, row by row.
        EXPECT_NE(answers.find(number + puzzle.Solution), std::string::npos) << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BookLayoutTest,
                         ::testing::Values(Layout{3, 9, 20}, Layout{4, 6, 12}, Layout{5, 4, 12}),
                         [](const auto& info) { return std::to_string(info.param.Size) + "x"; });

TEST_F(BookTest, EveryPuzzleHasOneAnswerOfItsLevelAndItsCodeCarriesIt) {
    const std::vector<JsonPuzzle> puzzles = ReadJsonLines(
        Book("book.jsonl", {"--size", "5", "--count", "5", "--level", "medium", "--seed", "3"}));
    ASSERT_EQ(puzzles.size(), 5u);
    for (const JsonPuzzle& puzzle : puzzles) {
        EXPECT_EQ(puzzle.Size, 5);
        EXPECT_EQ(puzzle.Level, "medium");
        // The pool and the letters already in the grid must together be the letters of the
        // solution, each as often as it occurs there. Sorting both makes the order irrelevant.
        std::string letters = puzzle.Pool;
        for (std::size_t p = 0; p < puzzle.Grid.size(); ++p)
            if (puzzle.Grid[p] != '.') {
                EXPECT_EQ(puzzle.Grid[p], puzzle.Solution[p]) << puzzle.Code;
                letters += puzzle.Grid[p];
            }
        std::string solution = puzzle.Solution;
        std::sort(letters.begin(), letters.end());
        std::sort(solution.begin(), solution.end());
        EXPECT_EQ(letters, solution) << puzzle.Code;
        // The whole output is one solution and a line end, so a second answer would fail the
        // comparison.
        EXPECT_EQ(Cli({"solve", "--dic", kDictionary, "--code", puzzle.Code}).out,
                  puzzle.Solution + "\n");
        // Just the first line is compared, the level's name with its line end; what rate prints
        // after it is left open.
        EXPECT_EQ(Cli({"rate", "--dic", kDictionary, "--code", puzzle.Code}).out.substr(0, 7),
                  "medium\n");
    }
}

TEST_F(BookTest, TheTextBookHoldsThePuzzlesAndThenTheAnswers) {
    const std::vector<std::string> options = {"--size", "3", "--count", "2", "--seed", "4"};
    const std::vector<JsonPuzzle> puzzles = ReadJsonLines(Book("book.jsonl", options));
    const std::string text = Book("book.txt", options);
    ASSERT_EQ(puzzles.size(), 2u);
    // Writes the three cells that start at from as the book prints a row: TUBERAANY from 3 gives
    // "E R A".
    const auto spaced = [](const std::string& cells, std::size_t from) {
        return std::string{cells[from], ' ', cells[from + 1], ' ', cells[from + 2]};
    };
    // The search never goes back, so the parts must stand in the order listed. The second loop
    // goes on from the same place, which puts the answers after the last puzzle.
    std::size_t at = 0;
    for (std::size_t k = 0; k < 2; ++k) {
        const JsonPuzzle& puzzle = puzzles[k];
        for (const std::string& part :
             {"Puzzle " + std::to_string(k + 1) + " (" + puzzle.Level + ")", spaced(puzzle.Grid, 0),
              spaced(puzzle.Grid, 3), spaced(puzzle.Grid, 6), "Code: " + puzzle.Code}) {
            at = text.find(part, at);
            ASSERT_NE(at, std::string::npos) << part;
        }
    }
    for (std::size_t k = 0; k < 2; ++k)
        for (const std::string& part :
             {"\n" + std::to_string(k + 1) + ".\n", spaced(puzzles[k].Solution, 0),
              spaced(puzzles[k].Solution, 6)}) {
            at = text.find(part, at);
            ASSERT_NE(at, std::string::npos) << part;
        }
}

// A book holds each puzzle once: the default case's six words make two grids
// (TUB ERA ANY and its transpose), so a book of two has both and one of three
// finds no third.
TEST_F(BookTest, EveryPuzzleOfABookIsAnotherGrid) {
    const std::string six = folder.File("six.txt");
    WriteBytes(six, "tub era any tea urn bay\n");
    // The result may not depend on the seed: whichever grid comes first, the other has to follow.
    for (const char* seed : {"1", "2", "3"}) {
        const std::string out = folder.File("two.jsonl");
        ASSERT_EQ(
            Cli({"book", "--dic", six, "--size", "3", "--count", "2", "--seed", seed, "--out", out})
                .status,
            0);
        std::set<std::string> grids;
        for (const JsonPuzzle& puzzle : ReadJsonLines(ReadBytes(out)))
            grids.insert(puzzle.Solution);
        // The second grid has the columns of the first as its rows. A set drops repeats, so a book
        // with one grid twice would fail.
        EXPECT_EQ(grids, (std::set<std::string>{"TUBERAANY", "TEAURNBAY"})) << seed;
        const Outcome three = Cli({"book", "--dic", six, "--size", "3", "--count", "3", "--seed",
                                   seed, "--out", folder.File("three.jsonl")});
        // The third puzzle cannot be found, and the error names the number at which the search
        // gave up.
        EXPECT_EQ(three.status, 2);
        EXPECT_EQ(three.errors, "tessel-cli book: no 3x3 puzzle found for number 3\n");
    }
    // A book that fails part of the way leaves no file behind, not even the two puzzles found.
    EXPECT_FALSE(std::filesystem::exists(folder.File("three.jsonl")));
}

TEST_F(BookTest, TheCodesNameTheLargeDictionaryForABookMadeFromIt) {
    const std::vector<std::string> options = {"--size", "4", "--count", "2"};
    for (const JsonPuzzle& puzzle : ReadJsonLines(Book("medium.jsonl", options)))
        EXPECT_EQ(puzzle.Code.rfind("tessel2-40", 0), 0u) << puzzle.Code;
    // The same words under another file name, so a different start of the code can come from the
    // name alone.
    WriteBytes(folder.File("Full.Dic"), ReadBytes(kDictionary));
    std::vector<std::string> args = {"book", "--dic", folder.File("Full.Dic"), "--out",
                                     folder.File("large.jsonl")};
    args.insert(args.end(), options.begin(), options.end());
    ASSERT_EQ(Cli(args).status, 0);
    for (const JsonPuzzle& puzzle : ReadJsonLines(ReadBytes(folder.File("large.jsonl"))))
        EXPECT_EQ(puzzle.Code.rfind("tessel2-41", 0), 0u) << puzzle.Code;
}

TEST_F(BookTest, TheSameSeedGivesTheSameBook) {
    const std::vector<std::string> options = {"--size", "4", "--count", "7", "--seed", "21"};
    for (const char* name : {"a.jsonl", "a.txt"}) {
        const std::string first = Book(name, options);
        EXPECT_FALSE(first.empty());
        // The second run writes over the first one's file, so this also shows that an existing
        // book is replaced and not added to.
        EXPECT_EQ(Book(name, options), first) << name;
    }
    std::vector<std::string> otherSeed = options;
    // The seed's value has to stay the last option for this to replace it.
    otherSeed.back() = "22";
    EXPECT_NE(Book("b.jsonl", otherSeed), Book("a.jsonl", options));
    // A PDF carries the time it was made: its text and pages are the same.
    Book("a.pdf", options);
    const std::vector<std::string> first = PdfPages("a.pdf");
    Book("a.pdf", options);
    EXPECT_EQ(PdfPages("a.pdf"), first);
}

TEST_F(BookTest, TheExtensionTellsTheKindInAnyCase) {
    const std::vector<std::string> options = {"--size", "3", "--count", "2", "--seed", "5"};
    EXPECT_EQ(Book("B.TXT", options), Book("b.txt", options));
    EXPECT_EQ(Book("B.JsonL", options), Book("b.jsonl", options));
    Book("B.PDF", options);
    Book("b.pdf", options);
    // The text is compared and not the bytes, because two PDFs differ in the time they carry.
    EXPECT_EQ(PdfPages("B.PDF"), PdfPages("b.pdf"));
}

TEST_F(BookTest, ThePaperIsA4OrLetter) {
    const std::vector<std::string> options = {"--size", "3", "--count", "1", "--seed", "2"};
    // An empty paper leaves the option out, so the first case checks that A4 is the default.
    for (const auto& [paper, size] : {std::pair<std::string, std::string>{"", "(A4)"},
                                      {"a4", "(A4)"},
                                      {"letter", "(letter)"}}) {
        std::vector<std::string> args = options;
        if (!paper.empty())
            args.insert(args.end(), {"--paper", paper});
        Book("book.pdf", args);
        // pdfinfo writes the paper's name in brackets after the page size.
        const Outcome info = Shell("pdfinfo", {folder.File("book.pdf")}, folder);
        EXPECT_NE(info.out.find(size), std::string::npos) << paper << info.out;
    }
}

TEST_F(BookTest, RequiredWordStandsInARowOrAColumnOfEveryGrid) {
    const std::vector<JsonPuzzle> puzzles = ReadJsonLines(
        Book("book.jsonl", {"--size", "4", "--count", "10", "--require", "lamb", "--seed", "5"}));
    ASSERT_EQ(puzzles.size(), 10u);
    // Collects true for a word found in a row and false for one in a column; it holds two values
    // once both have occurred among the ten puzzles.
    std::set<bool> inRows;
    for (const JsonPuzzle& puzzle : puzzles) {
        const std::vector<std::string> lines = Lines(puzzle.Solution, 4);
        const auto at = std::find(lines.begin(), lines.end(), "LAMB");
        ASSERT_NE(at, lines.end()) << puzzle.Solution;
        // Lines puts rows at even places and columns at odd ones.
        inRows.insert((at - lines.begin()) % 2 == 0);
    }
    EXPECT_EQ(inRows.size(), 2u) << "rows and columns both";

    const Outcome generated = Cli({"generate", "--dic", kDictionary, "--size", "4", "--count", "5",
                                   "--one-answer", "--require", "LAMB"});
    std::istringstream lines(generated.out);
    int count = 0;
    // With --one-answer a second word follows each grid. The loop's last part reads and drops it,
    // and count goes up once per pair.
    for (std::string grid; lines >> grid; lines >> grid, ++count) {
        const std::vector<std::string> words = Lines(grid, 4);
        EXPECT_NE(std::find(words.begin(), words.end(), "LAMB"), words.end()) << grid;
    }
    // Without the count, a run that printed nothing would pass the loop unchecked.
    EXPECT_EQ(count, 5) << generated.errors;
}

TEST_F(BookTest, ExcludedWordsStayOutOfEveryGrid) {
    const std::vector<std::string> options = {"--size", "3", "--count", "12", "--seed", "8"};
    // All the words of a first book, rows and columns, which the next book with the same seed then
    // has to do without.
    std::set<std::string> used;
    for (const JsonPuzzle& puzzle : ReadJsonLines(Book("book.jsonl", options)))
        for (const std::string& line : Lines(puzzle.Solution, 3))
            used.insert(line);
    // The list is of any case, with words of other lengths among them.
    std::string list = "Sequoia\nox\n";
    bool lower = false;
    for (std::string word : used) {
        // lower flips on each turn, so the first word, the third and so on are written in small
        // letters and the others stay in capitals.
        if ((lower = !lower))
            std::transform(word.begin(), word.end(), word.begin(), ::tolower);
        list += word + "\n";
    }
    WriteBytes(folder.File("exclude.txt"), list);

    std::vector<std::string> excluding = options;
    excluding.insert(excluding.end(), {"--exclude", folder.File("exclude.txt")});
    for (const JsonPuzzle& puzzle : ReadJsonLines(Book("other.jsonl", excluding)))
        for (const std::string& line : Lines(puzzle.Solution, 3))
            EXPECT_EQ(used.count(line), 0u) << line;

    // Here the output is grids alone, one word each, so the loop below needs no second read.
    const Outcome generated = Cli({"generate", "--dic", kDictionary, "--size", "3", "--count", "12",
                                   "--seed", "8", "--exclude", folder.File("exclude.txt")});
    std::istringstream grids(generated.out);
    for (std::string grid; grids >> grid;)
        for (const std::string& line : Lines(grid, 3))
            EXPECT_EQ(used.count(line), 0u) << line;
}

TEST_F(BookTest, BadArgumentsGiveOneLineAndStatusTwo) {
    const std::string out = folder.File("book.jsonl");
    // The rest of each command is valid, so the refusal must come from the one argument at fault.
    // For example lamb has four letters and the grid three, and ab1 holds a digit.
    const std::vector<std::vector<std::string>> cases = {
        {"book", "--dic", kDictionary, "--size", "3", "--out", out},
        {"book", "--dic", kDictionary, "--size", "3", "--count", "2"},
        {"book", "--dic", kDictionary, "--size", "3", "--count", "2", "--out", "book.odt"},
        {"book", "--dic", kDictionary, "--size", "3", "--count", "2", "--out", out, "--paper",
         "a5"},
        {"book", "--dic", kDictionary, "--size", "3", "--count", "2", "--out", out, "--level",
         "tricky"},
        {"book", "--dic", kDictionary, "--size", "3", "--count", "2", "--out", out, "--require",
         "ab1"},
        {"book", "--dic", kDictionary, "--size", "3", "--count", "2", "--out", out, "--require",
         "lamb"},
        {"book", "--dic", kDictionary, "--size", "3", "--count", "2", "--out", out, "--require",
         "qqq"},
        {"book", "--dic", kDictionary, "--size", "3", "--count", "2", "--out", out, "--exclude",
         folder.File("missing.txt")},
        {"book", "--dic", kDictionary, "--size", "3", "--count", "2", "--out",
         folder.File("no/such/folder/book.pdf")},
        {"generate", "--dic", kDictionary, "--size", "3", "--require", "lamb"},
        // An empty word is no word to require, not a grid without the constraint.
        {"generate", "--dic", kDictionary, "--size", "3", "--require", ""},
        {"book", "--dic", kDictionary, "--size", "3", "--count", "2", "--out", out, "--require",
         ""},
        // A folder reads as an empty list: it is refused, not taken as one.
        {"generate", "--dic", kDictionary, "--size", "3", "--exclude", folder.Folder()},
        // An empty name is no list to keep out, not grids without the constraint.
        {"generate", "--dic", kDictionary, "--size", "3", "--exclude", ""},
        // An empty level is none of the levels, not puzzles without one.
        {"generate", "--dic", kDictionary, "--size", "3", "--one-answer", "--level", ""},
        {"book", "--dic", kDictionary, "--size", "3", "--count", "2", "--out", out, "--level", ""},
    };
    for (const std::vector<std::string>& args : cases) {
        const Outcome run = Cli(args);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_EQ(run.out, "") << args.back();
        // One line end means one line: neither a silent failure nor a usage text after the error.
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
    // Most of the cases name this file, and none of them may have begun it.
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(BookTest, ABookThatCannotBeWrittenSaysWhy) {
    // Opening a pipe for writing waits for a reader, and there is none here. The command must see
    // what kind of file it is before opening it, or this test would hang.
    ASSERT_EQ(::mkfifo(folder.File("pipe.pdf").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(folder.File("pipe.txt").c_str(), 0600), 0);
    struct Case {
        std::string Name, Reason;
    };
    const std::vector<Case> cases = {
        {"no/such/folder/book.pdf", "No such file or directory"},
        {"no/such/folder/book.txt", "No such file or directory"},
        {"pipe.pdf", "it is not a regular file"},
        {"pipe.txt", "it is not a regular file"},
    };
    for (const Case& c : cases) {
        const std::string out = folder.File(c.Name);
        const Outcome run =
            Cli({"book", "--dic", kDictionary, "--size", "3", "--count", "2", "--out", out});
        EXPECT_EQ(run.status, 2) << c.Name;
        // The message repeats the path as it was given, followed by the reason.
        EXPECT_NE(run.errors.find("cannot write \"" + out + "\": " + c.Reason + "\n"),
                  std::string::npos)
            << run.errors;
    }
    // A refused book must leave the pipes as they were, neither removed nor replaced by a regular
    // file.
    for (const char* pipe : {"pipe.pdf", "pipe.txt"})
        EXPECT_TRUE(std::filesystem::is_fifo(folder.File(pipe))) << pipe;
}

TEST_F(BookTest, ATerminalSeesTheProgress) {
    // script gives the command a terminal and copies what it writes there.
    const std::string book = "'" TESSEL_CLI_PATH "' book --dic '" + kDictionary +
                             "' --size 3 --count 3 --seed 1 --out '" + folder.File("b.txt") + "'";
    // The quotes inside book close and reopen those that Shell adds, so script gets one word with
    // bare paths in it. This holds while the paths contain no spaces. The -e option makes script
    // return the command's own status.
    const Outcome run = Shell("script", {"-qec", book, "/dev/null"}, folder);
    EXPECT_EQ(run.status, 0) << run.errors;
    // Each message starts with a carriage return, which takes the cursor back so that it
    // overwrites the one before.
    for (const char* line :
         {"\rtessel-cli book: puzzle 1 of 3", "\rtessel-cli book: puzzle 3 of 3"})
        EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
}

TEST_F(BookTest, TheRenderersOwnErrorsAreOneLine) {
    const std::string renderer = TESSEL_BUILD_DIR "/tessel-book-render";
    const std::string pdf = folder.File("b.pdf");
    WriteBytes(
        folder.File("bad.jsonl"),
        R"({"size":3,"pool":"A","grid":".........","solution":"TUBERAANY","code":"c","level":"easy"})"
        "\n{\"size\":4}\n");
    struct Case {
        std::string Options, Input, Message;
    };
    const std::vector<Case> cases = {
        {"--paper a4 --out '" + pdf + "'", folder.File("bad.jsonl"), "line 2: "},
        {"--paper a4 --out '" + pdf + "'", "/dev/null", "no puzzles on standard input"},
        {"--paper a5 --out '" + pdf + "'", "/dev/null", "unknown option or value --paper a5"},
        {"--paper a4", "/dev/null", "missing option --out"},
    };
    for (const Case& c : cases) {
        // The options are put in unquoted, so that the shell splits them into words; the input is
        // redirected because the renderer reads puzzles from standard input.
        const std::string command = "'" + renderer + "' " + c.Options + " <'" + c.Input + "'";
        const Outcome run = Shell("sh", {"-c", command}, folder);
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_EQ(run.errors.rfind("tessel-book-render: " + c.Message, 0), 0u) << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
    // Checked after all the cases: input that goes wrong at its second line may not leave a PDF
    // holding the first.
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

} // namespace
