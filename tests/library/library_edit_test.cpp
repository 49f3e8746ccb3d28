// Deleting and renaming saved puzzles: the text edits keep every other line byte
// for byte, and the file operations take the save's lock and safe save.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "library/puzzle_file.h"
#include "support/temporary_folder.h"
#include "support/test_names.h"
#include "util/safe_save.h"

namespace fs = std::filesystem;

namespace {

// The case of every section of a library, by name, as the reader sees it.
std::vector<StoredPuzzle> ReadAll(const TPuzzleFile& library) {
    std::vector<StoredPuzzle> all;
    for (const std::string& name : library.Names())
        all.push_back(library.Read(name));
    return all;
}

// Two records count as equal when Case and Duplicates are. Case carries the puzzle's name too,
// which is why the rename test puts the old name back before it compares.
bool SameStored(const StoredPuzzle& a, const StoredPuzzle& b) {
    return a.Case == b.Case && a.Duplicates == b.Duplicates;
}

} // namespace

// Folding covers the ASCII letters only, and the whole name has to match. SavedPuzzleName answers
// with the spelling found in the list, not the one asked for, so "DEFAULT" gives "Default".
TEST(PuzzleNames, AreTheSameWithoutRegardToTheCaseOfAToZ) {
    EXPECT_TRUE(SamePuzzleName("ConcA", "conca"));
    EXPECT_FALSE(SamePuzzleName("ConcA", "Conc"));
    // The same word in UTF-8, in small and in capital letters. The t would fold, but the bytes A9
    // and 89 lie outside A to Z and stay different.
    EXPECT_FALSE(SamePuzzleName("\xc3\xa9t\xc3\xa9", "\xc3\x89T\xc3\x89"));
    const std::vector<std::string> names = {"First", "Default", "Last"};
    EXPECT_EQ(SavedPuzzleName(names, "DEFAULT"), "Default");
    // A longer name that begins with a listed one is no match.
    EXPECT_EQ(SavedPuzzleName(names, "Defaults"), std::nullopt);
    EXPECT_EQ(SavedPuzzleName({}, "A"), std::nullopt);
}

// --- deleting a section --------------------------------------------------------

struct DeleteCase {
    const char* what;
    std::string before;
    // May be spelled in another case than the section line has it.
    std::string name;
    // The exact bytes expected, line ends included.
    std::string after;
};

class SectionDelete : public testing::TestWithParam<DeleteCase> {};

// Each case is checked twice: the edited text byte by byte, then the meaning of the expected text
// through the reader. The second check guards the table itself, since a wrong "after" would lose
// or alter a neighbouring puzzle.
TEST_P(SectionDelete, RemovesTheSectionAndKeepsEveryOtherLine) {
    const DeleteCase& c = GetParam();
    EXPECT_EQ(WithoutPuzzleSection(c.before, c.name), c.after) << c.what;
    // What the reader then sees: the other sections as they were.
    std::vector<StoredPuzzle> expected = ReadAll(TPuzzleFile::FromText(c.before));
    // Uses the same name comparison as the edit, so that deleting "b" also takes "B" out of the
    // expected list.
    std::erase_if(expected,
                  [&](const StoredPuzzle& p) { return SamePuzzleName(p.Case.Name, c.name); });
    const std::vector<StoredPuzzle> after = ReadAll(TPuzzleFile::FromText(c.after));
    // Has to stop the test on a mismatch, because the loop below indexes both lists by the
    // positions of one.
    ASSERT_EQ(after.size(), expected.size()) << c.what;
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_TRUE(SameStored(after[i], expected[i])) << c.what << ": " << after[i].Case.Name;
}

// A deleted section runs from its own line to the next line that starts with a bracket, even an
// unclosed one such as "[Broken". Blank lines at its end go too: removing B takes the one before
// [C] and leaves the one after A. Once a comment begins the run that leads to the next section,
// the rest of that run stays, so "; about B", the blank line and "# more" survive. The three
// signature bytes stay in front although the first section line goes. Names from the generator
// must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Files, SectionDelete,
    testing::Values(
        DeleteCase{"a section between others, named in another case",
                   "[A]\nSize=3\n\n[B]\nSize=4\n\n[C]\nSize=5\n", "b",
                   "[A]\nSize=3\n\n[C]\nSize=5\n"},
        DeleteCase{"the last section", "[A]\nSize=3\n\n[B]\nSize=4\n", "B", "[A]\nSize=3\n\n"},
        DeleteCase{"comments inside go, those just before the next section stay with it",
                   "; my puzzles\n[A]\n; about A\nSize=3\n\n; about B\n\n# more\n[B]\nSize=4\n",
                   "A", "; my puzzles\n; about B\n\n# more\n[B]\nSize=4\n"},
        DeleteCase{"every part of a repeated section goes, keys before any section or an "
                   "unclosed one stay",
                   "top=1\n[A]\nSize=3\n[B]\nSize=4\n[a]\nNote=x\n[Broken\nSize=5\n", "A",
                   "top=1\n[B]\nSize=4\n[Broken\nSize=5\n"},
        DeleteCase{"the signature and CR LF line ends are kept",
                   "\xEF\xBB\xBF[A] ; old\r\nSize=3\r\n[B]\r\nSize=4", "A",
                   "\xEF\xBB\xBF[B]\r\nSize=4"},
        DeleteCase{"a name that is not there changes nothing", "[A]\nSize=3\n", "AB",
                   "[A]\nSize=3\n"}),
    NameByWhat);

// --- renaming a section --------------------------------------------------------

struct RenameCase {
    const char* what;
    std::string before;
    // Finds the section without regard to case, as the "[ a ]" and "[conca]" cases show.
    std::string from;
    // Written exactly as given, and then used to read the puzzle back.
    std::string to;
    std::string after;
};

class SectionRename : public testing::TestWithParam<RenameCase> {};

// After the byte comparison, the puzzle read under its new name must equal the one read under the
// old name in everything but that name.
TEST_P(SectionRename, ChangesOnlyTheNameInItsSectionLines) {
    const RenameCase& c = GetParam();
    EXPECT_EQ(WithRenamedPuzzleSection(c.before, c.from, c.to), c.after) << c.what;
    const TPuzzleFile before = TPuzzleFile::FromText(c.before);
    const TPuzzleFile after = TPuzzleFile::FromText(c.after);
    StoredPuzzle renamed = after.Read(c.to);
    // The name is the one permitted difference, so it is undone before the comparison.
    renamed.Case.Name = c.from;
    EXPECT_TRUE(SameStored(renamed, before.Read(c.from))) << c.what;
    // An equal count shows that the puzzle neither disappeared nor ran together with another.
    EXPECT_EQ(after.Names().size(), before.Names().size()) << c.what;
}

// Only the characters of the name are replaced: "[ a ]" becomes "[ New one ]" with its inner
// spaces, and "; note" after the bracket stays. "A=1", ";[A]" and "#[A]" are not section lines and
// so are left alone. In the last case both names are "ConcA" while the file says "[conca]", so the
// edit must still rewrite the line.
INSTANTIATE_TEST_SUITE_P(
    Files, SectionRename,
    testing::Values(RenameCase{"the text after the section line's bracket stays",
                               "[A] ; note\nSize=4\nSolution=X\n[B]\nSize=5\n", "A", "Zed",
                               "[Zed] ; note\nSize=4\nSolution=X\n[B]\nSize=5\n"},
                    RenameCase{"every part, with the spaces around the name",
                               "  [ a ]\nSize=4\n[B]\n[A]\n", "A", "New one",
                               "  [ New one ]\nSize=4\n[B]\n[New one]\n"},
                    RenameCase{"keys and comments that spell the name stay",
                               "[A]\nA=1\n;[A]\n#[A]\n", "A", "C", "[C]\nA=1\n;[A]\n#[A]\n"},
                    RenameCase{"the signature, CR LF and a last line without a line end",
                               "\xEF\xBB\xBF[B]\r\nSize=4\r\n[A]", "A", "C",
                               "\xEF\xBB\xBF[B]\r\nSize=4\r\n[C]"},
                    RenameCase{"into another spelling of the same name", "[conca]\nSize=4\n",
                               "ConcA", "ConcA", "[ConcA]\nSize=4\n"}),
    NameByWhat);

// --- deleting and renaming in the file -----------------------------------------

const std::string kLibrary = "[A]\nSize=4\n\n[B]\nSize=5\n";

struct FileEdit {
    const char* what;
    // Takes the path as an argument because the temporary folder is made only when the test runs,
    // after this table has been built.
    std::function<SaveResult(const std::string& path)> edit;
    SaveResult result;
    std::string after; // the library afterwards
};

class LibraryFileEdit : public testing::TestWithParam<FileEdit> {};

// Every case starts from a fresh copy of kLibrary. The result, the text and the folder's contents
// are all checked, so a refused edit that still touched the file would fail.
TEST_P(LibraryFileEdit, WritesOnlyWhenTheEditMayBeMade) {
    TemporaryFolder folder;
    const fs::path file = folder.path() / "PuzzleFile.ini";
    WriteFile(file, kLibrary);
    EXPECT_EQ(GetParam().edit(file.string()), GetParam().result) << GetParam().what;
    EXPECT_EQ(ReadFile(file), GetParam().after) << GetParam().what;
    std::vector<std::string> files = folder.Files();
    // The lock file may be left behind or not; erasing a name that is absent does nothing, so both
    // pass. Whatever else lies beside the library fails the check below.
    std::erase(files, "PuzzleFile.ini.lock");
    EXPECT_EQ(files, std::vector<std::string>{"PuzzleFile.ini"}) << "no temporary file stays";
}

// A place for the reason of a failed edit, which these cases do not read.
std::string& Reason() {
    // One string shared by all the edits, so it can still hold the text of an earlier case.
    static std::string reason;
    return reason;
}

// The edits that are refused expect kLibrary unchanged. "A" to "b" is refused because B is the
// same name in another case, and "x]" because it contains the bracket that closes a section line.
INSTANTIATE_TEST_SUITE_P(
    Edits, LibraryFileEdit,
    testing::Values(
        FileEdit{"delete",
                 [](const std::string& p) { return DeletePuzzleSection(p, "a", Reason()); },
                 SaveResult::Saved, "[B]\nSize=5\n"},
        FileEdit{"delete a puzzle that is not there",
                 [](const std::string& p) { return DeletePuzzleSection(p, "C", Reason()); },
                 SaveResult::NotFound, kLibrary},
        FileEdit{"rename",
                 [](const std::string& p) { return RenamePuzzleSection(p, "b", "C", Reason()); },
                 SaveResult::Saved, "[A]\nSize=4\n\n[C]\nSize=5\n"},
        FileEdit{"rename onto another puzzle's name",
                 [](const std::string& p) { return RenamePuzzleSection(p, "A", "b", Reason()); },
                 SaveResult::NameTaken, kLibrary},
        FileEdit{"rename a puzzle that is not there",
                 [](const std::string& p) { return RenamePuzzleSection(p, "C", "D", Reason()); },
                 SaveResult::NotFound, kLibrary},
        FileEdit{"rename to a name the library cannot hold",
                 [](const std::string& p) { return RenamePuzzleSection(p, "A", "x]", Reason()); },
                 SaveResult::BadName, kLibrary},
        FileEdit{"rename while another program holds the lock",
                 [](const std::string& p) {
                     // Needs a name: an unnamed lock would be released at the end of this
                     // statement, whereas this one is held until the rename has returned.
                     const FileLock other(p + ".lock", std::chrono::milliseconds(0));
                     // A short wait, so that the case ends quickly when the lock does not come
                     // free.
                     return RenamePuzzleSection(p, "A", "C", Reason(),
                                                std::chrono::milliseconds(20));
                 },
                 SaveResult::Busy, kLibrary}),
    NameByWhat);

// Shares only the suite's name with the fixture above. The cases with parameters are registered
// under "Edits/LibraryFileEdit", so plain tests and these do not clash.
TEST(LibraryFileEdit, ALibraryThatCannotBeReadInFullIsNotReplaced) {
    TemporaryFolder folder;
    const fs::path file = folder.path() / "PuzzleFile.ini";
    // The length is given because the text holds a NUL: 4 bytes for "[A]" and its line end, 1 for
    // the NUL, 4 for "[B]" and its line end. Without it the string would end after the first line.
    const std::string withNul("[A]\n\0[B]\n", 9);
    WriteFile(file, withNul);
    std::string reason;
    // Reading stops short at the NUL, so writing back an edited text could drop what follows it.
    // The edit is refused as a failed write, with a reason.
    EXPECT_EQ(DeletePuzzleSection(file.string(), "A", reason), SaveResult::Unwritable);
    EXPECT_NE(reason, "");
    EXPECT_EQ(ReadFile(file), withNul);
}

// The names passed are the old one and then the new one. A missing puzzle is reported by the old
// name, a taken or bad name by the new one.
TEST(LibraryFileEdit, FailuresAreReportedWithTheNamesOrAsASaveIs) {
    EXPECT_EQ(EditFailureMessage(SaveResult::NotFound, "/x/PuzzleFile.ini", "A", "B", ""),
              "There is no saved puzzle \"A\" any more");
    EXPECT_EQ(EditFailureMessage(SaveResult::NameTaken, "/x/PuzzleFile.ini", "A", "B", ""),
              "Cannot rename \"A\": a saved puzzle is already called \"B\"");
    // A busy library reads the same as in a failed save, with the new name passed on.
    EXPECT_EQ(EditFailureMessage(SaveResult::Busy, "/x/PuzzleFile.ini", "A", "B", ""),
              SaveFailureMessage(SaveResult::Busy, "/x/PuzzleFile.ini", "B", ""));
    EXPECT_EQ(
        EditFailureMessage(SaveResult::Unwritable, "/x/PuzzleFile.ini", "A", "B", "disk full"),
        "Unable to write to /x/PuzzleFile.ini: disk full");
    EXPECT_EQ(EditFailureMessage(SaveResult::BadName, "/x/PuzzleFile.ini", "A", "b]", ""),
              CheckPuzzleName("b]"));
}
