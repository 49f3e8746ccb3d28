// tessel-cli rate, and generate with --level and --familiar, run as a person
// runs them.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/cli_run.h"

namespace {

// Rows SAG USE EKE (columns SUE ASK GEE) and rows NOD EWE TEN (columns NET OWE DEN).
const char* const kWords = "ask\neke\ngee\nkeg\nsag\nsue\nuse\nden\ndot\newe\nnet\nnod\nowe\nten\n";
// The directory macro has to be a string literal, since the two parts are joined at compile time.
const char* const kThreeLetterWords = TESSEL_TEST_DATA_DIR "/three_letter_words.txt";

// Each test gets its own folder holding kWords as words.txt. The folder is also where --familiar
// looks for Familiar.Dic, because that file is sought beside the dictionary, so a test controls
// the option by writing the file or not.
class RateCliTest : public ::testing::Test {
public:
    RateCliTest() { WriteFile(Words(), kWords); }
    std::string Words() const { return (folder.path() / "words.txt").string(); }

    TemporaryFolder folder;
};

TEST_F(RateCliTest, PrintsTheLevelAndThenEveryStep) {
    // The E in cell 5 settles the answer: SAG USE EKE has E there, while its transpose SUE ASK GEE
    // has K. Steps count rows and columns from 1. In the expected lines, R2 gives one letter for a
    // cell, R1 a whole word for a line, and R3 words ruled out, each after a minus sign.
    const CliOutput easy = RunTesselCli(
        {"rate", "--dic", Words(), "--size", "3", "--pool", "AEEGKSU", "--grid", "S....E..."});
    EXPECT_EQ(easy.status, 0) << easy.errors;
    EXPECT_EQ(easy.lines,
              (std::vector<std::string>{"easy", "R2 row 1, column 3 G", "R1 row 1 SAG",
                                        "R1 column 1 SUE", "R1 row 2 USE", "R1 row 3 EKE"}));
    // The E in cell 3 picks NOD EWE TEN, since the transpose has O there. DEN, the transpose's
    // last row, has to be ruled out before TEN can be placed in row 3.
    const CliOutput medium = RunTesselCli(
        {"rate", "--dic", Words(), "--size", "3", "--pool", "DEENNOTW", "--grid", "...E....."});
    ASSERT_GE(medium.lines.size(), 4u);
    EXPECT_EQ(medium.lines[0], "medium");
    EXPECT_EQ(medium.lines[3], "R3 row 3 -DEN");
    EXPECT_EQ(medium.lines.back(), "R1 row 3 TEN");
    // This is the easy case with the S moved from the grid to the pool. The answer is still the
    // only one, but now the very first step has to rule words out.
    const CliOutput hard = RunTesselCli(
        {"rate", "--dic", Words(), "--size", "3", "--pool", "AEEGKSSU", "--grid", ".....E..."});
    ASSERT_GE(hard.lines.size(), 2u);
    EXPECT_EQ(hard.lines[0], "hard");
    EXPECT_EQ(hard.lines[1], "R3 row 1 -EKE -GEE -SUE -USE");
    // With no cell filled in, the square and its transpose both fit the nine letters, so a verdict
    // is printed in place of a level.
    const CliOutput two =
        RunTesselCli({"rate", "--dic", Words(), "--size", "3", "--pool", "AEEEGKSSU"});
    EXPECT_EQ(two.lines.at(0), "not one answer");
}

// These are the same letters and cells as the easy case above, so the level must survive the trip
// through a code.
TEST_F(RateCliTest, RatesThePuzzleOfACode) {
    const CliOutput code =
        RunTesselCli({"code", "--size", "3", "--pool", "AEEGKSU", "--grid", "S....E..."});
    ASSERT_EQ(code.lines.size(), 1u) << code.errors;
    const CliOutput rated = RunTesselCli({"rate", "--dic", Words(), "--code", code.lines[0]});
    EXPECT_EQ(rated.status, 0) << rated.errors;
    EXPECT_EQ(rated.lines.at(0), "easy");
}

// The case of one line of generate --one-answer (the solution and its hints)
// as the options --size, --pool and --grid.
std::vector<std::string> CaseArguments(const std::string& line) {
    // Only lines of 3 by 3 puzzles fit these fixed positions. "SAGUSEEKE S....E..." gives the pool
    // AGUSEKE, the letters of the dotted cells in cell order.
    const std::string solution = line.substr(0, 9), hints = line.substr(10);
    std::string pool;
    for (std::size_t p = 0; p < solution.size(); ++p)
        if (hints[p] == '.')
            pool += solution[p];
    return {"--size", "3", "--pool", pool, "--grid", hints};
}

std::vector<std::string> RateArguments(const std::string& dic, const std::string& line) {
    std::vector<std::string> args = {"rate", "--dic", dic};
    for (const std::string& arg : CaseArguments(line))
        args.push_back(arg);
    return args;
}

TEST_F(RateCliTest, ACodeWithoutADictionaryIsRatedWithTheShippedOneItNames) {
    const std::string large = TESSEL_BUILD_DIR "/Full.Dic";
    const CliOutput made = RunTesselCli({"generate", "--dic", large, "--size", "3", "--one-answer",
                                         "--level", "medium", "--seed", "4"});
    ASSERT_EQ(made.lines.size(), 1u) << made.errors;
    // For code, --dic takes the number of a shipped dictionary and not a path; 1 is Full.Dic, the
    // one the puzzle was generated from.
    std::vector<std::string> code = {"code", "--dic", "1"};
    for (const std::string& arg : CaseArguments(made.lines[0]))
        code.push_back(arg);
    const CliOutput coded = RunTesselCli(code);
    ASSERT_EQ(coded.lines.size(), 1u) << coded.errors;
    // With no --dic, rate must find the dictionary from the number in the code. The level is
    // expected to match the one asked of generate, which was judged against the same words.
    const CliOutput rated = RunTesselCli({"rate", "--code", coded.lines[0]});
    EXPECT_EQ(rated.status, 0) << rated.errors;
    EXPECT_EQ(rated.lines.at(0), "medium");
}

TEST_F(RateCliTest, GenerateMakesPuzzlesOfTheLevelAskedFor) {
    // Every generated puzzle is rated again by a separate run with the same word list, so generate
    // and rate have to agree on what each level means.
    for (const char* level : {"easy", "medium", "hard"}) {
        const CliOutput made =
            RunTesselCli({"generate", "--dic", kThreeLetterWords, "--size", "3", "--one-answer",
                          "--level", level, "--seed", "7", "--count", "3"});
        ASSERT_EQ(made.status, 0) << made.errors;
        ASSERT_EQ(made.lines.size(), 3u);
        for (const std::string& line : made.lines)
            EXPECT_EQ(RunTesselCli(RateArguments(kThreeLetterWords, line)).lines.at(0), level)
                << line;
    }
}

TEST_F(RateCliTest, FamiliarGridsTakeTheirWordsFromFamiliarDicBesideTheDictionary) {
    // These six words are a subset of kWords and leave out those of NOD EWE TEN. If --familiar
    // were ignored, that square or its transpose could turn up and fail the check below.
    const std::vector<std::string> familiar = {"ask", "eke", "gee", "sag", "sue", "use"};
    std::string text;
    for (const std::string& word : familiar)
        text += word + "\n";
    WriteFile(folder.path() / "Familiar.Dic", text);
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{}, {"--one-answer", "--level", "easy"}}) {
        std::vector<std::string> args = {"generate", "--dic", Words(),   "--size", "3",
                                         "--seed",   "3",     "--count", "4",      "--familiar"};
        args.insert(args.end(), extra.begin(), extra.end());
        const CliOutput made = RunTesselCli(args);
        ASSERT_EQ(made.status, 0) << made.errors;
        // Only the start of a line is compared, because the --one-answer run prints hints after
        // the grid while the plain run prints the grid alone.
        for (const std::string& line : made.lines) {
            // The only grids of these words: SAG USE EKE and its transpose.
            EXPECT_TRUE(line.rfind("SAGUSEEKE", 0) == 0 || line.rfind("SUEASKGEE", 0) == 0) << line;
        }
    }
}

TEST_F(RateCliTest, BadLevelArgumentsGiveOneLineAndStatusTwo) {
    const std::vector<std::string> generate = {"generate", "--dic", Words(), "--size", "3"};
    // Each row adds options to a generate call that is otherwise complete. The last fails because
    // this test writes no Familiar.Dic into its folder, and its message starts with the tool's
    // name alone, without the command.
    const struct {
        std::vector<std::string> more;
        std::string error;
    } cases[] = {
        {{"--level", "easy"}, "tessel-cli generate: --level goes with --one-answer\n"},
        {{"--one-answer", "--level", "tricky"},
         "tessel-cli generate: --level must be easy, medium or hard, not \"tricky\"\n"},
        {{"--familiar"},
         "tessel-cli: Dictionary file " + (folder.path() / "Familiar.Dic").string() +
             " not found\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = generate;
        args.insert(args.end(), c.more.begin(), c.more.end());
        const CliOutput run = RunTesselCli(args);
        EXPECT_EQ(run.status, 2) << c.error;
        EXPECT_TRUE(run.lines.empty());
        EXPECT_EQ(run.errors, c.error);
    }
}

} // namespace
