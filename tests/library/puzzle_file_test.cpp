/*
 * Exercises the puzzle library, an INI text with one section per puzzle, from reading through the
 * load and save checks to writing it on disk. Reading goes through TPuzzleFile, made from text or
 * from a path, whose names, values and problem text are compared. Writing goes through
 * WritePuzzleSection on a library in a folder of the test's own, and the tests then look at the
 * bytes, at what a fresh reading gives and at the files left behind. A save takes a lock file
 * beside the library, so several tests also account for that file.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "library/puzzle_file.h"
#include "support/sample_cases.h"
#include "support/temporary_folder.h"
#include "support/test_names.h"
#include "util/safe_save.h"

namespace fs = std::filesystem;

namespace {

// The values of the example section kDefaultSection, so that a save of this to a new file must
// give that text; tests change single fields or the name.
PuzzleSection DefaultCaseSection(std::string name = "Default") {
    return {std::move(name), 3, "AAENRTUY", "..B......", "TUBERAANY", 0, false};
}

// A save whose reason, should it fail, is not looked at.
SaveResult Save(const std::string& path, const PuzzleSection& section,
                std::chrono::milliseconds lockWait = kLibraryLockWait) {
    std::string reason;
    return WritePuzzleSection(path, section, reason, lockWait);
}

// The case that the example section holds, named name.
TCaserec ExampleCase(std::string name) {
    // Both counts are 1: the grid holds one letter, the B, and a stored grid letter is also a
    // starting hint.
    return {std::move(name), 3, "AAENRTUY", "..B......", 1, "TUBERAANY", 0, 1};
}

// The case of a section that has none of the keys.
TCaserec KeyDefaults(std::string name) {
    // A missing text key reads as one space, not as empty, and a missing Dictionary as 1; the size
    // falls back to 3. Such a case cannot be loaded, since the spaces do not make 9 letters.
    return {std::move(name), 3, " ", " ", 0, " ", 1, 0};
}

// Prepares a folder whose library holds text, and gives the library's path.
fs::path LibraryHolding(const fs::path& dir, const std::string& text) {
    WriteFile(dir / "PuzzleFile.ini", text);
    return dir / "PuzzleFile.ini";
}

} // namespace

// --- whole numbers -------------------------------------------------------------

struct NumberCase {
    const char* text;
    std::optional<std::int32_t> value;
};

class WholeNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(WholeNumber, ReadsDecimalAndHexadecimalOnly) {
    EXPECT_EQ(ParseWholeNumber(GetParam().text), GetParam().value) << GetParam().text;
}

// Values run up to both ends of 32 bits: 2147483647 is read and 2147483648 refused, not wrapped
// round. A leading zero does not mean octal, so 007 is 7; a sign needs digits after it, as does
// 0x; and 12abc is refused, not read as 12.
INSTANTIATE_TEST_SUITE_P(
    Values, WholeNumber,
    testing::Values(NumberCase{"3", 3}, NumberCase{"0x10", 16}, NumberCase{"0X1f", 31},
                    NumberCase{"-2", -2}, NumberCase{"+4", 4}, NumberCase{"007", 7},
                    NumberCase{"2147483647", 2147483647},
                    NumberCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                    NumberCase{"2147483648", std::nullopt},
                    NumberCase{"99999999999999999999", std::nullopt},
                    NumberCase{"0x", std::nullopt}, NumberCase{"", std::nullopt},
                    NumberCase{"12abc", std::nullopt}, NumberCase{"1.5", std::nullopt},
                    NumberCase{"x3", std::nullopt}, NumberCase{"0xG", std::nullopt},
                    NumberCase{"-", std::nullopt}, NumberCase{"true", std::nullopt}),
    [](const auto& info) { return SpelledName(info.param.text); });

// --- reading a section -----------------------------------------------------------

struct ReadCase {
    const char* what;
    const char* text;
    const char* name;
    TCaserec expected;
    // The flag is kept beside the case, not in it, and a missing key counts as allowed.
    bool duplicates;
};

class ReadSection : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadSection, GivesTheStoredValuesOrTheKeyDefaults) {
    const ReadCase& c = GetParam();
    // The section is looked up by c.name and the case then bears that spelling, so reading mixed
    // from [MiXed] gives mixed.
    const StoredPuzzle stored = TPuzzleFile::FromText(c.text).Read(c.name);
    EXPECT_EQ(stored.Case, c.expected) << c.what;
    EXPECT_EQ(stored.Duplicates, c.duplicates) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Sections, ReadSection,
    testing::Values(
        ReadCase{"the example section", kDefaultSection, "Default", ExampleCase("Default"), false},
        ReadCase{"every key missing", "[Bare]\n", "Bare", KeyDefaults("Bare"), true},
        ReadCase{"a section that is not there", kDefaultSection, "Other", KeyDefaults("Other"),
                 true},
        ReadCase{"keys present but empty",
                 "[E]\nFillLetters=\nGridLetters=\nSolution=\n",
                 "E",
                 {"E", 3, "", "", 0, "", 1, 0},
                 true},
        ReadCase{"names without regard to case, hexadecimal",
                 "[MiXed]\nsize=0x4\nFILLLETTERS=ABC\ngridletters=.X.Y\nsolution=Q\n"
                 "DICTIONARY=0X0\nduplicates=0x0\n",
                 "mixed",
                 {"mixed", 4, "ABC", ".X.Y", 2, "Q", 0, 2},
                 false},
        ReadCase{"numbers that are not whole numbers read as defaults",
                 "[N]\nSize=four\nDictionary=0.5\nDuplicates=no\n", "N", KeyDefaults("N"), true},
        ReadCase{"any number but 0 allows duplicates, spaces around = are dropped",
                 "[D]\nDuplicates = 7\nDictionary =  -3 \n",
                 "D",
                 {"D", 3, " ", " ", 0, " ", -3, 0},
                 true},
        ReadCase{"only letters A to Z count as pre-filled",
                 "[P]\nGridLetters=A.b?Z\r\n",
                 "P",
                 {"P", 3, " ", "A.b?Z", 2, " ", 1, 2},
                 true},
        ReadCase{"a size far out of range",
                 "[S]\nSize=0x7fffffff\n",
                 "S",
                 {"S", 2147483647, " ", " ", 0, " ", 1, 0},
                 true}),
    NameByWhat);

// --- the list of names -------------------------------------------------------------

struct NamesCase {
    const char* what;
    std::string text;
    std::vector<std::string> names;
    // False when reading stopped early; the names found before that point are still listed.
    bool readable;
};

class SectionNames : public testing::TestWithParam<NamesCase> {};

TEST_P(SectionNames, AreListedInFileOrder) {
    const TPuzzleFile library = TPuzzleFile::FromText(GetParam().text);
    EXPECT_EQ(library.Names(), GetParam().names) << GetParam().what;
    EXPECT_EQ(library.Readable(), GetParam().readable) << GetParam().what;
}

// A repeated name keeps its first spelling and place, so [One] and [ONE] are one entry. A section
// line must have its closing bracket, and ;[c] and #[d] are comments. The last text is given its
// length of 13, because a string built from the bare literal would end at the NUL byte and the row
// would test nothing.
INSTANTIATE_TEST_SUITE_P(
    Files, SectionNames,
    testing::Values(NamesCase{"empty text", "", {}, true},
                    NamesCase{"file order, not sorted",
                              "[Zeta]\n[alpha]\nSize=4\n[Mid]\n",
                              {"Zeta", "alpha", "Mid"},
                              true},
                    NamesCase{"a repeated name is one section",
                              "[One]\n[Two]\n[ONE]\nSize=5\n",
                              {"One", "Two"},
                              true},
                    NamesCase{"keys before any section are no case", "Size=3\n[A]\n", {"A"}, true},
                    NamesCase{"not INI at all", "hello\nworld = \n=x\n;[c]\n#[d]\n", {}, true},
                    NamesCase{"an unclosed section line names nothing",
                              "[A]\n[Broken\nSize=4\n[B]\n",
                              {"A", "B"},
                              true},
                    NamesCase{"an unclosed section line right after a UTF-8 signature",
                              "\xEF\xBB\xBF[\n[B]\n",
                              {"B"},
                              true},
                    NamesCase{"bytes outside ASCII",
                              "[\xc3\xa9t\xe9]\n\xff=\xfe\n[B]\r\n",
                              {"\xc3\xa9t\xe9", "B"},
                              true},
                    NamesCase{"text after a NUL byte cannot be read",
                              std::string("[A]\n[B\0]\n[C]\n", 13),
                              {"A"},
                              false}),
    NameByWhat);

TEST(SectionNames, AnUnclosedSectionLineStartsNoSectionAndItsKeysJoinNoCase) {
    const TPuzzleFile library =
        TPuzzleFile::FromText("[A]\nSize=4\n[Broken\nSize=5\nFillLetters=X\n[B]\n");
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"A", "B"}));
    // Size=5 and FillLetters=X stand under the broken line, so they must reach neither A, which
    // keeps 4 and the default space, nor B, which has the default 3.
    EXPECT_EQ(library.Read("A").Case.Size, 4);
    EXPECT_EQ(library.Read("A").Case.FillLetters, " ");
    EXPECT_EQ(library.Read("B").Case.Size, 3);
}

// What cannot be read is named by its line, and what comes before it is listed.
TEST(SectionNames, ALibraryReadInPartNamesTheLineWhereReadingStopped) {
    // The NUL byte opens the third line; the explicit length carries it into the string.
    const TPuzzleFile library = TPuzzleFile::FromText(std::string("[A]\nSize=4\n\0[B]\n", 14));
    EXPECT_EQ(library.Names(), std::vector<std::string>{"A"});
    EXPECT_EQ(library.Problem(),
              "line 3 holds a NUL byte, and the puzzles from there on cannot be read");
    EXPECT_EQ(UnreadLibraryMessage("/x/PuzzleFile.ini", library.Problem()),
              "The puzzle library /x/PuzzleFile.ini cannot be read whole: " + library.Problem());
}

// The line is counted as the reader counts lines: at LF, CR LF or a lone CR.
class NulByteLine : public testing::TestWithParam<std::string> {};

TEST_P(NulByteLine, IsCountedWhateverTheLineEnds) {
    const std::string& end = GetParam();
    const TPuzzleFile library =
        TPuzzleFile::FromText("[A]" + end + "Size=4" + end + std::string(1, '\0') + "[B]" + end);
    EXPECT_EQ(library.Names(), std::vector<std::string>{"A"});
    EXPECT_EQ(library.Problem(),
              "line 3 holds a NUL byte, and the puzzles from there on cannot be read");
}

INSTANTIATE_TEST_SUITE_P(LineEnds, NulByteLine, testing::Values("\n", "\r\n", "\r"));

// --- load checks -------------------------------------------------------------------

struct CheckCase {
    const char* what;
    TCaserec c;
    // Empty when the check passes; otherwise the text that tells what is wrong.
    std::optional<std::string> detail;
};

class LoadChecks : public testing::TestWithParam<CheckCase> {};

TEST_P(LoadChecks, GiveTheFirstFailingDetail) {
    EXPECT_EQ(CheckStoredPuzzle(GetParam().c), GetParam().detail);
}

// Letters to place plus grid letters must equal the number of cells: 8 + 0 falls short of 9. With
// the B the sum is right, so ..B..... is refused for its 8 cells. Only an empty solution means
// none; a single space is judged as a solution and is too short. The size 6 row has 35 + 1 = 36
// letters and size 2 has 3 + 1 = 4, so only the size itself can be at fault. The largest size,
// whose square does not fit 32 bits, must be refused as a size too.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadChecks,
    testing::Values(
        CheckCase{"the example case", ExampleCase("D"), std::nullopt},
        CheckCase{"no solution yet", {"D", 3, "AAENRTUYB", ".........", 0, "", 0, 0}, std::nullopt},
        CheckCase{"one letter short",
                  {"D", 3, "AAENRTUY", ".........", 0, "TUBERAANY", 0, 0},
                  "Must be 9 Fill letters (AAENRTUY)+grid letters (.........)"},
        CheckCase{"one grid cell short",
                  {"D", 3, "AAENRTUY", "..B.....", 1, "TUBERAANY", 0, 1},
                  "Must be 9 dots and grid letters (..B.....)"},
        CheckCase{"a solution of one space",
                  {"D", 3, "AAENRTUY", "..B......", 1, " ", 0, 1},
                  "If solution exists, it m contain 9 letters( )"},
        CheckCase{"size 4 with the letters of size 3",
                  {"D", 4, "AAENRTUY", "..B......", 1, "TUBERAANY", 0, 1},
                  "Must be 16 Fill letters (AAENRTUY)+grid letters (..B......)"},
        CheckCase{"every key missing", KeyDefaults("D"),
                  "Must be 9 Fill letters ( )+grid letters ( )"},
        CheckCase{"size 6",
                  {"D", 6, std::string(35, 'A'), "B" + std::string(35, '.'), 1, "", 0, 1},
                  "Size must be 3, 4 or 5 (6)"},
        CheckCase{"size 2", {"D", 2, "ABC", "D...", 1, "", 0, 1}, "Size must be 3, 4 or 5 (2)"},
        CheckCase{"the largest size",
                  {"D", 2147483647, "A", ".", 0, "", 0, 0},
                  "Size must be 3, 4 or 5 (2147483647)"}),
    NameByWhat);

// --- cases a save refuses ------------------------------------------------------------

class SaveChecks : public testing::TestWithParam<CheckCase> {};

// The save's check refuses exactly the cases that a load of the saved section
// would refuse, so nothing saved is lost.
TEST_P(SaveChecks, RefuseWhatALoadWouldRefuse) {
    const TCaserec& c = GetParam().c;
    EXPECT_EQ(CheckPuzzleToSave(c), GetParam().detail);
    TemporaryFolder folder;
    const std::string file = (folder.path() / "PuzzleFile.ini").string();
    // The write succeeds even for cases the check refuses: WritePuzzleSection looks at the name
    // but not at the case, so a caller has to ask CheckPuzzleToSave first.
    ASSERT_EQ(Save(file, {"D", c.Size, c.FillLetters, c.GridLetters, c.Solution, 0, false}),
              SaveResult::Saved);
    const StoredPuzzle stored = TPuzzleFile::Open(file).Read("D");
    // Only refused or not is compared, as the details may differ: a leading space in the pool is
    // dropped on reading, which leaves 8 letters and another message.
    EXPECT_EQ(CheckStoredPuzzle(stored.Case).has_value(), GetParam().detail.has_value())
        << "as read back: " << CheckStoredPuzzle(stored.Case).value_or("loads");
}

// The last row claims no pre-filled letters although the grid holds B. With the claimed count 9 +
// 0 would pass, but reading back counts the B and finds 10, so the check has to count from the
// grid.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveChecks,
    testing::Values(
        CheckCase{"the example case", ExampleCase("D"), std::nullopt},
        CheckCase{"entered by hand", {"", 3, "AAENRTUY", "..B......", 1, "", 0, 1}, std::nullopt},
        CheckCase{"a digit in the pool",
                  {"", 3, "1AAENRTUY", ".........", 0, "", 0, 0},
                  "FillLetters may hold only the letters A to Z (1AAENRTUY)"},
        CheckCase{"a space first in the pool",
                  {"", 3, " AAENRTUY", ".........", 0, "", 0, 0},
                  "FillLetters may hold only the letters A to Z ( AAENRTUY)"},
        CheckCase{"a full stop in the pool",
                  {"", 3, ".AAENRTUY", ".........", 0, "", 0, 0},
                  "FillLetters may hold only the letters A to Z (.AAENRTUY)"},
        CheckCase{"an accented letter in the pool",
                  {"", 3, "AAENRTUY\xC9", ".........", 0, "", 0, 0},
                  "FillLetters may hold only the letters A to Z (AAENRTUY\xC9)"},
        CheckCase{"a pre-filled count that is not the grid's",
                  {"", 3, "AAENRTUYB", "..B......", 0, "", 0, 0},
                  "Must be 9 Fill letters (AAENRTUYB)+grid letters (..B......)"}),
    NameByWhat);

// --- names a save refuses ------------------------------------------------------------

struct NameCase {
    std::string name;
    bool accepted;
};

class PuzzleNames : public testing::TestWithParam<NameCase> {};

TEST_P(PuzzleNames, ThatTheFileCannotHoldAreRefused) {
    EXPECT_EQ(!CheckPuzzleName(GetParam().name).has_value(), GetParam().accepted)
        << "name: " << GetParam().name;
}

// The name stands between brackets on a line of its own, so brackets, line ends and other control
// characters are out, as are an empty name and blanks at either end. The marks ; # and = do no
// harm inside the brackets, and UTF-8 letters are allowed.
INSTANTIATE_TEST_SUITE_P(
    Names, PuzzleNames,
    testing::Values(NameCase{"Default", true}, NameCase{"My puzzle #2; hard=yes", true},
                    NameCase{"\xc3\xa9t\xc3\xa9", true}, NameCase{"", false},
                    NameCase{"a]b", false}, NameCase{"[a", false}, NameCase{"two\nlines", false},
                    NameCase{"cr\r", false}, NameCase{"tab\there", false},
                    NameCase{std::string("nul\0", 4), false}, NameCase{"del\x7f", false},
                    NameCase{" lead", false}, NameCase{"trail ", false}),
    [](const auto& info) { return SpelledName(info.param.name); });

// --- saving --------------------------------------------------------------------------

TEST(WritePuzzleSection, CreatesTheLibraryWithTheSevenLineSection) {
    TemporaryFolder folder;
    const fs::path file = folder.path() / "PuzzleFile.ini";
    ASSERT_EQ(Save(file.string(), DefaultCaseSection()), SaveResult::Saved);
    EXPECT_EQ(ReadFile(file), kDefaultSection);
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"PuzzleFile.ini", "PuzzleFile.ini.lock"}))
        << "the lock file stays for the next save";
}

TEST(WritePuzzleSection, ReplacesTheSixKeysAndKeepsEverythingElse) {
    TemporaryFolder folder;
    const fs::path file = folder.path() / "PuzzleFile.ini";
    // The section to replace differs in the case of its name, has its keys scattered and carries a
    // key of no puzzle field; after the save the six keys stand together under the old header, and
    // Note follows them.
    WriteFile(file, "[First]\nSize=4\n\n[default]\nsolution=OLD\nNote=kept\nSize=5\n\n[Last]\n"
                    "Solution=X\n");
    PuzzleSection section = DefaultCaseSection();
    // An empty solution is written as a key with nothing after it, so it reads back as empty and
    // not as the space of a missing key.
    section.Solution = "";
    section.Dictionary = 1;
    section.Duplicates = true;
    ASSERT_EQ(Save(file.string(), section), SaveResult::Saved);

    const TPuzzleFile library = TPuzzleFile::Open(file.string());
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"First", "default", "Last"}));
    const StoredPuzzle stored = library.Read("Default");
    EXPECT_EQ(stored.Case, (TCaserec{"Default", 3, "AAENRTUY", "..B......", 1, "", 1, 1}));
    EXPECT_TRUE(stored.Duplicates);
    EXPECT_EQ(ReadFile(file), "[First]\nSize=4\n\n[default]\nSize=3\nFillLetters=AAENRTUY\n"
                              "GridLetters=..B......\nSolution=\nDictionary=1\nDuplicates=1\n"
                              "Note=kept\n\n[Last]\nSolution=X\n");
    EXPECT_EQ(library.Read("First").Case.Size, 4);
    EXPECT_EQ(library.Read("Last").Case.Solution, "X");
}

TEST(WritePuzzleSection, KeepsThePermissionsOfTheFileItReplaces) {
    TemporaryFolder folder;
    const fs::path file = folder.path() / "PuzzleFile.ini";
    WriteFile(file, "[A]\n");
    // Read and write for the owner and read for the group; a save that puts a new file in place
    // has to carry these over, or the library could open to others or shut its group out.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(Save(file.string(), DefaultCaseSection()), SaveResult::Saved);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

struct FailedSave {
    const char* what;
    // Prepares the folder and gives the library path to save to.
    std::function<fs::path(const fs::path&)> prepare;
    PuzzleSection section;
    SaveResult result;
    // The reason the save gives, with "LOCK" for the lock file's path.
    std::string reason;
};

class SaveFailure : public testing::TestWithParam<FailedSave> {};

TEST_P(SaveFailure, LeavesTheFolderAsItWas) {
    TemporaryFolder folder;
    const fs::path file = GetParam().prepare(folder.path());
    std::vector<std::string> filesBefore = folder.Files();
    // The lock file may appear or stay on either side of the save, so it is left out of both
    // lists.
    std::erase(filesBefore, "PuzzleFile.ini.lock");
    const std::string textBefore = fs::is_regular_file(file) ? ReadFile(file) : "";

    std::string reason;
    EXPECT_EQ(WritePuzzleSection(file.string(), GetParam().section, reason), GetParam().result)
        << GetParam().what;
    std::string expected = GetParam().reason;
    // The folder's path is only known while the test runs, so the four characters LOCK are
    // replaced here.
    if (const std::size_t lock = expected.find("LOCK"); lock != std::string::npos)
        expected.replace(lock, 4, file.string() + ".lock");
    EXPECT_EQ(reason, expected) << GetParam().what;
    std::vector<std::string> filesAfter = folder.Files();
    std::erase(filesAfter, "PuzzleFile.ini.lock");
    // An extra name here would be a partly written file left behind by the failed save.
    EXPECT_EQ(filesAfter, filesBefore) << GetParam().what;
    if (fs::is_regular_file(file)) {
        EXPECT_EQ(ReadFile(file), textBefore) << GetParam().what;
    }
}

// The rows fail at different stages: a bad name gives no reason, as its message comes from the
// name check; a folder in place of the lock file stops the save before it can hold the lock; and a
// library that cannot be read whole is refused, since a text rebuilt from the part that was read
// would drop the rest.
INSTANTIATE_TEST_SUITE_P(
    Failures, SaveFailure,
    testing::Values(
        FailedSave{"the library path is a folder",
                   [](const fs::path& dir) {
                       fs::create_directory(dir / "PuzzleFile.ini");
                       return dir / "PuzzleFile.ini";
                   },
                   DefaultCaseSection(), SaveResult::NotAFile, "it is a folder"},
        FailedSave{"the folder is a plain file",
                   [](const fs::path& dir) {
                       // A plain file stands where a folder is needed, so not even the lock file
                       // can be opened.
                       WriteFile(dir / "folder", "x");
                       return dir / "folder" / "PuzzleFile.ini";
                   },
                   DefaultCaseSection(), SaveResult::Unwritable,
                   "its lock file LOCK cannot be opened: Not a directory"},
        FailedSave{
            "the library holds a NUL byte",
            [](const fs::path& dir) { return LibraryHolding(dir, std::string("[A]\n\0[B]\n", 9)); },
            DefaultCaseSection(), SaveResult::Unwritable,
            "it cannot be read whole (line 2 holds a NUL byte, and the puzzles from there on "
            "cannot be read)"},
        FailedSave{"the library is too large to read",
                   [](const fs::path& dir) {
                       const fs::path file = LibraryHolding(dir, "[A]\n");
                       // One byte over the limit. The added bytes are zeros that take up little or
                       // no disk space on common file systems, so the huge file is cheap to make;
                       // the reason given is the size, not the NUL bytes.
                       fs::resize_file(file, TPuzzleFile::MaxFileSize + 1);
                       return file;
                   },
                   DefaultCaseSection(), SaveResult::Unwritable,
                   "it cannot be read whole (it is larger than 64 MB, and the puzzles from line 2 "
                   "on cannot be read)"},
        FailedSave{"a name with a closing bracket",
                   [](const fs::path& dir) { return LibraryHolding(dir, kDefaultSection); },
                   DefaultCaseSection("a]b"), SaveResult::BadName, ""},
        FailedSave{"an empty name, no library yet",
                   [](const fs::path& dir) { return dir / "PuzzleFile.ini"; },
                   DefaultCaseSection(""), SaveResult::BadName, ""},
        FailedSave{"the lock path is a folder",
                   [](const fs::path& dir) {
                       const fs::path file = LibraryHolding(dir, kDefaultSection);
                       fs::create_directory(dir / "PuzzleFile.ini.lock");
                       return file;
                   },
                   DefaultCaseSection(), SaveResult::Unwritable,
                   "its lock file LOCK cannot be opened: it is a folder"}),
    NameByWhat);

// A library is read up to 64 MB, so a save that would grow it past that is
// refused: the puzzle saved could not be listed, nor the library saved again.
TEST(SaveFailure, ASaveThatWouldMakeTheLibraryTooLargeToReadIsRefused) {
    TemporaryFolder folder;
    const std::string head = "[A]\n;";
    // head is 5 characters long, so the file comes to 5 + (limit - 13) + 1, which is 7 bytes under
    // the limit: still readable, but with no room for a section.
    const fs::path file = LibraryHolding(
        folder.path(), head + std::string(TPuzzleFile::MaxFileSize - head.size() - 8, 'x') + "\n");
    std::string reason;
    EXPECT_EQ(WritePuzzleSection(file.string(), DefaultCaseSection(), reason),
              SaveResult::Unwritable);
    EXPECT_EQ(reason, "it would be larger than 64 MB");
    EXPECT_EQ(fs::file_size(file), TPuzzleFile::MaxFileSize - 7);
    // A rename grows the file too: "A longer name" has 13 characters where "A" has 1, and 12 bytes
    // more do not fit in the 7 left.
    EXPECT_EQ(RenamePuzzleSection(file.string(), "A", "A longer name", reason),
              SaveResult::Unwritable);
    EXPECT_EQ(fs::file_size(file), TPuzzleFile::MaxFileSize - 7);
}

TEST(SaveFailure, IsReportedWithThePathOrTheNameProblem) {
    EXPECT_EQ(SaveFailureMessage(SaveResult::Unwritable, "/x/PuzzleFile.ini", "A",
                                 "No space left on device"),
              "Unable to write to /x/PuzzleFile.ini: No space left on device");
    EXPECT_EQ(SaveFailureMessage(SaveResult::BadName, "/x/PuzzleFile.ini", "a]", ""),
              CheckPuzzleName("a]"));
}

TEST(OpenLibrary, MissingFileIsAnEmptyLibraryAndAnOversizedOneIsReadInPart) {
    TemporaryFolder folder;
    const TPuzzleFile missing = TPuzzleFile::Open((folder.path() / "none.ini").string());
    // A library that does not exist yet is no error, so the list can be looked at before anything
    // was saved.
    EXPECT_TRUE(missing.Names().empty());
    EXPECT_TRUE(missing.Readable());

    const fs::path big = folder.path() / "big.ini";
    WriteFile(big, "[A]\n");
    fs::resize_file(big, TPuzzleFile::MaxFileSize + 1);
    const TPuzzleFile oversized = TPuzzleFile::Open(big.string());
    EXPECT_EQ(oversized.Names(), std::vector<std::string>{"A"});
    EXPECT_EQ(oversized.Problem(),
              "it is larger than 64 MB, and the puzzles from line 2 on cannot be read");
}

// Reading stops after the last whole line, whatever ends it.
TEST(OpenLibrary, AnOversizedOneWithLoneCrLineEndsListsItsFirstPuzzles) {
    TemporaryFolder folder;
    const fs::path big = folder.path() / "big.ini";
    WriteFile(big, "[A]\rSize=4\r[B]\r");
    fs::resize_file(big, TPuzzleFile::MaxFileSize + 1);
    const TPuzzleFile oversized = TPuzzleFile::Open(big.string());
    EXPECT_EQ(oversized.Names(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(oversized.Read("A").Case.Size, 4);
    EXPECT_EQ(oversized.Problem(),
              "it is larger than 64 MB, and the puzzles from line 4 on cannot be read");
}

TEST(EntryToSelect, FollowsTheCurrentNameWithoutRegardToCaseElseTheFirst) {
    // Two entries match Default without regard to case, and the first, 1, wins. A part of a name,
    // Defaul, is no match and gives the first entry; an empty list has none to give, hence -1.
    const std::vector<std::string> names = {"Zeta", "DEFAULT", "default", "Mid"};
    EXPECT_EQ(EntryToSelect(names, "Default"), 1);
    EXPECT_EQ(EntryToSelect(names, "mid"), 3);
    EXPECT_EQ(EntryToSelect(names, "Defaul"), 0);
    EXPECT_EQ(EntryToSelect(names, ""), 0);
    EXPECT_EQ(EntryToSelect({}, "Default"), -1);
}

// --- letters and long values ----------------------------------------------------------

// Characters other than A to Z are refused, the detail naming the key.
INSTANTIATE_TEST_SUITE_P(
    Letters, LoadChecks,
    testing::Values(CheckCase{"a digit and a question mark in the solution",
                              {"D", 3, "AAENRTUY", "..B......", 1, "TUB3RAAN?", 0, 1},
                              "Solution may hold only the letters A to Z (TUB3RAAN?)"},
                    CheckCase{"a Latin-1 letter in the pool",
                              {"D", 3, "AAENRTU\xE9", "..B......", 1, "TUBERAANY", 0, 1},
                              "FillLetters may hold only the letters A to Z (AAENRTU\xE9)"},
                    CheckCase{"lower case in the pool",
                              {"D", 3, "aaenrtuy", "..B......", 1, "", 0, 1},
                              "FillLetters may hold only the letters A to Z (aaenrtuy)"},
                    CheckCase{"a mark other than a dot in the grid",
                              {"D", 3, "AAENRTUY", "..B...?..", 1, "TUBERAANY", 0, 1},
                              "GridLetters may hold only the letters A to Z and \".\" (..B...?..)"},
                    CheckCase{"a lower-case letter in a grid of full length, which then leaves the "
                              "pool a letter short",
                              {"D", 3, "AAENRTUY", "..b......", 0, "TUBERAANY", 0, 0},
                              "GridLetters may hold only the letters A to Z and \".\" (..b......)"},
                    CheckCase{"a space in the solution",
                              {"D", 3, "AAENRTUYB", ".........", 0, "TUBERAAN ", 0, 0},
                              "Solution may hold only the letters A to Z (TUBERAAN )"}),
    NameByWhat);

TEST(LoadChecks, ShortenTheValuesTheyShow) {
    // About a million letters, 1 << 20, to show that an overlong value cannot flood a message:
    // each one is cut after 200 characters and closed with an ellipsis, the three bytes E2 80 A6.
    const std::string huge(1 << 20, 'A');
    const TCaserec c{"D", 3, huge, huge, 1 << 20, huge, 0, 1 << 20};
    EXPECT_EQ(CheckStoredPuzzle(c), "Must be 9 Fill letters (" + std::string(200, 'A') +
                                        "\xE2\x80\xA6)+grid letters (" + std::string(200, 'A') +
                                        "\xE2\x80\xA6)");
    EXPECT_EQ(RefusedPuzzleMessage(huge, "detail"),
              "Error in puzzle " + std::string(200, 'A') + "\xE2\x80\xA6. Not loaded\rdetail");
}

// --- what a save keeps ---------------------------------------------------------------

struct EditCase {
    const char* what;
    std::string before;
    std::string after;
};

class SectionEdit : public testing::TestWithParam<EditCase> {};

TEST_P(SectionEdit, ReplacesOnlyTheSixKeyLinesOfTheSection) {
    EXPECT_EQ(WithPuzzleSection(GetParam().before, DefaultCaseSection()), GetParam().after)
        << GetParam().what;
    // What the reader then sees: the section's six values, everything else as before.
    const TPuzzleFile before = TPuzzleFile::FromText(GetParam().before);
    // Read from the expected text, so this checks the table's rows against the reader and not the
    // edit itself.
    const TPuzzleFile after = TPuzzleFile::FromText(GetParam().after);
    EXPECT_EQ(after.Read("Default").Case, ExampleCase("Default"));
    for (const std::string& name : before.Names()) {
        std::string lower = name;
        // tolower is undefined for most negative values, so the bytes are taken as unsigned.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        // The edited section is the one case that is meant to change, however its name is spelled.
        if (lower != "default") {
            EXPECT_EQ(after.Read(name).Case, before.Read(name).Case) << name;
        }
    }
}

// In the order a save writes them, with LF ends; the CR LF row has to spell them out for itself.
const std::string SixLines = "Size=3\nFillLetters=AAENRTUY\nGridLetters=..B......\n"
                             "Solution=TUBERAANY\nDictionary=0\nDuplicates=0\n";

// In the repeated section the new keys go under the first header, and the second part keeps only
// Note. The text that ends in Size=4 without a line end first gets one, or the blank line would be
// missing. The old solution line shows that blanks before a key and lower case do not hide it from
// removal. [Default] alone has no line end to copy, and its new lines get LF.
INSTANTIATE_TEST_SUITE_P(
    Files, SectionEdit,
    testing::Values(
        EditCase{"comments, junk, repeated keys and spaces elsewhere stay byte for byte",
                 "; my puzzles\n[Other]\nSize = 4\nSize=5\njunk line\n#note\n\n[Default]\n"
                 "Size=4\nNote = mine\n\t solution = OLD \n",
                 "; my puzzles\n[Other]\nSize = 4\nSize=5\njunk line\n#note\n\n[Default]\n" +
                     SixLines + "Note = mine\n"},
        EditCase{"a new section goes at the end after a blank line", "[Other]\nSize=4",
                 "[Other]\nSize=4\n\n[Default]\n" + SixLines},
        EditCase{"a section without the keys gets them after its first line",
                 "[default] ; old\nNote=x\n", "[default] ; old\n" + SixLines + "Note=x\n"},
        EditCase{"every part of a repeated section loses its old keys",
                 "[Default]\nSize=4\n[B]\n[DEFAULT]\nSolution=X\nNote=y\n",
                 "[Default]\n" + SixLines + "[B]\n[DEFAULT]\nNote=y\n"},
        EditCase{"a comment stays; an unclosed section line ends the section, and the key "
                 "after it belongs to no case and stays",
                 "[Default]\n;Size=9\n[Broken\nGridLetters=X\n",
                 "[Default]\n" + SixLines + ";Size=9\n[Broken\nGridLetters=X\n"},
        EditCase{"CR LF line ends are kept and used for the new lines",
                 "\xEF\xBB\xBF[A]\r\nSize=4\r\n",
                 "\xEF\xBB\xBF[A]\r\nSize=4\r\n\r\n[Default]\r\nSize=3\r\nFillLetters=AAENRTUY\r\n"
                 "GridLetters=..B......\r\nSolution=TUBERAANY\r\nDictionary=0\r\nDuplicates=0\r\n"},
        EditCase{"the section's last line without a line end", "[Default]",
                 "[Default]\n" + SixLines}),
    NameByWhat);

// --- where and when a save may write --------------------------------------------------

TEST(WritePuzzleSection, ThroughASymbolicLinkUpdatesTheLinkedLibrary) {
    TemporaryFolder folder;
    fs::create_directory(folder.path() / "shared");
    WriteFile(folder.path() / "shared" / "lib.ini", "[A]\nSize=4\n");
    // The target is relative, so it is resolved from the folder of the link.
    fs::create_symlink("shared/lib.ini", folder.path() / "PuzzleFile.ini");
    ASSERT_EQ(Save((folder.path() / "PuzzleFile.ini").string(), DefaultCaseSection()),
              SaveResult::Saved);
    // A save that put its new file at the given path would replace the link and leave the shared
    // library old.
    EXPECT_TRUE(fs::is_symlink(folder.path() / "PuzzleFile.ini"));
    EXPECT_EQ(ReadFile(folder.path() / "shared" / "lib.ini"),
              std::string("[A]\nSize=4\n\n") + kDefaultSection);
    // The lock lies beside the real file, so that savers who come by the link and by the file
    // itself meet at one lock.
    EXPECT_TRUE(fs::exists(folder.path() / "shared" / "lib.ini.lock"));
}

TEST(WritePuzzleSection, WaitsForTheLockAndGivesUpWhenItStaysTaken) {
    TemporaryFolder folder;
    const fs::path file = folder.path() / "PuzzleFile.ini";
    WriteFile(file, "[A]\n");
    // Stands for another program: it takes the same lock file that a save uses and holds it until
    // the test ends. No waiting is needed, as nobody else has it.
    const FileLock other((folder.path() / "PuzzleFile.ini.lock").string(),
                         std::chrono::milliseconds(0));
    ASSERT_EQ(other.GetStatus(), FileLock::Status::Held);
    // A wait of 20 milliseconds instead of the default keeps the test short; Busy means that it
    // ran out.
    EXPECT_EQ(Save(file.string(), DefaultCaseSection(), std::chrono::milliseconds(20)),
              SaveResult::Busy);
    EXPECT_EQ(ReadFile(file), "[A]\n");
    EXPECT_EQ(SaveFailureMessage(SaveResult::Busy, "/x/PuzzleFile.ini", "A", ""),
              "Unable to write to /x/PuzzleFile.ini: another program is saving to it. Try again "
              "in a moment.");
    EXPECT_EQ(SaveFailureMessage(SaveResult::NotAFile, "/x/PuzzleFile.ini", "A", "it is a folder"),
              "Unable to write to /x/PuzzleFile.ini: it is a folder");
}

TEST(WritePuzzleSection, SavesFromTwoProcessesAtOnceAllLand) {
    TemporaryFolder folder;
    const std::string file = (folder.path() / "PuzzleFile.ini").string();
    constexpr int kSavesEach = 100;
    std::vector<pid_t> children;
    for (const char* prefix : {"first ", "second "}) {
        // Two processes, so that the lock has to work across them and not just within one.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child reports by its exit status, as its test results would not reach the
            // parent, and leaves with _exit so that neither the folder's destructor nor the test
            // program's own clean-up runs in the child as well.
            int failures = 0;
            for (int i = 0; i < kSavesEach; ++i)
                failures +=
                    Save(file, DefaultCaseSection(prefix + std::to_string(i))) != SaveResult::Saved;
            ::_exit(failures == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    // Both children must have ended before the library is read, or saves would still be under way.
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    // The names from "first 0" to "second 99" are all different, so 200 sections must be there. If
    // two saves read the same old text, the later write would drop the other's section and the
    // count would fall short.
    EXPECT_EQ(TPuzzleFile::Open(file).Names().size(), 2u * kSavesEach);
}
