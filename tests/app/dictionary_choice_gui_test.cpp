// Choosing the medium or the large dictionary on the window.

#include <QRadioButton>
#include <QTest>

#include "support/window_fixture_gui.h"
#include "widgets/form_controls_gui.h"

// Drives the dictionary radio group and checks what the dictionary object dic then holds. Dialog
// answers are queued on dialogs before the click that needs them, and VerifyDone follows the
// click. The other tests check that a switch keeps the current case and that the words of a range
// come in order.
TEST_F(WindowTest, MissingLargeDictionaryAsksForAFile) {
    const std::string missing = FilePath("missing.dic");
    const std::string ini = "[Files]\r\nLarge Dictionary=" + missing + "\r\n";
    WriteFile("Dic.ini", ini);
    TForm1& w = StartWindow();
    w.show();

    dialogs.ExpectOpenDialog("Select Large dictionary", std::nullopt);
    dialogs.ExpectMessage("Dictionary file " + missing + " not found");
    ClickItem(*w.DicGrp, 1);
    dialogs.VerifyDone();
    EXPECT_EQ(dialogs.lastOpenDialog.InitialDir, Folder());
    EXPECT_EQ(ReadFile("Dic.ini"), ini) << "a cancelled choice writes nothing";
    // The cancelled choice leaves dic empty; it does not fall back to the medium list.
    EXPECT_EQ(dic->LineCount(), 0u);
    EXPECT_FALSE(w.IsBusy());
    EXPECT_EQ(dialogs.cursor, MouseCursor::Normal);

    // Going back to the medium dictionary makes the second click on the large one a real change of
    // selection.
    ClickItem(*w.DicGrp, 0);
    EXPECT_EQ(dic->DicFileName(), FilePath("General.Dic"));

    const std::string chosen = FilePath("Full.Dic");
    dialogs.ExpectOpenDialog("Select Large dictionary", chosen);
    ClickItem(*w.DicGrp, 1);
    dialogs.VerifyDone();
    EXPECT_EQ(dic->DicFileName(), chosen);
    EXPECT_EQ(dic->LineCount(), 9u);
    EXPECT_NE(ReadFile("Dic.ini").find("Large Dictionary=" + chosen), std::string::npos);
    EXPECT_EQ(dialogs.cursor, MouseCursor::Normal);
}

TEST_F(WindowTest, DictionarySwitchLeavesTheCaseAlone) {
    TForm1& w = StartWindow();
    const TCaserec before = w.CurCase;
    w.DicGrp->SetItemIndex(1);
    EXPECT_EQ(dic->DicFileName(), FilePath("Full.Dic"));
    EXPECT_EQ(w.CurCase, before);
    // Index 1 is already selected, so this repeats the choice; the switch to 0 must still load the
    // medium file.
    w.DicGrp->SetItemIndex(1);
    w.DicGrp->SetItemIndex(0);
    EXPECT_EQ(dic->DicFileName(), FilePath("General.Dic"));
}

TEST_F(WindowTest, NextPlainWordGivesTheWordsOfTheRange) {
    TForm1& w = StartWindow();
    dic->SetRange('a', 3, 'z', 3);
    std::vector<std::string> words;
    for (std::string word; w.NextPlainWord(word);)
        words.push_back(word);
    EXPECT_EQ(words, (std::vector<std::string>{"any", "bay", "era", "tea", "tub", "urn"}));
}
