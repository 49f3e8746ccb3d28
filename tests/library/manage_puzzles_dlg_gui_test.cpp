// The "Manage puzzles" dialog on the real widget, clicked as a person does, with
// scripted questions and a library file in a temporary folder.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "library/manage_puzzles_dlg_gui.h"
#include "library/puzzle_file.h"
#include "support/manage_puzzles_gui.h"
#include "support/scripted_dialogs.h"
#include "support/temporary_folder.h"
#include "support/test_names.h"
#include "util/message_text.h"

namespace {

// A 4 by 4 puzzle with its solution: 16 letters that begin with W and end with Y, as the grid
// does.
const std::string Four =
    "[Four]\nSize=4\nFillLetters=AEEEHHLOORSTTT\nGridLetters=W..............Y\n"
    "Solution=WHATHEREOTTOLESY\nDictionary=1\nDuplicates=1\n";
// No solution, so the list must say "not known". The section line has to stay first, since the
// rename cases cut off its 6 characters, "[Hand]".
const std::string Hand = "[Hand]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\n"
                         "Solution=\nDictionary=0\nDuplicates=0\n";
// Has no Size and is still listed as 3x3. The comment above the section belongs to it and must
// outlive the deletion of the puzzle before it.
const std::string Odd = "; kept as it is\n[Odd]\nDictionary=-1\n";
// The order here is the order of the rows: Four is 0, Hand 1, Odd 2.
const std::string Library = Four + "\n" + Hand + "\n" + Odd;

using Rows = std::vector<std::vector<std::string>>;

// The library is on disk before a test body runs, but the dialog is made only by Open, so a test
// can first write another text. Shown, Selected and ClickRow use the dialog and need Open to have
// been called.
class ManagePuzzlesTest : public testing::Test {
protected:
    ManagePuzzlesTest() { WriteFile(path(), Library); }

    std::string path() const { return (folder.path() / "PuzzleFile.ini").string(); }
    std::string Text() const { return ReadFile(path()); }

    // The reference returned is good until the next Open or the end of the test. With no name
    // given, the tests rely on the first row being selected.
    TManagePuzzlesDlg& Open(const std::string& selected = "") {
        dialog = std::make_unique<TManagePuzzlesDlg>(dialogs, path(), selected);
        // Both callbacks write to one list, so a test can check that a change was announced once,
        // and that a refused or cancelled one was not announced at all.
        dialog->OnRenamed = [this](const std::string& from, const std::string& to) {
            told.push_back("renamed " + from + " to " + to);
        };
        dialog->OnDeleted = [this](const std::string& name) { told.push_back("deleted " + name); };
        dialog->show();
        return *dialog;
    }
    // Reads the cells of the widget rather than the file, so a list that was not refreshed after
    // an edit shows up.
    Rows Shown() const {
        Rows rows;
        for (int r = 0; r < dialog->PuzzleTable->topLevelItemCount(); ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < dialog->PuzzleTable->columnCount(); ++c)
                row.push_back(dialog->PuzzleTable->topLevelItem(r)->text(c).toStdString());
            rows.push_back(row);
        }
        return rows;
    }
    std::string Selected() const { return SelectedPuzzle(*dialog); }
    void ClickRow(int row) { ClickPuzzleRow(*dialog, row); }
    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    TemporaryFolder folder;
    ScriptedDialogs dialogs;
    // Declared after the folder and the scripted dialogs it is built with, so it is destroyed
    // before them.
    std::unique_ptr<TManagePuzzlesDlg> dialog;
    std::vector<std::string> told;
};

} // namespace

TEST_F(ManagePuzzlesTest, ListsEveryPuzzleWithItsSizeDictionaryAndSolution) {
    TManagePuzzlesDlg& d = Open("HAND");
    EXPECT_EQ(d.windowTitle(), "Manage puzzles");
    const QTreeWidgetItem* header = d.PuzzleTable->headerItem();
    EXPECT_EQ(header->text(0), "Name");
    EXPECT_EQ(header->text(1), "Size");
    EXPECT_EQ(header->text(2), "Dictionary");
    EXPECT_EQ(header->text(3), "Solution");
    // The third column follows the Dictionary key: 1 is "Large", 0 is "Medium" and -1 is "none".
    EXPECT_EQ(Shown(), (Rows{{"Four", "4x4", "Large", "known"},
                             {"Hand", "3x3", "Medium", "not known"},
                             {"Odd", "3x3", "none", "not known"}}));
    EXPECT_EQ(Selected(), "Hand") << "the shown puzzle, named without regard to case";
    EXPECT_TRUE(d.RenameBtn->isEnabled());
    EXPECT_TRUE(d.DeleteBtn->isEnabled());
}

TEST_F(ManagePuzzlesTest, AnEmptyLibraryOffersNothingToChange) {
    // Replaces the text from the constructor, and has to come before Open for the dialog to start
    // out empty.
    WriteFile(path(), "");
    TManagePuzzlesDlg& d = Open("Default");
    EXPECT_EQ(Shown(), Rows{});
    EXPECT_FALSE(d.RenameBtn->isEnabled());
    EXPECT_FALSE(d.DeleteBtn->isEnabled());
    Click(d.DeleteBtn); // no question may come
}

TEST_F(ManagePuzzlesTest, DeleteAsksFirstAndNoKeepsThePuzzle) {
    TManagePuzzlesDlg& d = Open();
    ClickRow(1);
    dialogs.ExpectYesNo("Delete the saved puzzle \"Hand\"?", Answer::No);
    Click(d.DeleteBtn);
    // Makes sure the first question was really asked before the second one is scripted.
    dialogs.VerifyDone();
    EXPECT_EQ(Text(), Library);
    EXPECT_TRUE(told.empty());

    dialogs.ExpectYesNo("Delete the saved puzzle \"Hand\"?", Answer::Yes);
    Click(d.DeleteBtn);
    dialogs.VerifyDone();
    // The blank line after Hand goes with it, while the comment before [Odd] stays, which leaves
    // exactly Four, one blank line and Odd.
    EXPECT_EQ(Text(), Four + "\n" + Odd);
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Selected(), "Odd") << "the next puzzle comes up";
    EXPECT_EQ(told, std::vector<std::string>{"deleted Hand"});
}

TEST_F(ManagePuzzlesTest, APuzzleDeletedMeanwhileIsReportedAndTheListReadAfresh) {
    TManagePuzzlesDlg& d = Open("Four");
    // Changed behind the open dialog, whose list still shows Four. The question is therefore asked
    // as usual, and only the edit finds the puzzle gone.
    WriteFile(path(), Hand);
    dialogs.ExpectYesNo("Delete the saved puzzle \"Four\"?", Answer::Yes);
    dialogs.ExpectMessage("There is no saved puzzle \"Four\" any more");
    Click(d.DeleteBtn);
    EXPECT_EQ(Shown(), (Rows{{"Hand", "3x3", "Medium", "not known"}}));
    EXPECT_EQ(Text(), Hand);
    EXPECT_TRUE(told.empty());
}

TEST_F(ManagePuzzlesTest, ALibraryThatCannotBeReadInFullIsNeitherEditedNorReplaced) {
    const std::string withNul = Hand + std::string("\0", 1) + Four;
    WriteFile(path(), withNul);
    TManagePuzzlesDlg& d = Open();
    EXPECT_EQ(Shown().size(), 1u) << "what can be read is listed";
    dialogs.ExpectYesNo("Delete the saved puzzle \"Hand\"?", Answer::Yes);
    dialogs.ExpectMessage("Unable to write to " + path() +
                          ": it cannot be read whole (line 8 holds a NUL byte, and the puzzles "
                          "from there on cannot be read)");
    Click(d.DeleteBtn);
    EXPECT_EQ(Text(), withNul);
    EXPECT_EQ(Selected(), "Hand");
}

struct RenameCase {
    const char* what;
    std::optional<std::string> typed; // nothing: the name box is cancelled
    // Nothing means that no message is expected.
    std::optional<std::string> message;
    std::string library; // afterwards
    // The row selected afterwards: the new name after a rename, "Hand" otherwise.
    std::string selected;
};

// Takes the parameter interface alone, because ManagePuzzlesTest already derives from
// testing::Test and TestWithParam would bring in a second copy of that base.
class RenameInDialog : public ManagePuzzlesTest, public testing::WithParamInterface<RenameCase> {};

TEST_P(RenameInDialog, RenamesOnlyToAFreeNameTheLibraryCanHold) {
    const RenameCase& c = GetParam();
    TManagePuzzlesDlg& d = Open();
    ClickRow(1);
    // The box must come up already filled with the present name.
    dialogs.ExpectInput("Rename puzzle", "New name for \"Hand\"", "Hand", c.typed);
    if (c.message)
        dialogs.ExpectMessage(*c.message);
    Click(d.RenameBtn);
    dialogs.VerifyDone();
    EXPECT_EQ(Text(), c.library) << c.what;
    EXPECT_EQ(Selected(), c.selected) << c.what;
    // The expected text tells whether a rename takes place. Only then is c.typed read below, so
    // the cancelled case never reads an empty optional.
    const bool renamed = c.library != Library;
    EXPECT_EQ(told, renamed ? std::vector<std::string>{"renamed Hand to " + *c.typed}
                            : std::vector<std::string>{})
        << c.what;
}

// Hand.substr(6) is the section without "[Hand]", so a rename is expected to change that line and
// nothing else. "HAND" must not count as taken by Hand itself, while "four" is taken by Four.
// Typing "Hand" again leaves the file alone and announces nothing.
INSTANTIATE_TEST_SUITE_P(
    Names, RenameInDialog,
    testing::Values(RenameCase{"a free name", "By hand", std::nullopt,
                               Four + "\n[By hand]" + Hand.substr(6) + "\n" + Odd, "By hand"},
                    RenameCase{"another spelling of its own name", "HAND", std::nullopt,
                               Four + "\n[HAND]" + Hand.substr(6) + "\n" + Odd, "HAND"},
                    RenameCase{"the name of another puzzle", "four",
                               "Cannot rename \"Hand\": a saved puzzle is already called \"four\"",
                               Library, "Hand"},
                    RenameCase{"a name the library cannot hold", "x]", CheckPuzzleName("x]"),
                               Library, "Hand"},
                    RenameCase{"the same name", "Hand", std::nullopt, Library, "Hand"},
                    RenameCase{"cancel", std::nullopt, std::nullopt, Library, "Hand"}),
    NameByWhat);

TEST_F(ManagePuzzlesTest, CloseEndsTheDialog) {
    TManagePuzzlesDlg& d = Open();
    EXPECT_TRUE(d.CloseBtn->isDefault());
    Click(d.CloseBtn);
    // The fixture still owns the dialog after it closes, so it can be asked here.
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Text(), Library);
}

TEST_F(ManagePuzzlesTest, ANameThatIsNotUtf8IsChangedAsTheLibrarySpellsIt) {
    // A lone E9 byte is not valid UTF-8. Converted to the widget's text and back it would not be
    // the same bytes, so the edit has to use the name as the library holds it.
    const std::string latin1 = "[\xe9t\xe9]\nSize=3\n";
    WriteFile(path(), latin1 + Hand);
    TManagePuzzlesDlg& d = Open();
    dialogs.ExpectYesNo("Delete the saved puzzle \"" + Shortened("\xe9t\xe9") + "\"?", Answer::Yes);
    Click(d.DeleteBtn);
    EXPECT_EQ(Text(), Hand);
}

TEST_F(ManagePuzzlesTest, DeleteAndF2OnTheListDoWhatTheButtonsDo) {
    TManagePuzzlesDlg& d = Open("Hand");
    QApplication::setActiveWindow(&d);
    // A widget gets the keyboard focus only in an active window, so the test waits for that and
    // stops if it does not happen.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.PuzzleTable->setFocus();
    // Answered with No, and the rename below is cancelled, so Hand stays selected and unchanged
    // for both keys.
    dialogs.ExpectYesNo("Delete the saved puzzle \"Hand\"?", Answer::No);
    QTest::keyClick(d.PuzzleTable, Qt::Key_Delete);
    dialogs.ExpectInput("Rename puzzle", "New name for \"Hand\"", "Hand", std::nullopt);
    QTest::keyClick(d.PuzzleTable, Qt::Key_F2);
    dialogs.VerifyDone();
}
