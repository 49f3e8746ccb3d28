// tessel-cli convert and words, run as the user runs them.

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

#include "dictionary/dic_test_files.h"

namespace {

// One finished run of the tool, held as plain values so a test can compare two runs. An empty out
// or err means either that nothing was printed or that RunCli was told to send that stream
// elsewhere.
struct CliRun {
    // The exit code, or -1 when the shell started by std::system did not end by a normal exit.
    int status;
    std::string out, err;
};

// Runs tessel-cli with the arguments (each quoted for the shell), its standard
// output going to output and its standard error to errors when given (then
// out or err stays empty).
CliRun RunCli(const std::vector<std::string>& args, const std::string& output = "",
              const std::string& errors = "") {
    // Lives until RunCli returns, and the return value is built before locals are destroyed, so
    // the captured files can still be read there.
    TempFolder scratch;
    // The path macro is joined to the quotes at compile time, so it has to expand to a string
    // literal.
    std::string command = "'" TESSEL_CLI_PATH "'";
    // Single quotes keep spaces, semicolons and even an empty argument as one word, which the
    // cases passing "" rely on. An argument must not itself hold a single quote, since that would
    // end the quoting early.
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    const std::string out = output.empty() ? scratch.File("out") : output;
    const std::string err = errors.empty() ? scratch.File("err") : errors;
    command += " > '" + out + "' 2> '" + err + "'";
    // std::system gives a wait status, not the exit code: on Linux, exit code 2 arrives as 512.
    // The macros below take it apart.
    const int raw = std::system(command.c_str());
    // A stream the caller redirected is not read back. Reading matters for /dev/full, which yields
    // zero bytes without end.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output.empty() ? ReadBytes(out) : "",
            errors.empty() ? ReadBytes(err) : ""};
}

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1.
int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// GoogleTest builds a new fixture object for each test, so files written by one test are not seen
// through another test's folder member.
class CliTest : public ::testing::Test {
protected:
    // Writes the text as it stands and returns the path, so a call can sit right inside an
    // argument list. It serves plain word lists as well as coded dictionaries.
    std::string Dic(const std::string& name, const std::string& text) {
        WriteBytes(folder.File(name), text);
        return folder.File(name);
    }
    TempFolder folder;
};

// UsageBody looks for this line byte for byte, so a change to its spacing or wording in the tool
// has to be made here too.
const char* const kHelpLine = "  --help                  this text\n";
// The order counts: the general help must list the commands' forms in this same sequence, because
// the help test joins them in this order and compares the whole.
const std::vector<std::string> kCommands = {"convert", "words", "generate", "solve",
                                            "code",    "rate",  "book",     "daily"};

// The text between a usage's header (up to its blank line) and its --help line.
std::string UsageBody(const std::string& usage) {
    const std::string::size_type start = usage.find("\n\n");
    // The search runs from the end, so the body reaches up to the last --help line.
    const std::string::size_type end = usage.rfind(kHelpLine);
    // Without this check the unsigned length below could wrap round to a huge value. The empty
    // result stands for a malformed usage, which ACommandsHelpPrintsItsOwnUsage rejects for each
    // command.
    if (start == std::string::npos || end == std::string::npos || end < start + 2)
        return "";
    // For "usage: x\n\n  a\n" followed by the help line, start is 8 and end is 14, so the 4
    // characters from position 10 are returned: "  a\n".
    return usage.substr(start + 2, end - start - 2);
}

TEST_F(CliTest, HelpPrintsTheUsageOfEveryCommand) {
    // The commands' own usages, one after the other, make the whole text.
    std::string bodies;
    for (const std::string& command : kCommands)
        bodies += UsageBody(RunCli({command, "--help"}).out);
    // The first element spells out its type so that the list's element type can be deduced; the
    // bare braces after it then convert to the same type. The last form shows that a leading
    // --help wins over a command named after it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--help", "words"}}) {
        const std::string shown = ::testing::PrintToString(args);
        const CliRun run = RunCli(args);
        EXPECT_EQ(0, run.status) << shown;
        EXPECT_EQ("", run.err) << shown;
        // rfind with position 0 can only match at the very start, so a result of 0 means "begins
        // with".
        EXPECT_EQ(0u, run.out.rfind("usage: tessel-cli COMMAND [options]\n\n", 0)) << run.out;
        EXPECT_EQ(bodies, UsageBody(run.out)) << shown;
    }
}

TEST_F(CliTest, ALineWithoutACommandGetsTheUsageOnStandardErrorAndStatusTwo) {
    const CliRun run = RunCli({});
    EXPECT_EQ(2, run.status);
    EXPECT_EQ("", run.out);
    // The text is the same as for --help; only the stream and the status differ.
    EXPECT_EQ(RunCli({"--help"}).out, run.err);
}

TEST_F(CliTest, ACommandsHelpPrintsItsOwnUsage) {
    const std::string dic = Dic("good.dic", "cat\n");
    // Each command is tried with help alone, after another option and after a stray word "x". Help
    // has to win in all of these, with status 0 and no complaint about the rest of the line.
    for (const std::string& command : kCommands)
        for (const std::vector<std::string>& more :
             {std::vector<std::string>{"--help"}, {"-h"}, {"--dic", dic, "--help"}, {"x", "-h"}}) {
            std::vector<std::string> args = {command};
            args.insert(args.end(), more.begin(), more.end());
            const std::string shown = ::testing::PrintToString(args);
            const CliRun run = RunCli(args);
            EXPECT_EQ(0, run.status) << shown;
            EXPECT_EQ("", run.err) << shown;
            EXPECT_EQ(0u, run.out.rfind("usage: tessel-cli " + command + " [options]\n\n", 0))
                << shown << ": " << run.out;
            // Every line is one of the command's forms or goes on from the line above.
            const std::string body = UsageBody(run.out);
            // An empty body would give the loop below no lines to check and let it pass without
            // testing anything.
            ASSERT_FALSE(body.empty()) << shown;
            std::istringstream lines(body);
            // For words, a line starting "  words " is a form and one starting with three spaces
            // continues it. A line starting "  solve " fails, as its third character is not a
            // space.
            for (std::string line; std::getline(lines, line);)
                EXPECT_TRUE(line.rfind("  " + command + " ", 0) == 0 || line.rfind("   ", 0) == 0)
                    << shown << ": " << line;
        }
}

// A command line and the exact message it must give.
struct BadLine {
    std::vector<std::string> args;
    std::string error; // the whole of standard error
};

// Every mistake in a command line is told in one line in the tool's words,
// with status 2 and nothing on standard output.
TEST_F(CliTest, AMistakeInTheCommandLineIsOneLineInTheToolsWords) {
    // A readable dictionary, so the cases that name it fail over their arguments and not over the
    // file.
    const std::string dic = Dic("good.dic", "cat\n");
    // Several rows hold two mistakes and so fix which one is reported: an unknown command comes
    // before --help, and an unknown option before a missing one. In "--max -1" the -1 is taken as
    // the option's value, not as an option. The numbers 6 and 10001 lie just above their ranges.
    const std::vector<BadLine> cases = {
        {{"frobnicate", "--help"}, "tessel-cli: unknown command \"frobnicate\" (try --help)\n"},
        {{"--dic", dic, "words"}, "tessel-cli: unknown command \"--dic\" (try --help)\n"},
        {{"words"}, "tessel-cli words: missing option --dic\n"},
        {{"code", "--size", "3"}, "tessel-cli code: missing option --pool\n"},
        {{"book", "--dic", dic, "--size", "3", "--out", "book.txt"},
         "tessel-cli book: missing option --count\n"},
        {{"solve", "--dic", dic, "--size", "3"}, "tessel-cli solve: missing option --pool\n"},
        {{"words", "--dic"}, "tessel-cli words: option --dic needs a value\n"},
        {{"rate", "--dic", dic, "--code"}, "tessel-cli rate: option --code needs a value\n"},
        {{"words", "--dic", dic, "--all=yes"}, "tessel-cli words: option --all takes no value\n"},
        {{"words", "--dic", dic, "--size", "5"}, "tessel-cli words: unknown option --size\n"},
        {{"words", "--dic", dic, "-q"}, "tessel-cli words: unknown option -q\n"},
        // A mistyped required option is named, not the option it misses.
        {{"generate", "--dic", dic, "--siz", "3"}, "tessel-cli generate: unknown option --siz\n"},
        {{"words", "--Dic", dic}, "tessel-cli words: unknown option --Dic\n"},
        {{"code", "--size", "3", "-pool", "ABC"}, "tessel-cli code: unknown option -pool\n"},
        {{"daily", "--dic", dic, "--dic=x", "--day", "1"},
         "tessel-cli daily: unknown option --day\n"},
        {{"words", "--dic", dic, "extra"}, "tessel-cli words: unexpected argument \"extra\"\n"},
        {{"words", "--dic", dic, "--", "extra"},
         "tessel-cli words: unexpected argument \"extra\"\n"},
        // A word that names a command is a word of the command before it.
        {{"generate", "--dic", dic, "--size", "3", "solve"},
         "tessel-cli generate: unexpected argument \"solve\"\n"},
        {{"daily", "--dic", dic, "daily"}, "tessel-cli daily: unexpected argument \"daily\"\n"},
        {{"convert", "solve"}, "tessel-cli convert: needs exactly two file names, IN and OUT\n"},
        {{"words", "--dic", dic, "--min", "x"},
         "tessel-cli words: --min must be a whole number from 0 to 255, not \"x\"\n"},
        {{"words", "--dic", dic, "--max", "-1"},
         "tessel-cli words: --max must be a whole number from 0 to 255, not \"-1\"\n"},
        {{"generate", "--dic", dic, "--size", "6"},
         "tessel-cli generate: --size must be a whole number from 3 to 5, not \"6\"\n"},
        {{"book", "--dic", dic, "--size", "3", "--count", "10001", "--out", "book.txt"},
         "tessel-cli book: --count must be a whole number from 1 to 10000, not \"10001\"\n"},
    };
    for (const BadLine& c : cases) {
        const CliRun run = RunCli(c.args);
        const std::string shown = ::testing::PrintToString(c.args);
        EXPECT_EQ(2, run.status) << shown;
        // Comparing the whole text also enforces the single line: a usage or second message after
        // it would fail.
        EXPECT_EQ(c.error, run.err) << shown;
        EXPECT_EQ("", run.out) << shown;
    }
}

TEST_F(CliTest, ConvertTextToDicAndBack) {
    // Comma, semicolon, space and newline all separate words here. The five words come out as
    // three, in lower case, sorted and without the repeats of cat and dog.
    const std::string text = Dic("in.txt", "Dog, cat; CAT dog\nZebra\n");
    CliRun run = RunCli({"convert", text, folder.File("out.dic")});
    EXPECT_EQ(0, run.status) << run.err;
    // The literals are split after \x80 because a hex escape takes in every hex digit that
    // follows: in "\x80cat" the c and a would become part of the number.
    EXPECT_EQ("\x80"
              "cat\r\n\x80"
              "dog\r\n\x80"
              "zebra\r\n",
              ReadBytes(folder.File("out.dic")));
    // An existing OUT is overwritten: the command is the user's explicit order.
    WriteBytes(folder.File("out.txt"), "old");
    // The same command goes the other way without an option for it. The text has one word a line,
    // still ending in CR LF but without the leading byte.
    run = RunCli({"convert", folder.File("out.dic"), folder.File("out.txt")});
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ("cat\r\ndog\r\nzebra\r\n", ReadBytes(folder.File("out.txt")));
}

TEST_F(CliTest, ConvertWithAFlagListFlagsItsWordsAndKeepsEveryOther) {
    const std::string text = Dic("in.txt", "cattle cat dog\n");
    // The same three words as the text file, but cattle already has 0x93 where a convert from text
    // gives 0x83, so the second run can show that this difference survives.
    const std::string dic =
        Dic("flagged.dic", CodedLine(0x80, "cat") + "\r\n" + CodedLine(0x93, "tle") + "\r\n" +
                               CodedLine(0x80, "dog") + "\r\n");
    // A dog, and a word the dictionary does not hold.
    const std::string list = Dic("list.txt", "dog\nzebra\n");
    CliRun run = RunCli({"convert", text, folder.File("out.dic"), "--flag", list});
    EXPECT_EQ(0, run.status) << run.err;
    // "cattle" is stored as 0x83 and "tle", leaving out the three letters it shares with "cat"
    // above it. Only dog changes, from 0x80 to 0xC0. The listed zebra is neither added nor treated
    // as an error.
    EXPECT_EQ(CodedLine(0x80, "cat") + "\r\n" + CodedLine(0x83, "tle") + "\r\n" +
                  CodedLine(0xC0, "dog") + "\r\n",
              ReadBytes(folder.File("out.dic")));
    // The flags a word had stay.
    run = RunCli({"convert", dic, folder.File("again.dic"), "--flag", list});
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ(CodedLine(0x80, "cat") + "\r\n" + CodedLine(0x93, "tle") + "\r\n" +
                  CodedLine(0xC0, "dog") + "\r\n",
              ReadBytes(folder.File("again.dic")));
    // An unreadable list fails the command; it does not fall back to converting without flags.
    run = RunCli({"convert", text, folder.File("x.dic"), "--flag", folder.File("missing.txt")});
    EXPECT_EQ(2, run.status);
    EXPECT_NE(std::string::npos, run.err.find("missing.txt not found")) << run.err;
}

// Options added after "words --dic FILE", and the exact output they must give.
struct WordsCase {
    std::vector<std::string> options;
    std::string out;
};

TEST_F(CliTest, WordsPrintsTheRangeOneALine) {
    // Holds apple, apply, bee, dog and dot: "y" after 0x84 keeps four letters of apple, and "t"
    // after 0x92 keeps two of dog. The last two words are listed only with --all.
    const std::string dic =
        Dic("flags.dic", CodedLine(0x80, "apple") + "\r\n" + CodedLine(0x84, "y") + "\r\n" +
                             CodedLine(0x80, "bee") + "\r\n" + CodedLine(0xA0, "dog") + "\r\n" +
                             CodedLine(0x92, "t") + "\r\n");
    // Both ends of the letter and length ranges are included, and letters match in either case.
    // With --min 4 the three-letter bee drops out; with --max 4 it alone remains.
    const std::vector<WordsCase> cases = {
        {{}, "apple\napply\nbee\n"},
        {{"--all"}, "apple\napply\nbee\ndog\ndot\n"},
        {{"--all", "--first", "d"}, "dog\ndot\n"},
        {{"--all", "--first", "B", "--last", "D", "--min", "3", "--max", "3"}, "bee\ndog\ndot\n"},
        {{"--last", "a"}, "apple\napply\n"},
        {{"--min", "4"}, "apple\napply\n"},
        {{"--max", "4"}, "bee\n"},
        {{"--first", "e"}, ""},
    };
    for (const WordsCase& c : cases) {
        std::vector<std::string> args = {"words", "--dic", dic};
        args.insert(args.end(), c.options.begin(), c.options.end());
        CliRun run = RunCli(args);
        // An empty range is a success too: --first e prints nothing and still ends with status 0.
        EXPECT_EQ(0, run.status) << run.err;
        EXPECT_EQ(c.out, run.out) << ::testing::PrintToString(c.options);
    }
}

// Unlike BadLine, this holds only a fragment to search for, which suits messages that end in a
// system's reason or a long path.
struct BadCase {
    std::vector<std::string> args;
    std::string error; // a part of the one-line message
};

TEST_F(CliTest, BadArgumentsAndUnreadableFilesGiveOneLineAndStatusTwo) {
    const std::string dic = Dic("good.dic", "cat\n");
    // A folder under a dictionary's name: the path exists, yet it cannot be read as a file.
    std::filesystem::create_directory(folder.File("folder.dic"));
    const std::vector<BadCase> cases = {
        {{}, ""},
        {{"frobnicate"}, "unknown command \"frobnicate\""},
        {{"convert", dic}, "two file names"},
        {{"convert", dic, folder.File("a"), folder.File("b")}, "two file names"},
        {{"convert", "", folder.File("a")}, "IN must not be empty"},
        {{"convert", folder.File("missing.txt"), folder.File("a.dic")},
         "Dictionary file " + folder.File("missing.txt") + " not found"},
        {{"convert", folder.File("folder.dic"), folder.File("a.dic")},
         "Dictionary file " + folder.File("folder.dic") + " cannot be read: it is a folder"},
        {{"convert", dic, folder.File("no-such-folder/a.dic")}, "cannot be written"},
        // An empty LIST is no list of words to flag, not a convert without flags.
        {{"convert", dic, folder.File("a.dic"), "--flag", ""}, "--flag must not be empty"},
        {{"words"}, "missing option --dic"},
        {{"words", "--dic"}, "option --dic needs a value"},
        {{"words", "--dic", dic, "--size", "5"}, "unknown option --size"},
        {{"words", "--dic", dic, "extra"}, "unexpected argument \"extra\""},
        {{"words", "--dic", dic, "--first", "ab"}, "--first must be one letter"},
        {{"words", "--dic", dic, "--last", "1"}, "--last must be one letter"},
        {{"words", "--dic", dic, "--min", "x"}, "--min must be a whole number"},
        {{"words", "--dic", dic, "--max", "256"}, "--max must be a whole number"},
        {{"words", "--dic", folder.File("missing.dic")},
         "Dictionary file " + folder.File("missing.dic") + " not found"},
        {{"words", "--dic",
          Dic("damaged.dic", "\x80"
                             "cat\r\n\x80"
                             "bee\r\n")},
         "Dictionary file " + folder.File("damaged.dic") +
             " is damaged: line 2 comes before the line above it in dictionary order"},
    };
    for (const BadCase& c : cases) {
        CliRun run = RunCli(c.args);
        const std::string shown = ::testing::PrintToString(c.args);
        EXPECT_EQ(2, run.status) << shown;
        // The usage printed for an empty command line has several lines, so the one-line check
        // below does not apply to it.
        if (c.args.empty())
            continue; // no command: the usage
        EXPECT_EQ(1, LineCount(run.err)) << shown << ": " << run.err;
        EXPECT_NE(std::string::npos, run.err.find(c.error)) << shown << ": " << run.err;
        EXPECT_EQ("", run.out) << shown;
    }
    // Several failing converts above name a.dic as their OUT. None of them may leave a file
    // behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(folder.File("a.dic")));
}

// Output that cannot be written (a full device) ends every command with one
// line naming standard output and the reason, status 2, short output or long.
TEST_F(CliTest, OutputThatCannotBeWrittenEndsWithOneLineAndStatusTwo) {
    const std::string full = std::string(TESSEL_BUILD_DIR) + "/Full.Dic";
    const std::string small = Dic("small.txt", "pat ore den pod are ten bat\n");
    // Short output may sit in a buffer until the program ends, so its failure can surface only at
    // the last flush; long output fails while the command is still working. The list has both
    // kinds, help texts included.
    const std::vector<std::vector<std::string>> commands = {
        {"--help"},
        {"words", "--help"},
        {"words", "--dic", small},
        {"words", "--dic", full},
        {"generate", "--dic", full, "--size", "3", "--count", "20000", "--seed", "1"},
        {"solve", "--dic", small, "--size", "3", "--pool", "PATOREDEN"},
        {"solve", "--dic", full, "--size", "3", "--pool", "AAENRTUY", "--grid", "..B......",
         "--trace"},
        {"code", "--size", "3", "--pool", "AAENRTUY", "--grid", "..B......"},
    };
    for (const std::vector<std::string>& args : commands) {
        // /dev/full can be opened for writing, but each write to it fails with ENOSPC.
        const CliRun run = RunCli(args, "/dev/full");
        const std::string shown = ::testing::PrintToString(args);
        EXPECT_EQ(2, run.status) << shown;
        // A bare --help belongs to no command, so its message carries only the tool's name; "words
        // --help" is reported under words.
        const std::string prefix =
            args[0] == "--help" ? "tessel-cli: " : "tessel-cli " + args[0] + ": ";
        EXPECT_EQ(prefix + "cannot write to standard output: " + std::strerror(ENOSPC) + "\n",
                  run.err)
            << shown;
    }
}

// Figures asked for on standard error that cannot be written (a full device)
// end the command with status 2; its standard output is complete.
TEST_F(CliTest, FiguresThatCannotBeWrittenEndWithStatusTwo) {
    // These words fill a 3x3 grid in two ways: rows pat, ore, den have the columns pod, are, ten,
    // and swapping rows with columns gives the other. That is why the rows below expect two
    // solutions.
    const std::string small = Dic("small.txt", "pat ore den pod are ten bat\n");
    const std::vector<std::string> solve = {"solve", "--dic",  small,      "--size",
                                            "3",     "--pool", "PATOREDEN"};
    struct Row {
        std::vector<std::string> more;
        std::string out;
    };
    const std::vector<Row> rows = {
        {{"--stats"}, "PODARETEN\nPATOREDEN\n"},
        {{"--stats", "--count-only"}, "2\n"},
        {{"--stats", "--first"}, "PODARETEN\n"},
    };
    for (const Row& row : rows) {
        std::vector<std::string> args = solve;
        args.insert(args.end(), row.more.begin(), row.more.end());
        const std::string shown = ::testing::PrintToString(row.more);
        // The same line with a writable standard error must succeed, so the status 2 below can
        // only come from the figures that could not be written.
        EXPECT_EQ(0, RunCli(args).status) << shown;
        const CliRun run = RunCli(args, "", "/dev/full");
        EXPECT_EQ(2, run.status) << shown;
        EXPECT_EQ(row.out, run.out) << shown;
    }
}

// The shipped dictionaries survive a round trip through plain text unchanged.
TEST_F(CliTest, ShippedDictionariesRoundTripThroughText) {
    // Declaring name as a std::string converts each literal, which lets the lines below join it
    // with +.
    for (const std::string name : {"General.Dic", "Full.Dic", "Familiar.Dic"}) {
        const std::string shipped = std::string(TESSEL_BUILD_DIR) + "/" + name;
        ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
        CliRun run = RunCli({"convert", shipped, folder.File(name + ".txt")});
        // Stops the test here, because the second convert reads the file this one should have
        // written.
        ASSERT_EQ(0, run.status) << run.err;
        // Their offensive words carry a flag, which plain text does not keep.
        run = RunCli({"convert", folder.File(name + ".txt"), folder.File(name), "--flag",
                      TESSEL_SOURCE_DIR "/data/Offensive.txt"});
        ASSERT_EQ(0, run.status) << run.err;
        // Compared inside EXPECT_TRUE so that a mismatch reports the name and does not print two
        // whole dictionaries. Equality of bytes also requires the list to give back exactly the
        // flags the shipped file has.
        EXPECT_TRUE(ReadBytes(shipped) == ReadBytes(folder.File(name))) << name;
    }
}

} // namespace

// Checks both a stray word and an option's value, as each is quoted back in its message.
TEST_F(CliTest, ALongArgumentIsShortenedInTheErrorLine) {
    const std::string dic = Dic("good.dic", "cat\n");
    // The first 200 characters, then the three UTF-8 bytes of an ellipsis.
    const std::string shown = std::string(200, 'x') + "\xE2\x80\xA6";
    // RunCli passes the whole command to the shell as one argument, which Linux limits to 131072
    // bytes. The length of 120000 leaves room for the paths around it; a much longer one would
    // fail before the tool starts.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"words", "--dic", dic, std::string(120000, 'x')},
          {"words", "--dic", dic, "--min", std::string(120000, 'x')}}) {
        CliRun run = RunCli(args);
        EXPECT_EQ(2, run.status);
        EXPECT_NE(std::string::npos, run.err.find(shown + "\"")) << run.err.substr(0, 300);
        // The search above would also match a longer run of x, since it may begin anywhere in it;
        // this limit keeps the message really short.
        EXPECT_LT(run.err.size(), 400u);
    }
}

TEST_F(CliTest, ConvertWritesThroughALinkAndRefusesANamedPipe) {
    const std::string dic = Dic("good.dic", "cat\n");
    const std::string real = Dic("real.dic", "old\n");
    std::filesystem::create_symlink(real, folder.File("link.dic"));
    CliRun run = RunCli({"convert", dic, folder.File("link.dic")});
    EXPECT_EQ(0, run.status) << run.err;
    // Replacing the link with a new regular file would fail here; the new bytes have to land in
    // the file it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.dic")));
    EXPECT_EQ("\x80"
              "cat\r\n",
              ReadBytes(real));

    // Opening a pipe for writing normally waits until a reader appears, and there is none here, so
    // the tool has to notice the file type before such an open or this test would hang.
    ASSERT_EQ(0, ::mkfifo(folder.File("pipe.dic").c_str(), 0600));
    run = RunCli({"convert", dic, folder.File("pipe.dic")});
    EXPECT_EQ(2, run.status);
    EXPECT_NE(std::string::npos, run.err.find("Dictionary file " + folder.File("pipe.dic") +
                                              " cannot be written: it is not a regular file"))
        << run.err;
    // symlink_status looks at the entry itself, proving that the pipe was neither removed nor
    // replaced by a file.
    EXPECT_EQ(std::filesystem::file_type::fifo,
              std::filesystem::symlink_status(folder.File("pipe.dic")).type());
}

TEST_F(CliTest, AGenerateThatFindsNoGridSaysSoWithStatusOne) {
    // No 3x3 grid can be made of these two words: each row would start with c or d, and the first
    // column would then need a word of only those letters.
    const std::string dic = Dic("words.txt", "cat dog\n");
    const CliRun run = RunCli({"generate", "--dic", dic, "--size", "3", "--seed", "1"});
    // Status 1 marks a proper run without a result, apart from the 2 used for mistakes and failed
    // files.
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("", run.out);
    EXPECT_EQ("tessel-cli generate: no 3x3 grid found\n", run.err);
}
