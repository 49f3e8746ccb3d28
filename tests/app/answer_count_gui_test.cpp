// The status bar's answer count after every way a case is shown.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "play/play_window_gui.h"
#include "widgets/form_controls_gui.h"

namespace {

// One answer, and the rules of reasoning alone fill the grid.
const char* const OneEasyAnswer = "One answer \u00b7 Easy";

class AnswerCountTest : public PlayWindowTest {
protected:
    // The status bar's answer text once the count has arrived.
    std::string Answers() {
        form->WaitForAnswerCount();
        return form->AnswersLbl->text().toStdString();
    }
};

// The fixture's medium dictionary holds TUB ERA ANY and TEA URN BAY: the
// default case's grid and its transpose, which its B tells apart. Its rows'
// and columns' words are soon the only ones left: the level is Easy.
TEST_F(AnswerCountTest, StartUpCountsTheDefaultCase) {
    Start();
    EXPECT_EQ(Answers(), OneEasyAnswer);
}

TEST_F(AnswerCountTest, CountingIsShownUntilTheCountArrives) {
    TForm1& w = Start();
    w.ShowCase(w.CurCase);
    EXPECT_EQ(w.AnswersLbl->text(), QString::fromUtf8("Counting answers\u2026"));
    EXPECT_EQ(Answers(), OneEasyAnswer);
}

TEST_F(AnswerCountTest, AGeneratedPuzzleWithoutHintsHasTheGridAndItsTranspose) {
    TForm1& w = Start();
    QTest::mouseClick(w.GenBtn, Qt::LeftButton);
    EXPECT_EQ(Answers(), "2 answers");
}

TEST_F(AnswerCountTest, TheHintCountAndRestartCountAgain) {
    TForm1& w = Start();
    w.Prefill->setValue(0);
    EXPECT_EQ(Answers(), "2 answers");
    w.Prefill->setValue(9);
    EXPECT_EQ(Answers(), OneEasyAnswer);
    w.Prefill->setValue(0);
    QTest::mouseClick(w.ResetBtn, Qt::LeftButton); // back to the B alone
    EXPECT_EQ(Answers(), OneEasyAnswer);
}

TEST_F(AnswerCountTest, ALoadedCaseIsCounted) {
    WriteFile("PuzzleFile.ini", "[Open]\nSize=3\nFillLetters=AABENRTUY\nGridLetters=.........\n"
                                "Solution=TUBERAANY\nDictionary=0\n");
    Start();
    dialogs.ExpectList({"Open"}, 0, 0);
    QTest::mouseClick(form->LoadBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    EXPECT_EQ(Answers(), "2 answers");
}

TEST_F(AnswerCountTest, ACaseEnteredByHandIsCounted) {
    TForm1& w = Start();
    w.Unused->setFocus();
    dialogs.ExpectYesNo("Do you want to manually enter a new puzzle?", Answer::Yes);
    dialogs.ExpectMessage(
        "Enter 9 letters here, then enter into the grid letters from this set to be pre-filled.");
    QTest::keyClicks(w.Unused, "aaenrtuyb");
    TypeIntoCell(0, 2, "b"); // the B of BAY: only the transpose
    QTest::mouseClick(w.SetCurrentBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    EXPECT_FALSE(w.ManualEntry);
    EXPECT_EQ(Answers(), OneEasyAnswer);
}

TEST_F(AnswerCountTest, TheDuplicatesBoxCountsAgainUnderItsRule) {
    // BAT ARE TEN: the one grid repeats its words.
    WriteFile("General.Dic", "are\nbat\nten\n");
    TForm1& w = Start();
    w.Duplicates->click(); // Generate makes such a grid only while duplicates are allowed
    QTest::mouseClick(w.GenBtn, Qt::LeftButton);
    EXPECT_EQ(w.CurCase.Solution, "BATARETEN");
    EXPECT_EQ(Answers(), OneEasyAnswer);
    w.Duplicates->click();
    EXPECT_EQ(Answers(), "No answer");
    w.Duplicates->click();
    EXPECT_EQ(Answers(), OneEasyAnswer);
}

TEST_F(AnswerCountTest, AnotherDictionaryCountsAgain) {
    WriteFile("Full.Dic", "ant\nbee\nnut\n");
    TForm1& w = Start();
    ClickItem(*w.DicGrp, 1);
    EXPECT_EQ(Answers(), "No answer");
    ClickItem(*w.DicGrp, 0);
    EXPECT_EQ(Answers(), OneEasyAnswer);
}

TEST_F(AnswerCountTest, WithoutADictionaryTheStatusBarSaysSo) {
    TForm1& w = Start();
    const std::string missing = FilePath("missing.dic");
    dialogs.ExpectMessage("Dictionary file " + missing + " not found");
    w.MainDic.LoadDicFile(missing);
    w.ShowCase(w.CurCase);
    EXPECT_EQ(Answers(), "No dictionary");
}

TEST_F(AnswerCountTest, AnotherSizeLeavesNoCount) {
    TForm1& w = Start();
    ClickItem(*w.Sizegrp, 1);
    EXPECT_EQ(Answers(), "");
}

} // namespace
