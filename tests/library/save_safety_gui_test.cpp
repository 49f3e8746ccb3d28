// Nothing saved is lost on the window: the commands that replace the case offer
// to save a changed one first, saving over another saved puzzle asks, and a
// save says so in the status bar.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "library/puzzle_file.h"
#include "play/play_window_gui.h"
#include "support/test_names.h"
#include "widgets/form_controls_gui.h"

namespace {

const char* const SaveFirst = "Save current case first?";
const char* const NameCaption = "Save current puzzle";
const char* const NamePrompt = "Enter puzzle name";

// The start-up case's letters, saved without a solution.
const std::string ConcA = "[ConcA]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\n"
                          "Solution=\nDictionary=0\nDuplicates=0\n";
// Has the same letters as ConcA but a stored solution that differs from the start-up case's
// TUBERAANY, so the file shows whether a save has replaced it.
const std::string Other = "[Other]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\n"
                          "Solution=TEAURNBAY\nDictionary=0\nDuplicates=0\n";

// The helpers read the library from disk on each call, so a check sees what was really saved and
// not what the window holds. Dialogs are scripted on the fixture before the click that raises
// them. Library() gives the raw text, for proving that nothing at all was written, and
// OpenLibrary() the parsed puzzles.
class SaveSafetyTest : public PlayWindowTest {
protected:
    std::string Library() const { return ReadFile("PuzzleFile.ini"); }
    TPuzzleFile OpenLibrary() const { return TPuzzleFile::Open(FilePath("PuzzleFile.ini")); }
    std::string StatusMessage() const { return form->statusBar()->currentMessage().toStdString(); }
    void ClickSave() { QTest::mouseClick(form->SaveBtn, Qt::LeftButton); }
    void ClickLoad() { QTest::mouseClick(form->LoadBtn, Qt::LeftButton); }
    void ClickGenerate() { QTest::mouseClick(form->GenBtn, Qt::LeftButton); }
    // Matches the exact text of the menu entry and triggers the first match. A missing entry fails
    // the test without ending it, so later checks may fail as well.
    static void RunCommand(QMenu& menu, const QString& text) {
        for (QAction* action : menu.actions())
            if (action->text() == text)
                return action->trigger();
        ADD_FAILURE() << "no command " << text.toStdString();
    }
    // Loads ConcA, which holds no solution yet.
    void LoadConcA() {
        // Needs a started window and a library that holds ConcA, first in the file for each
        // caller. The message comes because ConcA's Solution is empty.
        dialogs.ExpectList(OpenLibrary().Names(), 0, 0);
        dialogs.ExpectMessage("Cannot pre-fill, solution not yet calculated");
        ClickLoad();
    }
};

} // namespace

TEST_F(SaveSafetyTest, AFoundSolutionIsOfferedBeforeGenerateAndTheNewPuzzleReplacesNothing) {
    WriteFile("PuzzleFile.ini", ConcA);
    TForm1& w = StartWindow();
    w.show();
    LoadConcA();
    // Taking the found solution changes the loaded case, which had none, so Generate has something
    // to offer for saving.
    dialogs.ExpectYesNo("We found a solution! Save as solution??", Answer::Yes);
    dialogs.ExpectYesNo("Continue searching?", Answer::No);
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton);

    // Saving ConcA under its own name asks nothing more.
    dialogs.ExpectYesNoCancel(SaveFirst, Answer::Yes);
    // The third argument is the name the prompt offers and the fourth the name entered. Here they
    // agree, and the case was loaded from ConcA, so no replace question is scripted.
    dialogs.ExpectInput(NameCaption, NamePrompt, "ConcA", "ConcA");
    ClickGenerate();
    dialogs.VerifyDone();
    EXPECT_EQ(OpenLibrary().Read("ConcA").Case.Solution, "TUBERAANY");
    EXPECT_EQ(w.CurrentLbl->text(), "Current Puzzle: ConcA");
    // Kept before the save below, to prove that it is this puzzle that lands under the name
    // Generated.
    const std::string generated = w.CurCase.Solution;

    // The generated puzzle still bears the name, but it is not the saved ConcA.
    dialogs.ExpectInput(NameCaption, NamePrompt, "ConcA", "ConcA");
    // No refuses only the name: the prompt comes back for another one, and the save then goes
    // through under Generated.
    dialogs.ExpectYesNoCancel("Replace the saved puzzle \"ConcA\"?", Answer::No);
    dialogs.ExpectInput(NameCaption, NamePrompt, "ConcA", "Generated");
    ClickSave();
    dialogs.VerifyDone();
    const TPuzzleFile library = OpenLibrary();
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"ConcA", "Generated"}));
    EXPECT_EQ(library.Read("ConcA").Case.Solution, "TUBERAANY");
    EXPECT_EQ(library.Read("Generated").Case.Solution, generated);
    EXPECT_EQ(StatusMessage(), "Saved \"Generated\"");
}

// A completed save clears the modified flag and a refused one leaves it set, so the two results
// are opposite in each case below.
struct ReplaceCase {
    Answer answer;
    bool replaced;
    bool modifiedAfter;
};

class ReplaceQuestion : public SaveSafetyTest, public testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceQuestion, ComesWhenSavingOverAnotherSavedPuzzle) {
    WriteFile("PuzzleFile.ini", Other);
    TForm1& w = StartWindow();
    // Set by hand, so that the final check can tell a flag cleared by the save from one that was
    // never set.
    w.CaseModified = true;
    // OTHER finds the saved Other, as names match without regard to case. The question quotes the
    // saved spelling, while the status bar later shows the typed one.
    dialogs.ExpectInput(NameCaption, NamePrompt, "Default", "OTHER");
    dialogs.ExpectYesNoCancel("Replace the saved puzzle \"Other\"?", GetParam().answer);
    // Only No leads back to the name prompt, which now offers the name just typed; nullopt
    // dismisses it and so ends the save. Cancel ends it at once.
    if (GetParam().answer == Answer::No)
        dialogs.ExpectInput(NameCaption, NamePrompt, "OTHER", std::nullopt);
    ClickSave();
    dialogs.VerifyDone();
    EXPECT_EQ(OpenLibrary().Read("Other").Case.Solution,
              GetParam().replaced ? "TUBERAANY" : "TEAURNBAY");
    // Comparing the whole text also catches a write to some other section or key when the answer
    // was No or Cancel.
    EXPECT_EQ(Library() == Other, !GetParam().replaced) << "nothing else is saved";
    EXPECT_EQ(w.CaseModified, GetParam().modifiedAfter);
    EXPECT_EQ(StatusMessage(), GetParam().replaced ? "Saved \"OTHER\"" : "");
}

INSTANTIATE_TEST_SUITE_P(Answers, ReplaceQuestion,
                         testing::Values(ReplaceCase{Answer::Yes, true, false},
                                         ReplaceCase{Answer::No, false, true},
                                         ReplaceCase{Answer::Cancel, false, true}),
                         [](const auto& info) { return AnswerName(info.param.answer); });

TEST_F(SaveSafetyTest, TheLoadedPuzzleIsSavedUnderItsOwnNameWithoutAQuestion) {
    WriteFile("PuzzleFile.ini", ConcA + "\n" + Other);
    TForm1& w = StartWindow();
    LoadConcA();
    // Filled in directly, so that the save does not first ask about an unknown solution, as it
    // does for the puzzle entered by hand below.
    w.CurCase.Solution = "TUBERAANY";
    // A name that differs from the loaded one only in case still means the same puzzle, so no
    // replace question comes.
    dialogs.ExpectInput(NameCaption, NamePrompt, "ConcA", "conca");
    ClickSave();
    dialogs.VerifyDone();
    EXPECT_EQ(OpenLibrary().Read("ConcA").Case.Solution, "TUBERAANY");
    EXPECT_EQ(StatusMessage(), "Saved \"conca\"");
    // Saved under its new name, it is that puzzle now.
    dialogs.ExpectInput(NameCaption, NamePrompt, "conca", "Other");
    // Other is a different saved puzzle, so this save asks. After the Yes the case belongs to
    // Other, and the next save under that name needs only the prompt.
    dialogs.ExpectYesNoCancel("Replace the saved puzzle \"Other\"?", Answer::Yes);
    ClickSave();
    dialogs.ExpectInput(NameCaption, NamePrompt, "Other", "Other");
    ClickSave();
}

TEST_F(SaveSafetyTest, APastedPuzzleIsNotTheSavedOneItReplaced) {
    WriteFile("PuzzleFile.ini", ConcA);
    TForm1& w = StartWindow();
    w.show();
    LoadConcA();
    QGuiApplication::clipboard()->setText("tessel1-302-2B6-AAENRTUY-GOCMGWDXP-D");
    // No question is scripted for the paste itself, since the case just loaded has no changes to
    // lose.
    RunCommand(*w.EditMenu, "Paste puzzle code");
    dialogs.ExpectYesNoCancel(SaveFirst, Answer::Yes);
    // The paste has dropped the loaded name and the prompt offers "Pasted code". Entering ConcA
    // therefore aims at a puzzle that is not the current one, and must ask.
    dialogs.ExpectInput(NameCaption, NamePrompt, "Pasted code", "ConcA");
    // Cancel here stops the Load too, although the first answer was Yes; going on would lose the
    // pasted case unsaved.
    dialogs.ExpectYesNoCancel("Replace the saved puzzle \"ConcA\"?", Answer::Cancel);
    ClickLoad(); // no list follows
    dialogs.VerifyDone();
    EXPECT_EQ(Library(), ConcA);
}

TEST_F(SaveSafetyTest, APuzzleEnteredByHandIsNotTheSavedOneItReplaced) {
    WriteFile("PuzzleFile.ini", ConcA);
    TForm1& w = Start();
    LoadConcA();
    // Moving the focus into this field is what raises the question about entering a new puzzle.
    w.Unused->setFocus();
    dialogs.ExpectYesNo("Do you want to manually enter a new puzzle?", Answer::Yes);
    dialogs.ExpectMessage("Enter 9 letters here, then enter into the grid letters from this set "
                          "to be pre-filled.");
    // These are ConcA's eight fill letters plus its grid letter B, so even a puzzle made of the
    // same letters does not count as the saved one.
    QTest::keyClicks(w.Unused, "aaenrtuyb");
    TypeIntoCell(2, 0, "b");
    QTest::mouseClick(w.SetCurrentBtn, Qt::LeftButton);
    // A puzzle entered by hand has no solution yet, so this question comes before the one for the
    // name.
    dialogs.ExpectYesNoCancel("Solution not known, save anyway?", Answer::Yes);
    // The empty suggestion shows that the name ConcA went away with the loaded case.
    dialogs.ExpectInput(NameCaption, NamePrompt, "", "ConcA");
    dialogs.ExpectYesNoCancel("Replace the saved puzzle \"ConcA\"?", Answer::Cancel);
    ClickSave();
    dialogs.VerifyDone();
    EXPECT_EQ(Library(), ConcA);
}

// The fixture's dictionary gives the default grid and its transpose; this one
// gives other grids, so a generated puzzle is told from the start-up case.
const char* const OtherGrids = "abc\ndef\nghi\nadg\nbeh\ncfi\n";

// The text in what labels the failures and, through NameByWhat, the test instances, so it should
// differ from case to case.
struct SaveFirstCase {
    const char* what;
    QString command; // a Game menu command, or empty for the Generate button
    Answer answer;
};

class SaveFirstBeforeGenerating : public SaveSafetyTest,
                                  public testing::WithParamInterface<SaveFirstCase> {};

TEST_P(SaveFirstBeforeGenerating, IsAskedAndCancelStopsTheCommand) {
    WriteFile("General.Dic", OtherGrids);
    TForm1& w = StartWindow();
    w.show();
    w.LevelActions[0]->trigger(); // the fixture's grids make Easy puzzles
    // Without this flag the command would go ahead unasked, as the last test shows.
    w.CaseModified = true;
    dialogs.ExpectYesNoCancel(SaveFirst, GetParam().answer);
    // Only Yes brings up the name prompt. Kept is not in the library yet, so no replace question
    // follows.
    if (GetParam().answer == Answer::Yes)
        dialogs.ExpectInput(NameCaption, NamePrompt, "Default", "Kept");
    if (GetParam().command.isEmpty())
        ClickGenerate();
    else
        RunCommand(*w.GameMenu, GetParam().command);
    dialogs.VerifyDone();
    // Yes and No both go on to generate and differ only in whether Kept is saved first. After
    // Cancel the start-up solution TUBERAANY and the modified flag must both still be there.
    const bool generated = GetParam().answer != Answer::Cancel;
    EXPECT_EQ(w.CurCase.Solution != "TUBERAANY", generated) << GetParam().what;
    // A freshly generated puzzle counts as unchanged, even when the case before it was dropped
    // with No.
    EXPECT_EQ(w.CaseModified, !generated) << GetParam().what;
    EXPECT_EQ(OpenLibrary().Names(), GetParam().answer == Answer::Yes
                                         ? std::vector<std::string>{"Kept"}
                                         : std::vector<std::string>{})
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SaveFirstBeforeGenerating,
    testing::Values(SaveFirstCase{"generate yes", QString(), Answer::Yes},
                    SaveFirstCase{"generate no", QString(), Answer::No},
                    SaveFirstCase{"generate cancel", QString(), Answer::Cancel},
                    SaveFirstCase{"one answer yes", "New puzzle with one answer", Answer::Yes},
                    SaveFirstCase{"one answer cancel", "New puzzle with one answer",
                                  Answer::Cancel}),
    NameByWhat);

TEST_F(SaveSafetyTest, AnUnchangedCaseIsReplacedByGenerateWithoutAQuestion) {
    WriteFile("General.Dic", OtherGrids);
    TForm1& w = StartWindow();
    w.show();
    // No dialog is scripted, because the start-up case counts as unchanged. The different solution
    // below proves that the click really generated a puzzle.
    ClickGenerate();
    EXPECT_NE(w.CurCase.Solution, "TUBERAANY");
}
