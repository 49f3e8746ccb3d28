// Saving cases to and loading them from the puzzle library through the window's
// buttons, with scripted answers and a library file in a temporary folder.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "library/puzzle_file.h"
#include "support/file_size_limit.h"
#include "support/sample_cases.h"
#include "support/test_names.h"
#include "support/window_fixture_gui.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

// Drives the window's Save and Load buttons against a library file and checks three things
// afterwards: the file's text, the current case, and the flag that marks unsaved changes. Tests
// write the file first if they need one, start the window, script the answers to the dialogs in
// the order they will come up, and then click. The click runs the whole dialog sequence, so an
// answer scripted after it would come too late. The main rule under test is that a cancelled,
// refused or failed save or load leaves the current case and the stored puzzles as they were.
const char* const SaveFirst = "Save current case first?";
const char* const NoSolution = "Solution not known, save anyway?";
const char* const NameCaption = "Save current puzzle";
const char* const NamePrompt = "Enter puzzle name";

// A 4x4 case with two stored hints: W and the Y of the bottom-right cell.
const std::string FourByFour = "[Four]\n"
                               "Size=4\n"
                               "FillLetters=AEEEHHLOORSTTT\n"
                               "GridLetters=W..............Y\n"
                               "Solution=WHATHEREOTTOLESY\n"
                               "Dictionary=1\n"
                               "Duplicates=1\n";

// Gives the tests the two buttons and the library's text, plus two ways of setting up trouble: a
// case without a solution and a path that cannot be written. The helpers that use form need
// StartWindow to have run.
class LibraryTest : public WindowTest {
protected:
    // Reads the file again at each call, so a comparison sees what reached the disk and not what
    // the window holds in memory.
    std::string Library() const { return ReadFile("PuzzleFile.ini"); }
    void ClickSave() { QTest::mouseClick(form->SaveBtn, Qt::LeftButton); }
    void ClickLoad() { QTest::mouseClick(form->LoadBtn, Qt::LeftButton); }
    // The case stands as a hand-entered one would: no name, no solution, changed.
    void MakeUnsavedCaseWithoutSolution() {
        // The empty name also becomes the text the name box opens with, which is why
        // SaveWithoutSolution expects "" there.
        form->CurCase.Name = "";
        form->CurCase.Solution = "";
        form->CaseModified = true;
    }
    // A library path whose folder is a plain file, so that no write can succeed
    // (whoever runs the tests, root included).
    std::string UnwritableLibrary() {
        WriteFile("not-a-folder", "x");
        // The lock file is opened beside the library, so its path runs through the plain file too
        // and the open fails with ENOTDIR before the library itself is touched.
        return FilePath("not-a-folder") + "/PuzzleFile.ini";
    }
};

TEST_F(LibraryTest, SavingTheDefaultCaseWritesTheSevenLineSection) {
    TForm1& w = StartWindow();
    dialogs.ExpectInput(NameCaption, NamePrompt, "Default", "Default");
    ClickSave();
    // The whole text is compared, so a change in key order, spelling or line ends shows up here as
    // well as a wrong value.
    EXPECT_EQ(Library(), kDefaultSection);
    EXPECT_EQ(w.CurCase.Name, "Default");
    EXPECT_FALSE(w.CaseModified);
}

TEST_F(LibraryTest, SavingUnderAnExistingNameReplacesItsKeysAndKeepsTheRest) {
    // The section is spelled default, the case is named Default and the name typed below is
    // DEFAULT: all three must meet in one section. Size and Solution hold values the save has to
    // replace, and Note is a key the program does not write.
    WriteFile("PuzzleFile.ini", "[First]\nSize=4\n\n[default]\nSize=5\nSolution=OLD\nNote=mine\n\n"
                                "[Last]\nSize=3\n");
    TForm1& w = StartWindow();
    w.Duplicates->setChecked(true);
    dialogs.ExpectInput(NameCaption, NamePrompt, "Default", "DEFAULT");
    ClickSave();
    // Opened afresh from the file. The section keeps its place and its stored spelling, default,
    // while the current case takes the name as typed.
    const TPuzzleFile library = TPuzzleFile::Open(w.PuzzleFileName);
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"First", "default", "Last"}));
    const StoredPuzzle stored = library.Read("Default");
    EXPECT_EQ(stored.Case.Size, 3);
    EXPECT_EQ(stored.Case.Solution, "TUBERAANY");
    // A section without this key selects dictionary 1 when loaded, as LoadedSettings shows, so the
    // 0 comes from the save.
    EXPECT_EQ(stored.Case.Dictionary, 0);
    EXPECT_TRUE(stored.Duplicates);
    EXPECT_NE(Library().find("Note=mine"), std::string::npos);
    EXPECT_EQ(library.Read("First").Case.Size, 4);
    EXPECT_EQ(w.CurCase.Name, "DEFAULT");
    EXPECT_EQ(w.CurrentLbl->text(), "Current Puzzle: Default") << "the label is not refreshed";
}

TEST_F(LibraryTest, CancellingTheNameBoxSavesNothing) {
    WriteFile("PuzzleFile.ini", FourByFour);
    TForm1& w = StartWindow();
    // Borrowing the name of the stored 4x4 case makes the box offer a name that exists. The
    // current case is still the 3x3 default, so a write despite the cancel would change the file.
    w.CurCase.Name = "Four";
    w.CaseModified = true;
    dialogs.ExpectInput(NameCaption, NamePrompt, "Four", std::nullopt);
    ClickSave();
    EXPECT_EQ(Library(), FourByFour) << "the stored case of that name is not replaced";
    EXPECT_TRUE(w.CaseModified);
}

TEST_F(LibraryTest, CancellingTheNameBoxAfterSaveFirstEndsTheLoad) {
    WriteFile("PuzzleFile.ini", FourByFour);
    TForm1& w = StartWindow();
    w.CurCase.Name = "Four";
    w.CaseModified = true;
    // A copy taken before the click, so that the comparison below covers the whole case and not
    // just its name.
    const TCaserec before = w.CurCase;
    dialogs.ExpectYesNoCancel(SaveFirst, Answer::Yes);
    dialogs.ExpectInput(NameCaption, NamePrompt, "Four", std::nullopt);
    // Cancelling the save cancels the load with it. If the load went on, a case picked from the
    // list would replace the changes the user had just asked to keep.
    ClickLoad(); // no list follows
    EXPECT_EQ(Library(), FourByFour);
    EXPECT_EQ(w.CurCase, before);
    EXPECT_TRUE(w.CaseModified);
}

// One answer to the question about the missing solution. Yes saves and clears the changed flag; No
// saves nothing but clears the flag too, since the user has given the changes up; Cancel saves
// nothing and leaves the flag set.
struct UnknownSolutionCase {
    Answer answer;
    bool saved;
    bool modifiedAfter;
};

class SaveWithoutSolution : public LibraryTest,
                            public testing::WithParamInterface<UnknownSolutionCase> {};

TEST_P(SaveWithoutSolution, AsksFirstAndSavesOnlyOnYes) {
    TForm1& w = StartWindow();
    MakeUnsavedCaseWithoutSolution();
    dialogs.ExpectYesNoCancel(NoSolution, GetParam().answer);
    // The name box follows the question on Yes alone, so for No and Cancel none is scripted.
    if (GetParam().saved)
        dialogs.ExpectInput(NameCaption, NamePrompt, "", "Hand made");
    ClickSave();
    // After No or Cancel nothing has been written, and the library opens with no names in it.
    EXPECT_EQ(TPuzzleFile::Open(w.PuzzleFileName).Names().size(), GetParam().saved ? 1u : 0u);
    EXPECT_EQ(w.CaseModified, GetParam().modifiedAfter);
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveWithoutSolution,
                         testing::Values(UnknownSolutionCase{Answer::Yes, true, false},
                                         UnknownSolutionCase{Answer::No, false, false},
                                         UnknownSolutionCase{Answer::Cancel, false, true}),
                         [](const auto& info) { return AnswerName(info.param.answer); });

// Names that cannot be stored. A name becomes a section header, [name], on a line of its own, so a
// bracket or a line break inside it would change how the file is read back.
class RefusedName : public LibraryTest, public testing::WithParamInterface<std::string> {};

TEST_P(RefusedName, IsReportedAndNothingIsWritten) {
    TForm1& w = StartWindow();
    w.CaseModified = true;
    dialogs.ExpectInput(NameCaption, NamePrompt, "Default", GetParam());
    // The expected text comes from CheckPuzzleName, so the test fixes that the user is told that
    // reason, not how it is worded. The dereference needs a reason to exist: a name the function
    // accepts must not be added to the list below.
    dialogs.ExpectMessage(*CheckPuzzleName(GetParam()));
    ClickSave();
    EXPECT_EQ(Library(), "");
    EXPECT_EQ(w.CurCase.Name, "Default");
    EXPECT_TRUE(w.CaseModified);
}

// GoogleTest wants letters, digits or underscores in the names of parameterized tests, so
// brackets, blanks and the empty name have to be spelled out.
INSTANTIATE_TEST_SUITE_P(Names, RefusedName,
                         testing::Values("", "a]b", "[x", " lead", "trail ", "two\nlines"),
                         [](const auto& info) { return SpelledName(info.param); });

TEST_F(LibraryTest, AFailedWriteIsReportedAndTheCaseStaysUnsaved) {
    TForm1& w = StartWindow();
    // Set after the window has started and before the click: the save goes by the path as it
    // stands at that moment.
    w.PuzzleFileName = UnwritableLibrary();
    w.CaseModified = true;
    dialogs.ExpectInput(NameCaption, NamePrompt, "Default", "Default");
    dialogs.ExpectMessage("Unable to write to " + w.PuzzleFileName + ": its lock file " +
                          w.PuzzleFileName + ".lock cannot be opened: " + std::strerror(ENOTDIR));
    ClickSave();
    // The flag may be cleared only once the write has succeeded; otherwise the next load would
    // drop the case without asking.
    EXPECT_TRUE(w.CaseModified);
}

TEST_F(LibraryTest, AFailedWriteLeavesTheOldLibraryAsItWas) {
    WriteFile("PuzzleFile.ini", FourByFour);
    TForm1& w = StartWindow();
    w.CaseModified = true;
    dialogs.ExpectInput(NameCaption, NamePrompt, "Default", "Default");
    dialogs.ExpectMessage("Unable to write to " + w.PuzzleFileName + ": " + std::strerror(EFBIG));
    {
        // The limit is the size of the present library, so the same library with the Default
        // section added no longer fits and the write fails with EFBIG. The block ends the limit
        // before the checks run.
        const FileSizeLimit diskFull(FourByFour.size());
        ClickSave();
    }
    EXPECT_EQ(Library(), FourByFour);
    EXPECT_TRUE(w.CaseModified);
}

TEST_F(LibraryTest, ALibraryThatIsNotARegularFileIsNotReplaced) {
    // The FIFO has to exist before the save. Opening one for reading can block until a writer
    // comes, so the save must look at the kind of file before it opens it.
    ASSERT_EQ(::mkfifo(FilePath("PuzzleFile.ini").c_str(), 0600), 0);
    TForm1& w = StartWindow();
    w.CaseModified = true;
    dialogs.ExpectInput(NameCaption, NamePrompt, "Default", "Default");
    dialogs.ExpectMessage("Unable to write to " + w.PuzzleFileName + ": it is not a regular file");
    ClickSave();
    struct stat info {};
    // lstat looks at the directory entry itself. Had the save put a new file in its place, the
    // entry would now be a regular file. Library() is not used because reading a FIFO can block.
    ASSERT_EQ(::lstat(w.PuzzleFileName.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(w.CaseModified);
}

TEST_F(LibraryTest, AFailedSaveBeforeALoadEndsTheLoadAndTheCaseStaysUnsaved) {
    TForm1& w = StartWindow();
    w.PuzzleFileName = UnwritableLibrary();
    w.CaseModified = true;
    dialogs.ExpectYesNoCancel(SaveFirst, Answer::Yes);
    dialogs.ExpectInput(NameCaption, NamePrompt, "Default", "Default");
    dialogs.ExpectMessage("Unable to write to " + w.PuzzleFileName + ": its lock file " +
                          w.PuzzleFileName + ".lock cannot be opened: " + std::strerror(ENOTDIR));
    // A failed save ends the load just as a cancelled one does, since the changes are still
    // nowhere but in the window.
    ClickLoad(); // no list follows
    EXPECT_TRUE(w.CaseModified);
}

// One answer to "Save current case first?". Yes saves and goes on to the list, No goes on without
// saving, Cancel ends the load. After No the flag is clear even though the list is then cancelled:
// the changes count as given up.
struct SaveFirstCase {
    Answer answer;
    bool listShown;
    bool savedFirst;
    bool modifiedAfter;
};

class SaveFirstQuestion : public LibraryTest, public testing::WithParamInterface<SaveFirstCase> {};

TEST_P(SaveFirstQuestion, ComesBeforeTheListWhenTheCaseChanged) {
    WriteFile("PuzzleFile.ini", FourByFour);
    TForm1& w = StartWindow();
    w.CaseModified = true;
    dialogs.ExpectYesNoCancel(SaveFirst, GetParam().answer);
    if (GetParam().savedFirst)
        dialogs.ExpectInput(NameCaption, NamePrompt, "Default", "Default");
    if (GetParam().listShown) {
        // After Yes the list already holds the section just saved, at index 1, and opens on it as
        // the current case. After No the current case is not in the library and the list opens on
        // its first entry, index 0.
        const std::vector<std::string> entries = GetParam().savedFirst
                                                     ? std::vector<std::string>{"Four", "Default"}
                                                     : std::vector<std::string>{"Four"};
        dialogs.ExpectList(entries, GetParam().savedFirst ? 1 : 0, std::nullopt);
    }
    ClickLoad();
    EXPECT_EQ(w.CaseModified, GetParam().modifiedAfter);
    EXPECT_EQ(w.CurCase.Name, "Default");
    // Equal text means nothing was saved, so equality must hold exactly in the rows where
    // savedFirst is false.
    EXPECT_EQ(Library() == FourByFour, !GetParam().savedFirst);
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveFirstQuestion,
                         testing::Values(SaveFirstCase{Answer::Yes, true, true, false},
                                         SaveFirstCase{Answer::No, true, false, false},
                                         SaveFirstCase{Answer::Cancel, false, false, true}),
                         [](const auto& info) { return AnswerName(info.param.answer); });

TEST_F(LibraryTest, TheListOpensOnTheCurrentCaseWithoutRegardToCase) {
    WriteFile("PuzzleFile.ini", "[Zeta]\n[DEFAULT]\n[Mid]\n");
    StartWindow();
    // The current case is Default and the section DEFAULT stands at index 1. A comparison that
    // minded the case of letters would find no match.
    dialogs.ExpectList({"Zeta", "DEFAULT", "Mid"}, 1, std::nullopt);
    ClickLoad();
}

TEST_F(LibraryTest, AFileThatIsNotALibraryListsWhatCanBeRead) {
    // Holds a byte order mark, a line outside a section, a name that is not valid UTF-8, a header
    // without its closing bracket, and keys that are empty or raw bytes. Three headers are
    // complete, and those three are listed, with the bytes of the first unchanged.
    WriteFile("PuzzleFile.ini",
              std::string("\xef\xbb\xbfjunk\n[\xe9t\xe9]\n[Open\nSize=4\n=\n[Empty]\n"
                          "\xff\xfe=\x01\n[Last]\nSize=0x\n"));
    TForm1& w = StartWindow();
    const TCaserec before = w.CurCase;
    // Picks index 2, Last. Its Size=0x is no number, and the 9 in the message shows the load going
    // by size 3: 3 times 3 cells.
    dialogs.ExpectList({"\xe9t\xe9", "Empty", "Last"}, 0, 2);
    dialogs.ExpectMessage("Error in puzzle Last. Not loaded\rMust be 9 Fill letters ( )+grid "
                          "letters ( )");
    ClickLoad();
    EXPECT_EQ(w.CurCase, before);
}

TEST_F(LibraryTest, OKOnAnEmptyLibraryLoadsNothing) {
    TForm1& w = StartWindow();
    const TCaserec before = w.CurCase;
    // The list has no entry to open on, hence -1, and OK then returns index 0, which names no
    // puzzle. The load has to check the index against the list before using it.
    dialogs.ExpectList({}, -1, 0);
    ClickLoad();
    EXPECT_EQ(w.CurCase, before);
}

TEST_F(LibraryTest, SaveThenLoadGivesTheCaseBackWithItsHints) {
    TForm1& w = StartWindow();
    dialogs.ExpectInput(NameCaption, NamePrompt, "Default", "Round trip");
    ClickSave();
    // Moves the hint count away from the stored 1, so that the 1 found after loading comes from
    // the file. No save question is scripted: changing the number of hints does not mark the case
    // as changed.
    w.Prefill->setValue(4);
    dialogs.ExpectList({"Round trip"}, 0, 0);
    ClickLoad();
    EXPECT_EQ(GridTexts(), kDefaultCaseCells);
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(w.Prefill->value(), 1);
    EXPECT_EQ(w.CurCase.Name, "Round trip");
    EXPECT_EQ(w.CurCase.Solution, "TUBERAANY");
    EXPECT_EQ(w.CurCase.StartHints, 1);
    EXPECT_EQ(w.CurrentLbl->text(), "Current Puzzle: Round trip");
    EXPECT_EQ(w.HintOrder.size(), 9u);
    // Hint cells are counted from 1, so 3 is the cell of the B in "..B......", whose index in the
    // string is 2.
    EXPECT_EQ(w.HintOrder.back(), 3) << "the stored hint comes last";
    EXPECT_FALSE(w.CaseModified);
}

TEST_F(LibraryTest, AFourByFourCaseLoadedOnAThreeByThreeGrid) {
    WriteFile("PuzzleFile.ini", kDefaultSection + FourByFour);
    TForm1& w = StartWindow();
    // The load has a size to change only if the window starts at 3x3, entry 0 of the size group;
    // 4x4 is entry 1.
    ASSERT_EQ(w.Sizegrp->ItemIndex(), 0);
    dialogs.ExpectList({"Default", "Four"}, 0, 1);
    ClickLoad();
    EXPECT_EQ(w.Sizegrp->ItemIndex(), 1);
    EXPECT_EQ(w.GridSize, 4);
    EXPECT_EQ(w.Grid->ColCount(), 4);
    // The maximum is the number of cells, 4 times 4, and the value is the number of letters in
    // GridLetters, W and Y. With the 14 letters of the pool they make up the 16.
    EXPECT_EQ(w.Prefill->maximum(), 16);
    EXPECT_EQ(w.Prefill->value(), 2);
    EXPECT_EQ(GridTexts(), (std::vector<std::string>{"W", " ", " ", " ", " ", " ", " ", " ", " ",
                                                     " ", " ", " ", " ", " ", " ", "Y"}));
    EXPECT_EQ(Pool(), "AEEEHHLOORSTTT");
    EXPECT_EQ(w.DicGrp->ItemIndex(), 1);
    EXPECT_EQ(dic->DicFileName(), FilePath("Full.Dic"));
    EXPECT_TRUE(w.Duplicates->isChecked());
    EXPECT_EQ(w.CurCase.Dictionary, 1);
    EXPECT_EQ(w.CurCase.PrefilledCount, 2);
}

TEST_F(LibraryTest, ACaseWithoutSolutionIsShownAsStored) {
    // Solution= with nothing after it means a case without a solution and is accepted, whereas a
    // section lacking the key is refused, as RefusedSection shows.
    WriteFile("PuzzleFile.ini", "[Hand]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\n"
                                "Solution=\nDictionary=0\nDuplicates=0\n");
    TForm1& w = StartWindow();
    dialogs.ExpectList({"Hand"}, 0, 0);
    // Hints are taken from the solution, so with none the window says so and shows the letters of
    // GridLetters as they stand.
    dialogs.ExpectMessage("Cannot pre-fill, solution not yet calculated");
    ClickLoad();
    EXPECT_EQ(GridTexts(), kDefaultCaseCells);
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(w.CurCase.Name, "Hand");
    EXPECT_EQ(w.CurCase.Solution, "");
}

struct RefusedCase {
    const char* what;
    const char* section;
    const char* message;
};

// Sections that are read but refused. The size, grid and case change after the checks have passed;
// the dictionary and the duplicates box change before them and stay changed.
class RefusedSection : public LibraryTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSection, IsReportedAndTheCurrentCaseStays) {
    WriteFile("PuzzleFile.ini", GetParam().section);
    TForm1& w = StartWindow();
    const TCaserec before = w.CurCase;
    dialogs.ExpectList({"Bad"}, 0, 0);
    dialogs.ExpectMessage(GetParam().message);
    ClickLoad();
    EXPECT_EQ(w.CurCase, before);
    EXPECT_EQ(w.Sizegrp->ItemIndex(), 0);
    // The hint count belongs to the case that stays, so it has to agree with that case's one
    // stored letter.
    EXPECT_EQ(w.Prefill->value(), 1);
    EXPECT_EQ(GridTexts(), kDefaultCaseCells);
    EXPECT_TRUE(w.Duplicates->isChecked()) << "the section's setting is applied before the checks";
    EXPECT_EQ(w.DicGrp->ItemIndex(), 1) << "the section's dictionary is chosen before the checks";
}

// A key that is absent shows as a blank in the message and so fails the length check. In the size
// 2 row the lengths agree, ABC and D for 4 cells and a solution of 4 letters, which leaves the
// size as the one ground for refusal.
INSTANTIATE_TEST_SUITE_P(
    Sections, RefusedSection,
    testing::Values(
        RefusedCase{"a solution one letter short",
                    "[Bad]\nFillLetters=AAENRTUY\nGridLetters=..B......\nSolution=TUBERAAN\n",
                    "Error in puzzle Bad. Not loaded\rIf solution exists, it m contain 9 "
                    "letters(TUBERAAN)"},
        RefusedCase{"no solution key", "[Bad]\nFillLetters=AAENRTUY\nGridLetters=..B......\n",
                    "Error in puzzle Bad. Not loaded\rIf solution exists, it m contain 9 "
                    "letters( )"},
        RefusedCase{"no keys at all", "[Bad]\n",
                    "Error in puzzle Bad. Not loaded\rMust be 9 Fill letters ( )+grid "
                    "letters ( )"},
        RefusedCase{"size 2", "[Bad]\nSize=2\nFillLetters=ABC\nGridLetters=D...\nSolution=DABC\n",
                    "Error in puzzle Bad. Not loaded\rSize must be 3, 4 or 5 (2)"},
        RefusedCase{"size 6",
                    "[Bad]\nSize=6\nFillLetters=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\n"
                    "GridLetters=....................................\nSolution=\n",
                    "Error in puzzle Bad. Not loaded\rSize must be 3, 4 or 5 (6)"}),
    NameByWhat);

// The keys added to an otherwise good section, and the dictionary entry and duplicates box they
// lead to.
struct SettingsCase {
    const char* what;
    const char* keys;
    int dicGrp;
    bool duplicates;
};

class LoadedSettings : public LibraryTest, public testing::WithParamInterface<SettingsCase> {};

TEST_P(LoadedSettings, ChooseTheDictionaryAndTheDuplicatesBox) {
    WriteFile("PuzzleFile.ini", std::string(kDefaultSection) +
                                    "[Case]\nSize=3\nFillLetters=AAENRTUY\n"
                                    "GridLetters=..B......\nSolution=TUBERAANY\n" +
                                    GetParam().keys);
    TForm1& w = StartWindow();
    // The list opens on Default, the current case, and index 1 picks the section under test.
    dialogs.ExpectList({"Default", "Case"}, 0, 1);
    ClickLoad();
    EXPECT_EQ(w.DicGrp->ItemIndex(), GetParam().dicGrp) << GetParam().keys;
    EXPECT_EQ(w.Duplicates->isChecked(), GetParam().duplicates) << GetParam().keys;
    EXPECT_EQ(w.CurCase.Name, "Case");
}

// Numbers may be hexadecimal. In these rows Duplicates is off for 0 and 0x0, and on for 2, for the
// unreadable "no" and for a missing key. Dictionary 7 and a missing key both end at entry 1, while
// -1 leaves no entry chosen.
INSTANTIATE_TEST_SUITE_P(Keys, LoadedSettings,
                         testing::Values(SettingsCase{"both 0", "Dictionary=0\nDuplicates=0\n", 0,
                                                      false},
                                         SettingsCase{"hexadecimal 1 and duplicates 2",
                                                      "Dictionary=0x1\nDuplicates=2\n", 1, true},
                                         SettingsCase{"dictionary 7 and duplicates no",
                                                      "Dictionary=7\nDuplicates=no\n", 1, true},
                                         SettingsCase{"dictionary minus 1 and hexadecimal 0",
                                                      "Dictionary=-1\nDuplicates=0x0\n", -1, false},
                                         SettingsCase{"neither key", "", 1, true}),
                         NameByWhat);

TEST_F(LibraryTest, TheButtonsDoNothingWhileBusy) {
    WriteFile("PuzzleFile.ini", FourByFour);
    TForm1& w = StartWindow();
    // With the case changed, a load that did start would ask to save first; no dialog is scripted
    // for either click.
    w.CaseModified = true;
    w.ShowStopPanel(0, 0);
    ClickLoad();
    ClickSave();
    w.HideStopPanel();
    EXPECT_EQ(Library(), FourByFour);
    EXPECT_TRUE(w.CaseModified);
}

TEST_F(LibraryTest, LoadingEndsAManualEntry) {
    WriteFile("PuzzleFile.ini", FourByFour);
    TForm1& w = StartWindow();
    // Sets by hand the state a manual entry leaves: no hints, the hint box disabled and the button
    // for ending the entry on show. The load has to undo all of it, or the loaded case could not
    // be given hints.
    w.ManualEntry = true;
    w.Prefill->setValue(0);
    w.Prefill->setEnabled(false);
    w.SetCurrentBtn->show();
    dialogs.ExpectList({"Four"}, 0, 0);
    ClickLoad();
    EXPECT_FALSE(w.ManualEntry);
    // isHidden tells whether the button itself was hidden; isVisible would also depend on its
    // parent windows being shown.
    EXPECT_TRUE(w.SetCurrentBtn->isHidden());
    EXPECT_TRUE(w.Prefill->isEnabled());
    EXPECT_EQ(w.Prefill->value(), 2);
}

// Sections whose values cannot make a case are refused naming the key, and
// the current case stays.
TEST_F(LibraryTest, ASectionWithAValueThatCannotBeReadIsRefusedNamingTheKey) {
    struct Refused {
        std::string section, detail;
    };
    // The first solution has the right length, 9, so it is its characters that are refused. The
    // second size is too large for a 32-bit int, and the message must quote it as written and not
    // as some wrapped number.
    const std::vector<Refused> sections = {
        {"[Odd]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\nSolution=TUB3RAAN?\n",
         "Solution may hold only the letters A to Z (TUB3RAAN?)"},
        {"[Odd]\nSize=99999999999\nFillLetters=AAENRTUY\nGridLetters=..B......\n"
         "Solution=TUBERAANY\n",
         "Size must be 3, 4 or 5 (99999999999)"},
    };
    TForm1& w = StartWindow();
    const TCaserec before = w.CurCase;
    for (const Refused& refused : sections) {
        // The same window loads both sections, so the library has to be read anew at each click.
        WriteFile("PuzzleFile.ini", refused.section);
        dialogs.ExpectList({"Odd"}, 0, 0);
        dialogs.ExpectMessage("Error in puzzle Odd. Not loaded\r" + refused.detail);
        ClickLoad();
        // Checked inside the loop, so that a dialog that did not come is reported for the section
        // that caused it and not carried into the next round.
        dialogs.VerifyDone();
        EXPECT_EQ(w.CurCase, before) << refused.detail;
        EXPECT_EQ(Pool(), "AAENRTUY") << refused.detail;
    }
}

// A library read only in part says so, naming the line, and lists what was read.
TEST_F(LibraryTest, ALibraryWithANulByteSaysSoAndListsThePuzzlesBeforeIt) {
    WriteFile("PuzzleFile.ini", FourByFour + std::string("\0", 1) + "[Hidden]\nSize=3\n");
    StartWindow();
    dialogs.ExpectMessage("The puzzle library " + FilePath("PuzzleFile.ini") +
                          " cannot be read whole: line 8 holds a NUL byte, and the puzzles from "
                          "there on cannot be read");
    dialogs.ExpectList({"Four"}, 0, -1);
    ClickLoad();
}

TEST_F(LibraryTest, AHugeValueIsShownShortened) {
    // About a million letters, 1,048,576, against the 200 and an ellipsis that the message may
    // show. The section lacks Solution too, but the letter count is checked first and is what gets
    // reported.
    const std::string letters(1 << 20, 'A');
    WriteFile("PuzzleFile.ini", "[Huge]\nFillLetters=" + letters + "\nGridLetters=.........\n");
    StartWindow();
    const std::string shown = std::string(200, 'A') + "\xE2\x80\xA6";
    dialogs.ExpectList({"Huge"}, 0, 0);
    dialogs.ExpectMessage("Error in puzzle Huge. Not loaded\rMust be 9 Fill letters (" + shown +
                          ")+grid letters (.........)");
    ClickLoad();
}

TEST_F(LibraryTest, AnAccentedNameIsKeptAsUtf8AndShownAsTyped) {
    const std::string cafe = "Caf\xC3\xA9";
    TForm1& w = StartWindow();
    dialogs.ExpectInput(NameCaption, NamePrompt, "Default", cafe);
    ClickSave();
    // The accented letter takes two bytes in UTF-8, so the name has five bytes and the header with
    // its brackets seven.
    EXPECT_EQ(Library().substr(0, 7), "[" + cafe + "]");
    dialogs.ExpectList({cafe}, 0, 0);
    ClickLoad();
    EXPECT_EQ(w.CurrentLbl->text(), QString::fromUtf8("Current Puzzle: Caf\u00e9"));
}

} // namespace
