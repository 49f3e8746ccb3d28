// Entering a puzzle by hand on the main window, with real key and mouse events.

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>

#include "play/play_window_gui.h"
#include "puzzle/case.h"
#include "support/test_names.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

// Drives a hand entry from the first key in the pool box to the current case. Typing there raises
// a question; after Yes, letters move from the pool into cells, and the set button turns pool and
// grid into the window's current case. The tests follow that change through the entry mode, the
// current case and its modified mark. Expected dialogs must be scripted before the key or click
// that raises them, in the order they appear.
const char* const Question = "Do you want to manually enter a new puzzle?";

class ManualEntryTest : public PlayWindowTest {
protected:
    // The click ends the entry only when pool and grid together hold nine letters for the 3x3
    // grid. Otherwise a message appears, which the caller must script first, and the mode stays
    // on.
    void ClickSetCurrent() { QTest::mouseClick(form->SetCurrentBtn, Qt::LeftButton); }
};

// Nine letters are typed and the b moves to column 2, row 0, which is index 2 of the grid text.
// That leaves eight in the pool and one in the grid, so the total of nine is met.
TEST_F(ManualEntryTest, TheThreeByThreeExampleBecomesTheCurrentCase) {
    TForm1& w = Start();
    BeginEntry("aaenrtuyb");
    EXPECT_TRUE(w.ManualEntry);
    EXPECT_FALSE(w.Prefill->isEnabled());
    EXPECT_TRUE(w.SetCurrentBtn->isVisible());
    // The pool is raised to capitals but keeps the typed order, so the B stays last.
    EXPECT_EQ(Pool(), "AAENRTUYB");
    EXPECT_EQ(GridTexts(), std::vector<std::string>(9, " "));

    TypeIntoCell(2, 0, "b");
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(w.Grid->Cell(2, 0), "B");
    EXPECT_EQ(w.Grid->Cell(0, 1), " "); // the placed letter is not typed again
    EXPECT_EQ(w.Prefill->value(), 1);
    EXPECT_EQ(dialogs.beeps, 0);

    ClickSetCurrent();
    // The whole record is compared, so a field left over from the previous case, such as its name
    // or solution, would fail here. StartHints comes from the one letter in the grid.
    const TCaserec expected{.Name = "",
                            .Size = 3,
                            .FillLetters = "AAENRTUY",
                            .GridLetters = "..B......",
                            .PrefilledCount = 1,
                            .Solution = "",
                            .Dictionary = 0,
                            .StartHints = 1};
    EXPECT_EQ(w.CurCase, expected);
    EXPECT_FALSE(w.ManualEntry);
    EXPECT_TRUE(w.CaseModified);
    EXPECT_FALSE(w.SetCurrentBtn->isVisible());
    EXPECT_TRUE(w.Prefill->isEnabled());
    EXPECT_EQ(w.Prefill->value(), 1);
    // A case entered by hand has no name, so nothing follows the colon.
    EXPECT_EQ(w.CurrentLbl->text(), "Current Puzzle: ");
    EXPECT_EQ(Pool(), "AAENRTUY");
}

// During an entry a letter the pool lacks beeps but is still written, unlike in normal play. The
// pool keeps its nine, so X makes ten. The lower-case q adds nothing to the count.
TEST_F(ManualEntryTest, ALetterFromOutsideThePoolMakesTenAndTheModeStaysOn) {
    TForm1& w = Start();
    BeginEntry("AAENRTUYB");
    TypeIntoCell(0, 1, "X");
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(w.Grid->Cell(0, 1), "X");
    TypeIntoCell(1, 1, "q"); // lower case: the cell is counted as empty and cleared
    EXPECT_EQ(w.Grid->Cell(1, 1), "q");
    EXPECT_EQ(Pool(), "AAENRTUYB");

    dialogs.ExpectMessage("There must be 9 unused letters + prefilled grid letters\rYou have "
                          "defined 10 letters, correct and retry");
    ClickSetCurrent();
    dialogs.VerifyDone();
    EXPECT_TRUE(w.ManualEntry);
    EXPECT_TRUE(w.SetCurrentBtn->isVisible());
    EXPECT_FALSE(w.Prefill->isEnabled());
    EXPECT_EQ(w.Grid->Cell(0, 1), "X");
    EXPECT_EQ(w.Grid->Cell(1, 1), " ");
    // A refused set leaves the earlier case in place.
    EXPECT_EQ(w.CurCase.Name, "Default");
}

// A command of the Game or Edit menu on the current case, run while an entry
// is half done: the grid does not show that case.
class CommandDuringEntry : public ManualEntryTest,
                           public ::testing::WithParamInterface<const char*> {
protected:
    // Actions are found by their exact text, ellipsis included. A text that matches no action
    // triggers nothing.
    void Trigger(const QString& text) {
        for (QMenu* menu : {form->GameMenu, form->EditMenu})
            for (QAction* action : menu->actions())
                if (action->text() == text)
                    action->trigger();
    }
};

TEST_P(CommandDuringEntry, DoesNothingButSaySoInTheStatusBar) {
    TForm1& w = Start();
    bool printDialogShown = false;
    // The replacement records the call instead of opening a dialog. It holds a local by reference,
    // so it must not be called after this test ends.
    w.RunPrintDialog = [&printDialogShown](QPrinter&, bool&) {
        printDialogShown = true;
        return false;
    };
    // Known text goes in first, so a copy command that ran would be seen as a change.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    BeginEntry("abcdefghi");
    TypeIntoCell(0, 0, "a");
    Trigger(QString::fromUtf8(GetParam()));
    dialogs.VerifyDone();
    EXPECT_EQ(w.statusBar()->currentMessage(),
              QStringLiteral("Set the hand-entered puzzle as current case first"));
    EXPECT_TRUE(w.ManualEntry);
    EXPECT_EQ(w.CurCase.Name, "Default");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(FilePath("PuzzleFile.ini"))));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_FALSE(printDialogShown);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandDuringEntry,
                         ::testing::Values("Copy puzzle code", "Print puzzle…", "Export puzzle…",
                                           "Check letters"));

// Saving keeps to its own rule during an entry: it saves the current case, the
// one on show before the entry began, under the name given.
TEST_F(ManualEntryTest, SaveDuringAnEntrySavesTheCurrentCase) {
    TForm1& w = Start();
    // The letters are copied before the entry begins, because the pool box then shows other text.
    // The saved file must hold these and not the letters being typed.
    const std::string letters = w.CurCase.FillLetters;
    BeginEntry("abcdefghi");
    TypeIntoCell(0, 0, "a");
    dialogs.ExpectInput("Save current puzzle", "Enter puzzle name", "Default", "Mine");
    QTest::mouseClick(w.SaveBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    EXPECT_TRUE(w.ManualEntry);
    const std::string library = ReadFile("PuzzleFile.ini");
    EXPECT_NE(library.find("[Mine]"), std::string::npos) << library;
    EXPECT_NE(library.find("FillLetters=" + letters), std::string::npos) << library;
}

// fillLetters is what the set case holds, in sorted order. A space, hyphen or digit sorts before
// the capitals, so aaenrtuy1 becomes 1AAENRTUY.
struct NotALetterCase {
    const char* what;
    const char* typed;
    const char* fillLetters;
};

class NotALetterInThePool : public ManualEntryTest,
                            public ::testing::WithParamInterface<NotALetterCase> {};

// The pool box takes any character and the entered case keeps it, but the
// library loads only letters: such a case is not saved, rather than saved as
// one that cannot be loaded again.
TEST_P(NotALetterInThePool, IsSetButNotSaved) {
    TForm1& w = Start();
    BeginEntry(GetParam().typed);
    ClickSetCurrent();
    // These are assertions because the refusal text below quotes the letters, and saving during an
    // entry would concern the earlier case instead.
    ASSERT_FALSE(w.ManualEntry);
    ASSERT_EQ(w.CurCase.FillLetters, GetParam().fillLetters);
    const std::string refused =
        std::string("Cannot save the current case: it could not be loaded again\r"
                    "FillLetters may hold only the letters A to Z (") +
        GetParam().fillLetters + ")";

    dialogs.ExpectMessage(refused);
    QTest::mouseClick(w.SaveBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    EXPECT_TRUE(w.CaseModified);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(FilePath("PuzzleFile.ini"))));

    // Saving first, before a load, stops the load the same way.
    dialogs.ExpectYesNoCancel("Save current case first?", Answer::Yes);
    // The refusal follows the Yes answer, and the load then goes no further: the case keeps its
    // letters and its modified mark.
    dialogs.ExpectMessage(refused);
    QTest::mouseClick(w.LoadBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    EXPECT_TRUE(w.CaseModified);
    EXPECT_EQ(w.CurCase.FillLetters, GetParam().fillLetters);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(FilePath("PuzzleFile.ini"))));
}

// Each text has nine characters, and the odd one counts toward the nine. The set therefore
// succeeds and only the save is refused.
INSTANTIATE_TEST_SUITE_P(Characters, NotALetterInThePool,
                         ::testing::Values(NotALetterCase{"a digit", "aaenrtuy1", "1AAENRTUY"},
                                           NotALetterCase{"a space", "aaen rtuy", " AAENRTUY"},
                                           NotALetterCase{"a hyphen", "aaenrtuy-", "-AAENRTUY"}),
                         NameByWhat);

// After the B is typed, Backspace steps back to its cell and leaves an empty string there, not a
// space. The B is lost from both places, so the count is 8 + 0. The failed set still turns the
// empty string into a space.
TEST_F(ManualEntryTest, BackspaceErasesTheLetterBeforeWithoutGivingItBack) {
    TForm1& w = Start();
    BeginEntry("AAENRTUYB");
    TypeIntoCell(2, 0, "B");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(std::pair(w.Grid->Col(), w.Grid->Row()), std::pair(2, 0));
    EXPECT_EQ(w.Grid->Cell(2, 0), "");
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(w.Prefill->value(), 1);
    dialogs.ExpectMessage("There must be 9 unused letters + prefilled grid letters\rYou have "
                          "defined 8 letters, correct and retry");
    ClickSetCurrent();
    EXPECT_EQ(w.Grid->Cell(2, 0), " ");
}

// The hint box goes up with each placed letter and does not come down: b, a and t make 3, though
// only the A remains. Setting the case counts the grid instead and puts the box back to 1. The
// pool goes from AAENRTUY to ABENRTUY when A replaces B, and taking T and giving it back leaves it
// the same.
TEST_F(ManualEntryTest, TheHintCountOfTheSetCaseIsItsPrefilledLetters) {
    TForm1& w = Start();
    BeginEntry("AAENRTUYB");
    TypeIntoCell(2, 0, "b");
    TypeIntoCell(2, 0, "a"); // over the B, which goes back
    TypeIntoCell(0, 0, "t");
    ClickCell(0, 0);
    Key(Qt::Key_Delete); // the T goes back
    EXPECT_EQ(w.Prefill->value(), 3);
    EXPECT_EQ(Pool(), "ABENRTUY");
    ClickSetCurrent();
    EXPECT_EQ(w.CurCase.GridLetters, "..A......");
    EXPECT_EQ(w.CurCase.StartHints, 1);
    EXPECT_EQ(w.Prefill->value(), 1);
}

// The cursor moves on after each letter, so six letters fill two rows and ANY fills the third. The
// grid is then a full one, yet no solved message appears during an entry. Setting accepts 0 + 9
// letters.
TEST_F(ManualEntryTest, ThePoolRunsEmptyWithoutAMessage) {
    TForm1& w = Start();
    BeginEntry("TUBERAANY");
    TypeIntoCell(0, 0, "tubera");
    Type("any");
    EXPECT_EQ(Pool(), "");
    EXPECT_EQ(w.Prefill->value(), 9);
    dialogs.VerifyDone();
    ClickSetCurrent();
    EXPECT_EQ(w.CurCase.GridLetters, "TUBERAANY");
    EXPECT_EQ(w.CurCase.FillLetters, "");
}

// The question is scripted twice because each key asks again after No. Both characters still reach
// the box, so the pool becomes AAENRTUY followed by AB, and the grid keeps its B.
TEST_F(ManualEntryTest, NoLeavesEverythingAndTheNextKeyAsksAgain) {
    TForm1& w = Start();
    w.Unused->setFocus();
    dialogs.ExpectYesNo(Question, Answer::No);
    dialogs.ExpectYesNo(Question, Answer::No);
    QTest::keyClicks(w.Unused, "ab");
    dialogs.VerifyDone();
    EXPECT_FALSE(w.ManualEntry);
    EXPECT_EQ(Pool(), "AAENRTUYAB");
    EXPECT_EQ(w.Grid->Cell(2, 0), "B");
    EXPECT_TRUE(w.Prefill->isEnabled());
    EXPECT_FALSE(w.SetCurrentBtn->isVisible());
}

TEST_F(ManualEntryTest, CancelOfTheSaveQuestionKeepsTheModeOff) {
    TForm1& w = Start();
    // The modified mark is what brings up the save question after Yes. Cancel there ends as No
    // does: the typed letter stays in the pool, but no entry begins.
    w.CaseModified = true;
    w.Unused->setFocus();
    dialogs.ExpectYesNo(Question, Answer::Yes);
    dialogs.ExpectYesNoCancel("Save current case first?", Answer::Cancel);
    QTest::keyClick(w.Unused, 'a');
    dialogs.VerifyDone();
    EXPECT_FALSE(w.ManualEntry);
    EXPECT_TRUE(w.CaseModified);
    EXPECT_EQ(Pool(), "AAENRTUYA");
    EXPECT_EQ(w.Grid->Cell(2, 0), "B");
}

// With the eight letters of the default case in the box, an entry starts from the typed text
// alone. A single character is kept instead, and the Z follows it.
TEST_F(ManualEntryTest, AOneCharacterPoolStaysAsTheFirstLetter) {
    TForm1& w = Start();
    w.Unused->setText("Q");
    BeginEntry("Z");
    EXPECT_EQ(Pool(), "QZ");
}

// The dictionary is chosen before the entry and must survive it. No letter is placed, so nine in
// the pool and none in the grid pass the count.
TEST_F(ManualEntryTest, TheCaseKeepsTheDictionaryChosen) {
    TForm1& w = Start();
    ClickItem(*w.DicGrp, 1);
    dialogs.VerifyDone();
    ASSERT_EQ(w.DicGrp->ItemIndex(), 1);
    BeginEntry("AAENRTUYB");
    ClickSetCurrent();
    EXPECT_EQ(w.CurCase.Dictionary, 1);
    EXPECT_EQ(w.CurCase.GridLetters, ".........");
}

// A solution stored by the search must not change which letters count as hints. Restart has to
// bring back the T placed by hand and no other letter of the solution, with the remaining eight
// sorted as AABENRUY.
TEST_F(ManualEntryTest, RestartShowsTheHintsEnteredByHandAfterASearchStoredTheSolution) {
    TForm1& w = Start();
    BeginEntry("aaenrtuyb");
    TypeIntoCell(0, 0, "t");
    ClickSetCurrent();
    ASSERT_EQ(w.CurCase.GridLetters, "T........");
    // Both questions come from the one search click: Yes stores the solution in the current case,
    // and No ends the search.
    dialogs.ExpectYesNo("We found a solution! Save as solution??", Answer::Yes);
    dialogs.ExpectYesNo("Continue searching?", Answer::No);
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    ASSERT_EQ(w.CurCase.Solution.size(), 9u);
    ASSERT_EQ(w.CurCase.Solution[0], 'T');

    const std::string _ = " ";
    const std::vector<std::string> onlyTheT = {"T", _, _, _, _, _, _, _, _};
    QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
    EXPECT_EQ(GridTexts(), onlyTheT);
    EXPECT_EQ(Pool(), "AABENRUY");
    EXPECT_EQ(w.Prefill->value(), 1);

    // One more hint keeps the T and shows one more letter; restart takes it back.
    QTest::keyClick(w.Prefill, Qt::Key_Up);
    // The extra hint is written into the case's grid letters, making two. The restart below still
    // returns to one, so the starting hints must be kept apart from the hints now shown.
    EXPECT_EQ(w.Grid->Cell(0, 0), "T");
    EXPECT_EQ(CountLetters(w.CurCase.GridLetters), 2);
    QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
    EXPECT_EQ(GridTexts(), onlyTheT);
    EXPECT_EQ(Pool(), "AABENRUY");
    EXPECT_EQ(w.Prefill->value(), 1);
}

// An X from outside the pool is written with a beep, but a control character only beeps. The cell,
// pool, hint count and cursor all stay as they were, even though E itself is in the pool.
TEST_F(ManualEntryTest, CtrlLetterBeepsAndTypesNothing) {
    TForm1& w = Start();
    BeginEntry("aaenrtuyb");
    ClickCell(0, 0);
    QTest::keyClick(w.Grid, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(w.Grid->Cell(0, 0), " ");
    EXPECT_EQ(Pool(), "AAENRTUYB");
    EXPECT_EQ(w.Prefill->value(), 0);
    EXPECT_EQ(Cursor(), std::pair(0, 0));
}

// Once set, the case plays as usual: the a takes one A from the pool. Restart gives it back and
// empties its cell, while the B stays because the set case holds it as a prefilled letter.
TEST_F(ManualEntryTest, RestartAfterSettingGivesBackThePrefilledLetters) {
    TForm1& w = Start();
    BeginEntry("AAENRTUYB");
    TypeIntoCell(2, 0, "B");
    ClickSetCurrent();
    TypeIntoCell(0, 0, "a");
    EXPECT_EQ(Pool(), "AENRTUY");
    QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
    EXPECT_EQ(w.Prefill->value(), 1);
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(w.Grid->Cell(0, 0), " ");
    EXPECT_EQ(w.Grid->Cell(2, 0), "B");
}

} // namespace
