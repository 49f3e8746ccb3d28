// tessel-cli generate, solve and code, run as a person runs them.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <sys/wait.h>

#include "dictionary/dic_test_files.h"
#include "library/puzzle_code.h"
#include "library/puzzle_file.h"
#include "puzzle/case.h"
#include "support/plain_engines.h"

namespace {

// Runs the built tessel-cli through the shell and checks what a user would see: exit status,
// standard output split into lines, and standard error. The fixture writes a seven-word list into
// a temporary folder, and its Cli method turns a list of arguments into one run and one Output.
// Expected results come from literal lists, from the library's own functions, or from a second
// command fed with the first one's output, such as generate into solve, or code into solve. The
// small list yields just three full squares, PATOREDEN, its transpose PODARETEN, and BATARETEN,
// which reads the same both ways, and many tests rest on that.
struct Output {
    int status;
    std::vector<std::string> lines; // standard output
    std::string errors;
};

class PuzzleCliTest : public ::testing::Test {
public:
    // The list is written in lower case, yet pools, grids and printed solutions are in upper case.
    // Adding a word here can create new squares and change the solution lists, counts and hint
    // numbers expected below.
    PuzzleCliTest() { WriteBytes(folder.File("words.txt"), "pat\nore\nden\npod\nare\nten\nbat\n"); }

    // Each argument is wrapped in single quotes, so empty values and spaces reach the tool
    // unchanged; an argument must not itself hold a single quote. Both output files are
    // overwritten by the next run, but their contents are copied into the returned Output, so
    // earlier results stay valid for comparison.
    Output Cli(std::vector<std::string> args) {
        std::string command = "'" TESSEL_CLI_PATH "'";
        for (const std::string& arg : args)
            command += " '" + arg + "'";
        command += " >'" + folder.File("out") + "' 2>'" + folder.File("err") + "'";
        // std::system returns a wait status, not the exit code: on Linux an exit code of 2 arrives
        // as 512. WEXITSTATUS may be read only when WIFEXITED holds; otherwise the status becomes
        // -1, which matches none of the codes expected here.
        const int raw = std::system(command.c_str());
        Output output{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {}, ReadBytes(folder.File("err"))};
        // getline drops the line ends, so "A\n" gives one entry and an empty file gives none.
        // Tests can therefore read an empty vector as nothing printed.
        std::istringstream out(ReadBytes(folder.File("out")));
        for (std::string line; std::getline(out, line);)
            output.lines.push_back(line);
        return output;
    }
    std::string Words() const { return folder.File("words.txt"); }

    // Members are built before the constructor body runs, so the folder exists when the word list
    // is written. gtest makes a new fixture for each test.
    TempFolder folder;
};

TEST_F(PuzzleCliTest, SolvePrintsEverySolutionInSearchOrder) {
    // The pool holds all nine letters and no grid is given, so each cell starts empty. PAT down
    // column 0 fills cells 0, 3 and 6 and leads to PODARETEN; POD there leads to PATOREDEN.
    Output all = Cli({"solve", "--dic", Words(), "--size", "3", "--pool", "PATOREDEN"});
    EXPECT_EQ(all.status, 0) << all.errors;
    // A word list is held in alphabetical order, so column 0 tries PAT before POD.
    EXPECT_EQ(all.lines, (std::vector<std::string>{"PODARETEN", "PATOREDEN"}));
    EXPECT_EQ(all.errors, "");

    // With --first the output must be the head of the full list above, not just some solution, so
    // this also depends on the search order.
    Output first =
        Cli({"solve", "--dic", Words(), "--size", "3", "--pool", "PATOREDEN", "--first"});
    EXPECT_EQ(first.lines, std::vector<std::string>{"PODARETEN"});
}

TEST_F(PuzzleCliTest, SolveStartsFromTheGridAndTakesDuplicatesOnlyWhenAsked) {
    // With R in the centre and the other letters of BAT/ARE/TEN in the pool,
    // the only grid is that square, whose rows are its columns.
    const std::vector<std::string> args = {"solve",  "--dic",    Words(),  "--size",   "3",
                                           "--pool", "AABEENTT", "--grid", "....R...."};
    // BAT would stand in both row 0 and column 0, and without --dups a word may not be used twice,
    // so nothing is printed.
    EXPECT_TRUE(Cli(args).lines.empty());
    std::vector<std::string> withDuplicates = args;
    withDuplicates.push_back("--dups");
    withDuplicates.push_back("--stats");
    Output run = Cli(withDuplicates);
    EXPECT_EQ(run.lines, std::vector<std::string>{"BATARETEN"});
    // The statistics go to standard error, which keeps standard output down to the solutions. The
    // text looked for also fixes the singular form for a count of one.
    EXPECT_NE(run.errors.find("1 solution, "), std::string::npos) << run.errors;
}

// The memo's lines with the trace on, from the yardstick, for a case of the
// fixture's words.
std::vector<std::string> PlainTracedLines(const std::string& pool, const std::string& grid,
                                          bool duplicates) {
    // These are the fixture's words in upper case and in alphabetical order. They must stay in
    // step with words.txt, because the order of the words decides the order of the traced steps.
    const WordList words = {"ARE", "BAT", "DEN", "ORE", "PAT", "POD", "TEN"};
    std::string cells = grid;
    // The search takes a space for an empty cell, while the command line and the case record use a
    // dot: "....R...." becomes R with four spaces on each side.
    std::replace(cells.begin(), cells.end(), '.', ' ');
    TCaserec c;
    c.FillLetters = pool;
    c.GridLetters = grid;
    // The duplicates choice is given to the traced walk and not to the preparation, so both
    // settings start from the same prepared search.
    return PlainTracedMemo(PrepareSearch(3, LetterPool(c), cells, words), duplicates);
}

TEST_F(PuzzleCliTest, SolveTracePrintsTheLiteralWalkLineByLine) {
    struct Case {
        const char* pool;
        const char* grid;
        bool duplicates;
    };
    // The cases cover an empty grid, a letter in the centre and a letter in the corner. The first
    // two grids run with duplicates off and on, since that choice can change which steps the walk
    // takes and not just which solutions it reports.
    for (const Case& c :
         {Case{"PATOREDEN", ".........", false}, Case{"PATOREDEN", ".........", true},
          Case{"AABEENTT", "....R....", false}, Case{"AABEENTT", "....R....", true},
          Case{"ATOREDEN", "P........", true}}) {
        // The grid is passed even when it is all dots, so the empty-grid cases also show that
        // "........." is accepted as a grid with nothing filled in.
        std::vector<std::string> args = {"solve",  "--dic", Words(),  "--size", "3",
                                         "--pool", c.pool,  "--grid", c.grid,   "--trace"};
        if (c.duplicates)
            args.push_back("--dups");
        Output run = Cli(args);
        EXPECT_EQ(run.status, 0) << run.errors;
        const std::vector<std::string> expected = PlainTracedLines(c.pool, c.grid, c.duplicates);
        // Two traces that both stopped early would compare as equal. This makes sure the yardstick
        // itself gets far enough for the comparison below to mean something.
        EXPECT_GT(expected.size(), 7u) << c.pool << " " << c.grid; // steps past the slot lines
        EXPECT_EQ(run.lines, expected) << c.pool << " " << c.grid << " " << c.duplicates;
    }
}

TEST_F(PuzzleCliTest, GenerateRepeatsItsGridsForTheSameSeed) {
    std::set<std::string> words = {"PAT", "ORE", "DEN", "POD", "ARE", "TEN", "BAT"};
    Output once =
        Cli({"generate", "--dic", Words(), "--size", "3", "--seed", "11", "--count", "4"});
    EXPECT_EQ(once.status, 0) << once.errors;
    ASSERT_EQ(once.lines.size(), 4u);
    // Row i is the three letters from 3 * i, and column i is cells i, 3 + i and 6 + i. For
    // PATOREDEN and i = 1 that gives ORE and ARE. The size is asserted first because the indexing
    // relies on nine letters.
    for (const std::string& grid : once.lines) {
        ASSERT_EQ(grid.size(), 9u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(words.count(grid.substr(3 * i, 3))) << grid;
            EXPECT_TRUE(words.count(std::string{grid[i], grid[3 + i], grid[6 + i]})) << grid;
        }
    }
    // This is a separate process with the same arguments, so the grids can agree only if the draws
    // follow from the seed and not from the time or other state of the run.
    Output again =
        Cli({"generate", "--dic", Words(), "--size", "3", "--seed", "11", "--count", "4"});
    EXPECT_EQ(again.lines, once.lines);
}

// The grids of the shipped medium dictionary for one seed, as generate has
// always printed them; --distinct passes over those that repeat a word and
// goes on with the same draws.
TEST_F(PuzzleCliTest, GenerateKeepsItsGridsAndDistinctGivesOnlyDifferentWords) {
    const std::string dic = std::string(TESSEL_SOURCE_DIR) + "/data/General.Dic";
    const std::vector<std::string> args = {"generate", "--dic", dic,       "--size", "5",
                                           "--seed",   "7",     "--count", "12"};
    // The order counts as well as the grids, so a change to the random draws, to the search order
    // or to the dictionary shows up here. Some of them repeat words: the second has BUTTS as both
    // its first row and its first column.
    const std::vector<std::string> always = {
        "FROTHRADIOODDERTIERSHORSE", "BUTTSUMIAKTIARATAROTSKATE", "PRANKAURAETRIKEEASELSLEDS",
        "LIGHTIDLERGLADEHEDGETREED", "ABLERURINEGIVENEDEMARENAL", "JEWELAMIGOMANGOBICEPSLEDS",
        "BALLSABEAMLEMMADAMESSMASH", "TRAMSRENALUNITEEASEDSLEDS", "STARTTAMEROBESEROBESMOATS",
        "SEATSHABITATONEMERGEENTER", "FLUFFOLDIELADLEKNEEDSORTS", "ABORTTAPEROBESEMERESSLATS"};
    Output plain = Cli(args);
    EXPECT_EQ(plain.status, 0) << plain.errors;
    EXPECT_EQ(plain.lines, always);

    std::vector<std::string> distinctArgs = args;
    distinctArgs.push_back("--distinct");
    Output distinct = Cli(distinctArgs);
    EXPECT_EQ(distinct.status, 0) << distinct.errors;
    // Grids that are passed over do not use up the count: twelve are asked for and twelve must
    // still come out.
    ASSERT_EQ(distinct.lines.size(), 12u);
    for (const std::string& grid : distinct.lines)
        EXPECT_TRUE(GridWordsDiffer(grid, 5)) << grid;
    // The plain list holds grids with repeated words, such as the one starting with BUTTS, so a
    // --distinct that had no effect would give the same list and fail here.
    EXPECT_NE(distinct.lines, always);
    EXPECT_EQ(Cli(distinctArgs).lines, distinct.lines);

    // Every grid is made of dictionary words: with one cell taken out, the search
    // puts it back.
    for (const std::string& grid : distinct.lines) {
        // The first letter becomes the pool and a dot takes its place: a grid starting FROTH is
        // solved with the pool F and a grid starting ".ROTH". One letter for one empty cell leaves
        // at most one solution. No --dups is needed, because these grids have just been checked to
        // repeat no word.
        const Output solved = Cli({"solve", "--dic", dic, "--size", "5", "--pool",
                                   grid.substr(0, 1), "--grid", "." + grid.substr(1)});
        EXPECT_EQ(solved.lines, std::vector<std::string>{grid});
    }
}

TEST_F(PuzzleCliTest, CountOnlyPrintsTheNumberOfSolutions) {
    // These are the nine letters of BATARETEN with no cell filled in. The square repeats its
    // words, so the count is 0 without --dups and 1 with it.
    const std::vector<std::string> square = {"solve", "--dic",  Words(),     "--size",
                                             "3",     "--pool", "AABEENRTT", "--count-only"};
    EXPECT_EQ(Cli({"solve", "--dic", Words(), "--size", "3", "--pool", "PATOREDEN", "--count-only"})
                  .lines,
              std::vector<std::string>{"2"});
    // No solutions must still print a line holding 0, unlike a plain solve, which prints nothing
    // at all.
    EXPECT_EQ(Cli(square).lines, std::vector<std::string>{"0"});
    std::vector<std::string> withDuplicates = square;
    withDuplicates.push_back("--dups");
    EXPECT_EQ(Cli(withDuplicates).lines, std::vector<std::string>{"1"});
}

// Each line of generate --one-answer: the grid, a space, its hints; and the
// hints leave the grid the only solution of its letters.
void ExpectOneAnswerPuzzles(PuzzleCliTest& test, const Output& run, bool duplicates) {
    EXPECT_EQ(run.status, 0) << run.errors;
    for (const std::string& line : run.lines) {
        // Nine grid letters, one space and nine hint cells make 19 characters. The substr calls
        // and the indexes below depend on this, and a failed ASSERT leaves this helper but not the
        // test that called it.
        ASSERT_EQ(line.size(), 19u) << line;
        const std::string grid = line.substr(0, 9);
        const std::string hints = line.substr(10);
        EXPECT_EQ(line[9], ' ');
        std::string pool;
        // This rebuilds the puzzle as a player gets it: a dotted cell gives its letter to the
        // pool, and any other cell must show the grid's own letter. "PATOREDEN .A......." gives
        // the pool PTOREDEN.
        for (int p = 0; p < 9; ++p) {
            if (hints[p] == '.') {
                pool += grid[p];
            } else {
                EXPECT_EQ(hints[p], grid[p]) << line;
            }
        }
        // BATARETEN uses each of its words twice, so it may turn up only when duplicates are
        // allowed.
        EXPECT_TRUE(duplicates || grid != "BATARETEN");
        std::vector<std::string> solve = {"solve", "--dic",       test.Words(), "--size",
                                          "3",     "--pool",      pool,         "--grid",
                                          hints,   "--count-only"};
        // The solver must follow the same rule as the generator. Without --dups it would count 0
        // for BATARETEN, and for other grids it could miss a second answer that repeats a word.
        if (duplicates)
            solve.push_back("--dups");
        EXPECT_EQ(test.Cli(solve).lines, std::vector<std::string>{"1"}) << line;
    }
}

TEST_F(PuzzleCliTest, GenerateOneAnswerPrintsGridsWithTheirFewestHints) {
    const std::vector<std::string> args = {
        "generate", "--dic", Words(), "--size", "3", "--seed", "5", "--count", "6", "--one-answer"};
    Output run = Cli(args);
    // The helper loops over whatever lines it is given, so the number of lines has to be checked
    // here; with no lines at all it would pass.
    ASSERT_EQ(run.lines.size(), 6u);
    ExpectOneAnswerPuzzles(*this, run, false);
    // PATOREDEN and PODARETEN are told apart by one cell.
    for (const std::string& line : run.lines)
        EXPECT_EQ(std::count(line.begin() + 10, line.end(), '.'), 8) << line;
    EXPECT_EQ(Cli(args).lines, run.lines);

    std::vector<std::string> withDuplicates = args;
    // Element 6 is the value after --seed, so an argument added before it in the list above would
    // shift it. The seed matters: the search below needs BATARETEN to be among the six grids
    // drawn.
    withDuplicates[6] = "7";
    withDuplicates.push_back("--dups");
    Output allowed = Cli(withDuplicates);
    ASSERT_EQ(allowed.lines.size(), 6u);
    ExpectOneAnswerPuzzles(*this, allowed, true);
    // A square whose rows are its columns is its letters' only grid.
    EXPECT_NE(std::find(allowed.lines.begin(), allowed.lines.end(), "BATARETEN ........."),
              allowed.lines.end());
}

TEST_F(PuzzleCliTest, BadArgumentsGiveOneLineAndStatusTwo) {
    // Most rows differ from a good call in one respect. "PATOREDE" with "P......." has the right
    // nine letters but only eight cells, and "P-......." has nine cells with a mark that is
    // neither a letter nor a dot. The last rows pair options that are refused together, though
    // each is accepted in other tests.
    const std::vector<std::vector<std::string>> cases = {
        {"solve", "--dic", Words(), "--size", "3", "--pool", "PATORE"},
        {"solve", "--dic", Words(), "--size", "3", "--pool", "patoreden"},
        {"solve", "--dic", Words(), "--size", "3", "--pool", "PATORE1EN"},
        {"solve", "--dic", Words(), "--size", "3", "--pool", "PATOREDE", "--grid", "P......."},
        {"solve", "--dic", Words(), "--size", "3", "--pool", "PATOREDE", "--grid", "P-......."},
        {"solve", "--dic", Words(), "--size", "6", "--pool", "PATOREDEN"},
        {"solve", "--dic", folder.File("missing.dic"), "--size", "3", "--pool", "PATOREDEN"},
        {"solve", "--dic", Words(), "--pool", "PATOREDEN"},
        {"generate", "--dic", folder.File("missing.dic"), "--size", "3"},
        {"generate", "--dic", Words(), "--size", "2"},
        {"generate", "--dic", Words(), "--size", "3", "--seed", "x"},
        {"generate", "--dic", Words(), "--size", "3", "--dups"},
        {"generate", "--dic", Words(), "--size", "3", "--one-answer", "--dups", "--distinct"},
        {"solve", "--dic", Words(), "--size", "3", "--pool", "PATOREDEN", "--first",
         "--count-only"},
        {"solve", "--dic", Words(), "--size", "3", "--pool", "PATOREDEN", "--trace",
         "--count-only"},
    };
    for (const std::vector<std::string>& args : cases) {
        Output run = Cli(args);
        EXPECT_EQ(run.status, 2) << args[5];
        EXPECT_TRUE(run.lines.empty()) << args[5];
        // Counting line ends shows that the error is a single finished line, with no usage text
        // after it.
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}

// The arguments of tessel-cli code for a case of the library.
std::vector<std::string> CodeArguments(const StoredPuzzle& stored) {
    const TCaserec& c = stored.Case;
    // The dictionary goes in as its number, not as a path, because a puzzle code stores which
    // shipped dictionary it belongs to. The grid is passed for every case, even one without
    // pre-filled cells.
    std::vector<std::string> args = {"code",        "--size",      std::to_string(c.Size),
                                     "--pool",      c.FillLetters, "--grid",
                                     c.GridLetters, "--dic",       std::to_string(c.Dictionary)};
    // A case without a solution leaves the option out, so its code is made without one and the
    // caller then checks it in another way.
    if (!c.Solution.empty())
        args.insert(args.end(), {"--solution", c.Solution});
    if (stored.Duplicates)
        args.push_back("--dups");
    return args;
}

TEST_F(PuzzleCliTest, EverySampleCaseSolvesFromItsCode) {
    const std::string data = std::string(TESSEL_SOURCE_DIR) + "/data/";
    const TPuzzleFile library = TPuzzleFile::Open(data + "PuzzleFile.ini");
    // With no names the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(library.Names().empty());
    for (const std::string& name : library.Names()) {
        SCOPED_TRACE(name);
        const StoredPuzzle stored = library.Read(name);
        const TCaserec& c = stored.Case;
        Output code = Cli(CodeArguments(stored));
        ASSERT_EQ(code.status, 0) << code.errors;
        ASSERT_EQ(code.lines.size(), 1u);
        // rfind with position 0 can match only at the start, so this tests the prefix. New codes
        // carry tessel2-, while the older tessel1- form appears further down only as input.
        EXPECT_EQ(code.lines[0].rfind("tessel2-", 0), 0u) << code.lines[0];

        // Number 1 stands for Full.Dic and any other for General.Dic. The path is given outright,
        // so this test does not depend on solve finding the dictionary from the code.
        const std::string dic = data + (c.Dictionary == 1 ? "Full.Dic" : "General.Dic");
        Output solved = Cli({"solve", "--dic", dic, "--code", code.lines[0]});
        EXPECT_EQ(solved.status, 0) << solved.errors;
        // A stored solution need only be among the grids found, because the case may have several.
        // The comparison with a direct solve is then skipped.
        if (!c.Solution.empty()) {
            EXPECT_NE(std::find(solved.lines.begin(), solved.lines.end(), c.Solution),
                      solved.lines.end());
            continue;
        }
        // Without a stored solution the code's case is the one its fields give.
        std::vector<std::string> direct = {
            "solve",  "--dic",       dic,      "--size",     std::to_string(c.Size),
            "--pool", c.FillLetters, "--grid", c.GridLetters};
        if (stored.Duplicates)
            direct.push_back("--dups");
        // Two empty lists would be equal, so a case that solves to nothing has to be ruled out
        // before the comparison.
        EXPECT_FALSE(solved.lines.empty());
        EXPECT_EQ(solved.lines, Cli(direct).lines);
    }
}

TEST_F(PuzzleCliTest, TheCodesDuplicatesChoiceApplies) {
    // Only BAT/ARE/TEN both ways fits: a word in two lines.
    const std::vector<std::string> code = {"code",     "--size", "3",        "--pool",
                                           "AABEENTT", "--grid", "....R...."};
    std::vector<std::string> withDuplicates = code;
    withDuplicates.push_back("--dups");
    const std::vector<std::string> solve = {"solve", "--dic", Words(), "--code"};
    // Three ways to reach the duplicates rule: a code made without it, a code made with it, and
    // the first code with --dups added on the command line. The last two both give the square, so
    // either the code or the option is enough to allow repeats.
    std::vector<std::string> plain = solve, allowed = solve, asked = solve;
    plain.push_back(Cli(code).lines.at(0));
    allowed.push_back(Cli(withDuplicates).lines.at(0));
    // plain.back() is the code added two lines above, so this has to come after that push_back.
    asked.insert(asked.end(), {plain.back(), "--dups"});
    EXPECT_TRUE(Cli(plain).lines.empty());
    EXPECT_EQ(Cli(allowed).lines, std::vector<std::string>{"BATARETEN"});
    EXPECT_EQ(Cli(asked).lines, std::vector<std::string>{"BATARETEN"});
}

TEST_F(PuzzleCliTest, BadCodesAndCaseArgumentsGiveOneLineAndStatusTwo) {
    // A code of the version before, which is still read.
    const std::string code = "tessel1-302-2B6-AAENRTUY-GOCMGWDXP-D";
    // The error is the whole of standard error with its line end, so a row also fails if anything
    // else is written there.
    struct Row {
        std::vector<std::string> args;
        std::string error;
    };
    // The solution rows break one rule each for the letters AAENRTUY plus a B in cell 2. TUBERAANZ
    // has its B in place but holds a Z where the pool has a Y. BUTERAANY has the right letters,
    // but its B is in cell 0. The damaged code differs from the good one in its last character
    // alone.
    const std::vector<Row> rows = {
        {{"code", "--size", "3", "--pool", "AAENRTUY", "--grid", "..B......", "--solution",
          "TUBERAAN"},
         "tessel-cli code: --solution must hold 9 letters, not 8\n"},
        {{"code", "--size", "3", "--pool", "AAENRTUY", "--grid", "..B......", "--solution",
          "TUBERAAN1"},
         "tessel-cli code: --solution may hold only the letters A to Z, not \"TUBERAAN1\"\n"},
        // A solution must be one of the case's grids: its letters, its pre-filled cells.
        {{"code", "--size", "3", "--pool", "AAENRTUY", "--grid", "..B......", "--solution",
          "TUBERAANZ"},
         "tessel-cli code: --solution must be the letters of --pool and --grid, each letter of "
         "--grid in its cell, not \"TUBERAANZ\"\n"},
        {{"code", "--size", "3", "--pool", "AAENRTUY", "--grid", "..B......", "--solution",
          "BUTERAANY"},
         "tessel-cli code: --solution must be the letters of --pool and --grid, each letter of "
         "--grid in its cell, not \"BUTERAANY\"\n"},
        {{"code", "--size", "3", "--pool", "AAENRTUY", "--grid", "..B......", "--dic", "2"},
         "tessel-cli code: --dic must be a whole number from 0 to 1, not \"2\"\n"},
        {{"code", "--size", "3", "--pool", "AAENRTU", "--grid", "..B......"},
         "tessel-cli code: --pool and the letters of --grid must make 9 letters, not 8\n"},
        {{"solve", "--dic", Words(), "--code", code.substr(0, code.size() - 1) + "E"},
         "tessel-cli solve: --code: This puzzle code is damaged: its check characters do not "
         "match (a character was changed, mistyped or swapped)\n"},
        {{"solve", "--dic", Words(), "--code", code, "--pool", "AAENRTUY"},
         "tessel-cli solve: --code takes the place of --pool\n"},
        // An empty value is given all the same: no code, or an option the code replaces.
        {{"solve", "--dic", Words(), "--code", ""}, "tessel-cli solve: --code must not be empty\n"},
        {{"rate", "--dic", Words(), "--code", ""}, "tessel-cli rate: --code must not be empty\n"},
        {{"solve", "--dic", Words(), "--code", code, "--size", ""},
         "tessel-cli solve: --code takes the place of --size\n"},
        // An empty dictionary name is refused, not taken as the shipped one the code names.
        {{"rate", "--dic", "", "--code", code}, "tessel-cli rate: --dic must not be empty\n"},
        {{"solve", "--dic", Words(), "--code", "tessel1-300-2B6-AAENRTU-Y"},
         "tessel-cli solve: --code holds a case that cannot be loaded: Must be 9 Fill letters "
         "(AAENRTU)+grid letters (..B......)\n"},
    };
    for (const Row& row : rows) {
        Output run = Cli(row.args);
        EXPECT_EQ(run.status, 2) << row.error;
        EXPECT_TRUE(run.lines.empty()) << row.error;
        EXPECT_EQ(run.errors, row.error);
    }
}

} // namespace

namespace {

// Splits at white space, with a run of spaces counting as one separator, so an empty line gives no
// fields.
std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;)
        fields.push_back(field);
    return fields;
}

// The shipped dictionaries, named in full and by their bare name, which the
// tool finds beside itself.
TEST_F(PuzzleCliTest, DailyPrintsThePuzzleOfADateWithItsCode) {
    const Output first =
        Cli({"daily", "--dic", TESSEL_BUILD_DIR "/General.Dic", "--date", "2026-12-31"});
    ASSERT_EQ(first.status, 0) << first.errors;
    ASSERT_EQ(first.lines.size(), 1u);
    // The same date must give the same puzzle whichever way the dictionary is named, so the
    // spelling of the path has no part in choosing it.
    const Output byName = Cli({"daily", "--dic", "General.Dic", "--date", "2026-12-31"});
    EXPECT_EQ(byName.lines, first.lines) << byName.errors;
    const std::vector<std::string> fields = Fields(first.lines[0]);
    ASSERT_EQ(fields.size(), 3u);
    // The third field is decoded with the library and compared with the first two, so the printed
    // solution and hints must be the ones the code carries. The ASSERT on Puzzle guards the
    // dereferences that follow it.
    const DecodedPuzzleCode decoded = DecodePuzzleCode(fields[2]);
    ASSERT_TRUE(decoded.Puzzle) << decoded.Error;
    EXPECT_EQ(decoded.Puzzle->Case.Size, 5);
    EXPECT_EQ(decoded.Puzzle->Case.Solution, fields[0]);
    EXPECT_EQ(decoded.Puzzle->Case.GridLetters, fields[1]);
    EXPECT_FALSE(decoded.Puzzle->Duplicates);

    const Output nextDay = Cli({"daily", "--dic", "General.Dic", "--date", "2027-01-01"});
    EXPECT_NE(nextDay.lines, first.lines);
    // Without --date the expected puzzle is not known in advance, so only the status and the
    // single line can be checked.
    const Output today = Cli({"daily", "--dic", "General.Dic"});
    EXPECT_EQ(today.status, 0) << today.errors;
    EXPECT_EQ(today.lines.size(), 1u);
}

TEST_F(PuzzleCliTest, DailyRefusesADateThatIsNone) {
    // The first has the right form but names no day of the calendar, the second names a real day
    // in another form, and the empty one must be refused instead of being treated as if --date had
    // been left out.
    for (const char* date : {"2026-02-30", "31.12.2026", ""}) {
        const Output run = Cli({"daily", "--dic", "General.Dic", "--date", date});
        EXPECT_EQ(run.status, 2) << date;
        EXPECT_TRUE(run.lines.empty());
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}

} // namespace
