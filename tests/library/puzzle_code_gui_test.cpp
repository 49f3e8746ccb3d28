// Edit → "Copy puzzle code" and "Paste puzzle code" through their shortcuts on
// the grid, with the real clipboard of the offscreen platform.

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QSpinBox>
#include <QStatusBar>

#include "library/puzzle_code.h"
#include "play/play_window_gui.h"
#include "puzzle/case.h"
#include "support/sample_cases.h"
#include "support/stored_puzzle.h"
#include "support/test_names.h"
#include "widgets/form_controls_gui.h"

namespace {

const char* const SaveFirst = "Save current case first?";
const char* const InputCaption = "Paste puzzle code";
const char* const InputPrompt = "Enter a puzzle code (it begins with \"tessel2-\")";

// A 4x4 case for the large dictionary with duplicates allowed and two stored
// hints: W and the Y of the bottom-right cell.
std::string FourByFourCode() {
    // Fourteen letters to place and two stored hints make the 16 cells; the last two arguments
    // choose dictionary 1 and allow duplicates.
    return EncodePuzzleCode(
        MakeStoredPuzzle(4, "AEEEHHLOORSTTT", "W..............Y", "WHATHEREOTTOLESY", 1, true));
}

const std::vector<std::string> FourByFourCells = {"W", " ", " ", " ", " ", " ", " ", " ",
                                                  " ", " ", " ", " ", " ", " ", " ", "Y"};

class PuzzleCodeTest : public PlayWindowTest {
protected:
    static void SetClipboard(const std::string& text) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
    static std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
    void Copy() { Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); }
    void Paste() { Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier); }

    // Checks the case in the controls as well as in CurCase: size 4 is the second entry of
    // Sizegrp, and Prefill follows the two hints stored in the grid.
    void ExpectFourByFourShown() {
        EXPECT_EQ(GridTexts(), FourByFourCells);
        EXPECT_EQ(Pool(), "AEEEHHLOORSTTT");
        EXPECT_EQ(form->Sizegrp->ItemIndex(), 1);
        EXPECT_EQ(form->DicGrp->ItemIndex(), 1);
        EXPECT_TRUE(form->Duplicates->isChecked());
        EXPECT_EQ(form->Prefill->value(), 2);
        EXPECT_EQ(form->CurCase.Solution, "WHATHEREOTTOLESY");
        EXPECT_EQ(form->CurCase.StartHints, 2);
        EXPECT_EQ(form->CurrentLbl->text(), "Current Puzzle: Pasted code");
    }
    // Holds for a paste that was refused or cancelled: neither the case nor the choices may have
    // moved.
    void ExpectDefaultCaseKept() {
        EXPECT_EQ(GridTexts(), kDefaultCaseCells);
        EXPECT_EQ(Pool(), "AAENRTUY");
        EXPECT_EQ(form->CurCase.Name, "Default");
        EXPECT_EQ(form->DicGrp->ItemIndex(), 0);
        EXPECT_FALSE(form->Duplicates->isChecked());
    }
};

TEST_F(PuzzleCodeTest, CopyThenPasteGivesTheCaseBackWithItsChoices) {
    TForm1& w = Start();
    // Changed before copying, so the code must take the dictionary and duplicates from the
    // controls: its first part is 313, size 3, dictionary 1 and choices 3, where 1 stands for
    // duplicates and 2 for a solution. The part 2B6 is two empty cells, B, six empty cells.
    ClickItem(*w.DicGrp, 1);
    w.Duplicates->setChecked(true);
    Copy();
    const std::string code = Clipboard();
    EXPECT_EQ(code.rfind("tessel2-313-2B6-AAENRTUY-", 0), 0u) << code;

    // Another case, other choices and letters placed: the paste brings it all back.
    ClickItem(*w.DicGrp, 0);
    w.Duplicates->setChecked(false);
    // This first paste finds the case unchanged, so no question is expected; differing choices
    // alone do not count as a change.
    SetClipboard(FourByFourCode());
    Paste();
    ASSERT_EQ(w.CurCase.Size, 4);
    // A letter on the pasted case, so the second paste meets unsaved work and has to ask.
    TypeIntoCell(1, 0, "H");
    SetClipboard(code);
    dialogs.ExpectYesNoCancel(SaveFirst, Answer::No);
    Paste();
    EXPECT_EQ(GridTexts(), kDefaultCaseCells);
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(w.CurCase.Solution, "TUBERAANY");
    EXPECT_EQ(w.Sizegrp->ItemIndex(), 0);
    EXPECT_EQ(w.DicGrp->ItemIndex(), 1);
    EXPECT_TRUE(w.Duplicates->isChecked());
    EXPECT_EQ(w.Prefill->value(), 1);
    EXPECT_TRUE(w.CaseModified) << "a pasted case is not in the library yet";
    EXPECT_EQ(dialogs.beeps, 0) << "the shortcuts typed no letter into the grid";
}

TEST_F(PuzzleCodeTest, PasteOfAnUnchangedCaseAsksNothing) {
    TForm1& w = Start();
    // Blanks and a line end around the code, as copying often brings, must not stop the paste.
    SetClipboard("  " + FourByFourCode() + "\n");
    Paste();
    ExpectFourByFourShown();
    EXPECT_EQ(w.statusBar()->currentMessage(), "Puzzle code pasted");
}

struct SaveFirstCase {
    Answer answer;
    // Tells whether the paste goes on after the answer; Cancel is the answer that stops it.
    bool pasted;
};

class PasteOverAChangedCase : public PuzzleCodeTest,
                              public testing::WithParamInterface<SaveFirstCase> {};

TEST_P(PasteOverAChangedCase, OffersToSaveItFirst) {
    TForm1& w = Start();
    w.CaseModified = true;
    SetClipboard(FourByFourCode());
    dialogs.ExpectYesNoCancel(SaveFirst, GetParam().answer);
    // Yes leads on to the name box, filled with the current name, before the code is shown.
    if (GetParam().answer == Answer::Yes)
        dialogs.ExpectInput("Save current puzzle", "Enter puzzle name", "Default", "Default");
    Paste();
    if (GetParam().pasted) {
        ExpectFourByFourShown();
    } else {
        ExpectDefaultCaseKept();
    }
    // True for all three answers, but for two reasons: after Yes or No it speaks of the pasted
    // case, after Cancel of the old one with its changes.
    EXPECT_TRUE(w.CaseModified);
    EXPECT_EQ(ReadFile("PuzzleFile.ini") == kDefaultSection, GetParam().answer == Answer::Yes);
}

INSTANTIATE_TEST_SUITE_P(Answers, PasteOverAChangedCase,
                         testing::Values(SaveFirstCase{Answer::Yes, true},
                                         SaveFirstCase{Answer::No, true},
                                         SaveFirstCase{Answer::Cancel, false}),
                         [](const auto& info) { return AnswerName(info.param.answer); });

TEST_F(PuzzleCodeTest, ADamagedCodeGivesOneMessageAndChangesNothing) {
    TForm1& w = Start();
    w.CaseModified = true;
    TypeIntoCell(0, 0, "T");
    std::string code = FourByFourCode();
    // The code ends in a dash and two check characters, so the fourth character from the end is
    // the last letter of the solution part; the choice between A and B guarantees a different one.
    code[code.size() - 4] = code[code.size() - 4] == 'A' ? 'B' : 'A';
    SetClipboard(code);
    // One message and no save question, although the case is changed: the code is decoded before
    // anything is asked.
    dialogs.ExpectMessage("This puzzle code is damaged: its check characters do not match (a "
                          "character was changed, mistyped or swapped)");
    Paste();
    EXPECT_EQ(Cell(0, 0), "T");
    EXPECT_EQ(Pool(), "AAENRUY");
    EXPECT_EQ(w.CurCase.Name, "Default");
    EXPECT_EQ(w.DicGrp->ItemIndex(), 0);
    EXPECT_FALSE(w.Duplicates->isChecked());
    EXPECT_TRUE(w.CaseModified);
}

TEST_F(PuzzleCodeTest, ACaseThatLoadingRefusesGetsLoadingsMessage) {
    TForm1& w = Start();
    // Seven letters and one grid letter make 8 of the 9 needed. The code still decodes, since it
    // carries fields unchecked, so the refusal comes from the load check.
    SetClipboard(
        EncodePuzzleCode(MakeStoredPuzzle(3, "AAENRTU", "..B......", "TUBERAANY", 0, false)));
    dialogs.ExpectMessage("Error in puzzle Pasted code. Not loaded\rMust be 9 Fill letters "
                          "(AAENRTU)+grid letters (..B......)");
    Paste();
    ExpectDefaultCaseKept();
    EXPECT_FALSE(w.CaseModified);
}

TEST_F(PuzzleCodeTest, WithoutACodeOnTheClipboardItAsksForOne) {
    TForm1& w = Start();
    SetClipboard("a shopping list");
    dialogs.ExpectInput(InputCaption, InputPrompt, "", FourByFourCode());
    Paste();
    ExpectFourByFourShown();

    // Cancelling the box changes nothing.
    QGuiApplication::clipboard()->clear();
    // No save question either, though the pasted case is unsaved: the box for the code comes
    // first.
    dialogs.ExpectInput(InputCaption, InputPrompt, "", std::nullopt);
    Paste();
    EXPECT_EQ(w.CurCase.Size, 4);
}

TEST_F(PuzzleCodeTest, ACodeWithoutSolutionShowsItsStoredHintsAsLoadingDoes) {
    TForm1& w = Start();
    SetClipboard(EncodePuzzleCode(MakeStoredPuzzle(3, "AEEEETWY", "J........", "", 0, false)));
    dialogs.ExpectMessage(NoSolutionForHints);
    Paste();
    EXPECT_EQ(GridTexts(), (std::vector<std::string>{"J", " ", " ", " ", " ", " ", " ", " ", " "}));
    EXPECT_EQ(Pool(), "AEEEETWY");
    EXPECT_EQ(w.CurCase.Solution, "");
}

TEST_F(PuzzleCodeTest, ACaseLeftHalfChangedIsNotCopied) {
    TForm1& w = Start();
    SetClipboard("kept");
    // Size 4 is chosen while the letters are still those of size 3: 8 to place and 1 in the grid
    // make 9, not 16.
    ClickItem(*w.Sizegrp, 1);
    w.Grid->setFocus();
    dialogs.ExpectMessage("Cannot copy the current case as a puzzle code\rMust be 16 Fill "
                          "letters (AAENRTUY)+grid letters (..B......)");
    Copy();
    EXPECT_EQ(Clipboard(), "kept");
}

} // namespace
