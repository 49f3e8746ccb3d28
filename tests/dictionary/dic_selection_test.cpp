// Creating a TDic, "Dic.ini", and loading the medium and the large dictionary.

#include <gtest/gtest.h>

#include "dictionary/dic_test_files.h"
#include "dictionary/udict.h"
#include "support/scripted_dialogs.h"
#include "util/message_text.h"

namespace {

// Loads dictionaries from real files in a temporary folder, with scripted answers standing in for
// the player's dialogs. A TDic reads its paths from "Dic.ini" when it is created, so the tests
// write their files first and construct the dictionary afterwards. A load then takes the file at
// its path, or asks through the open dialog and records the picked file in "Dic.ini". The expected
// titles, answers and messages are set up before the load that brings them about. The open dialog
// is shared by the dictionaries, which is why the constructor clears its file name through a
// passing TDic.
class DicSelectionTest : public ::testing::Test {
protected:
    // The open dialog lives as long as the process: forget earlier tests' choices.
    DicSelectionTest() { TDic(dialogs, folder.Folder()).OpenDialog1().FileName.clear(); }

    std::string DicIni() const { return folder.File("Dic.ini"); }
    // Takes the widest range: 255 is the largest length that fits the std::uint8_t Words casts it
    // to. The range is set anew on each call, so words already read come again, and with nothing
    // loaded the result is empty.
    std::vector<std::string> AllWords(TDic& dic) { return Words(dic, 'a', 1, 'z', 255); }

    TempFolder folder;
    ScriptedDialogs dialogs;
};

// One case for each size: the small path comes from its entry, the medium one has no entry and
// falls to General.Dic, and the large entry names a file that does not exist, so its path reads as
// empty. Creation loads no lines.
TEST_F(DicSelectionTest, CreateReadsThePathsOfExistingFilesOnly) {
    WriteBytes(folder.File("General.Dic"), "cat\n");
    WriteBytes(folder.File("other.dic"), "dog\n");
    WriteBytes(DicIni(), "[Files]\nSmall Dictionary=" + folder.File("other.dic") +
                             "\nLarge Dictionary=" + folder.File("gone.dic") + "\n");
    TDic dic(dialogs, folder.Folder());
    EXPECT_EQ(folder.Folder(), dic.ProgramFolder());
    EXPECT_EQ(folder.File("other.dic"), dic.SmallDicPath());
    EXPECT_EQ(folder.File("General.Dic"), dic.MediumDicPath());
    EXPECT_EQ("", dic.LargeDicPath());
    EXPECT_FALSE(dic.DicLoaded());
    EXPECT_EQ(0u, dic.LineCount());
}

TEST_F(DicSelectionTest, TheDefaultFileBesideTheProgramLoadsWithoutDialog) {
    WriteBytes(folder.File("General.Dic"), "cat\n");
    WriteBytes(folder.File("Full.Dic"), "dog\n");
    TDic dic(dialogs, folder.Folder());
    dic.LoadMediumDic();
    EXPECT_EQ((std::vector<std::string>{"cat"}), AllWords(dic));
    // The second load replaces the words of the first: "cat" is gone afterwards. Neither file was
    // picked in a dialog, so no "Dic.ini" is written.
    dic.LoadLargeDic();
    EXPECT_EQ((std::vector<std::string>{"dog"}), AllWords(dic));
    EXPECT_FALSE(std::filesystem::exists(DicIni()));
}

TEST_F(DicSelectionTest, APickedFileIsLoadedAndWrittenToDicIni) {
    const std::string picked = folder.File("mine.dic");
    WriteBytes(picked, "cat\n");
    {
        TDic dic(dialogs, folder.Folder());
        dialogs.ExpectOpenDialog("Select Medium dictionary", picked);
        dic.LoadMediumDic();
        EXPECT_EQ(folder.Folder(), dialogs.lastOpenDialog.InitialDir);
        EXPECT_EQ("Dictionaries (*.dic)|*.dic|Text files (*.txt)|*.txt|Any file (*.*)|*.*",
                  dialogs.lastOpenDialog.Filter);
        EXPECT_EQ("*.dic", dialogs.lastOpenDialog.DefaultExt);
        EXPECT_EQ((std::vector<std::string>{"cat"}), AllWords(dic));
        EXPECT_EQ(picked, dic.MediumDicPath());
    }
    EXPECT_EQ("[Files]\nMedium Dictionary=" + picked + "\n", ReadBytes(DicIni()));
    // The first TDic is gone by now, so this one can know the picked path only from "Dic.ini". It
    // loads without a dialog being expected.
    TDic next(dialogs, folder.Folder());
    EXPECT_EQ(picked, next.MediumDicPath());
    next.LoadMediumDic();
    EXPECT_EQ((std::vector<std::string>{"cat"}), AllWords(next));
}

// Installed: the dictionaries are read from the shipped folder, "Dic.ini" is
// read and written in the player's data folder alone.
TEST_F(DicSelectionTest, AnInstalledProgramKeepsDicIniInTheDataFolder) {
    TempFolder data;
    const std::string picked = data.File("mine.dic");
    WriteBytes(picked, "dog\n");
    WriteBytes(folder.File("General.Dic"), "cat\n");
    // A decoy: were this "Dic.ini" read, the large path would name General.Dic, which exists, and
    // not be empty as checked below.
    WriteBytes(folder.File("Dic.ini"), "[Files]\nLarge Dictionary=" + folder.File("General.Dic"));
    TDic dic(dialogs, folder.Folder(), data.Folder());
    EXPECT_EQ("", dic.LargeDicPath());
    dic.LoadMediumDic();
    EXPECT_EQ((std::vector<std::string>{"cat"}), AllWords(dic));
    dialogs.ExpectOpenDialog("Select Large dictionary", picked);
    dic.LoadLargeDic();
    EXPECT_EQ(folder.Folder(), dialogs.lastOpenDialog.InitialDir);
    EXPECT_EQ("[Files]\nLarge Dictionary=" + picked + "\n", ReadBytes(data.File("Dic.ini")));
    EXPECT_EQ(picked, TDic(dialogs, folder.Folder(), data.Folder()).LargeDicPath());
}

TEST_F(DicSelectionTest, ACancelledDialogEndsInNotFoundAndWritesNothing) {
    TDic dic(dialogs, folder.Folder());
    dialogs.ExpectOpenDialog("Select Large dictionary", std::nullopt);
    // After the cancelled dialog the load still ends in a message, and it names the default file,
    // as "Dic.ini" gives no other.
    dialogs.ExpectMessage("Dictionary file " + folder.File("Full.Dic") + " not found");
    dic.LoadLargeDic();
    EXPECT_FALSE(dic.DicLoaded());
    EXPECT_EQ(std::vector<std::string>{}, AllWords(dic));
    EXPECT_FALSE(std::filesystem::exists(DicIni()));
}

TEST_F(DicSelectionTest, AnEmptyPathAsksTwiceWithTheTitleOfTheLoad) {
    // An entry with nothing after the equals sign is not the same as no entry. Large has none, so
    // it asks once and then names Full.Dic; Medium has an empty one, so it asks twice and its
    // message holds an empty name between two spaces.
    WriteBytes(DicIni(), "[Files]\nMedium Dictionary=\n");
    TDic dic(dialogs, folder.Folder());
    dialogs.ExpectOpenDialog("Select Large dictionary", std::nullopt);
    dialogs.ExpectMessage("Dictionary file " + folder.File("Full.Dic") + " not found");
    dic.LoadLargeDic();
    dialogs.ExpectOpenDialog("Select Medium dictionary", std::nullopt);
    dialogs.ExpectOpenDialog("Select Medium dictionary", std::nullopt);
    dialogs.ExpectMessage("Dictionary file  not found");
    dic.LoadMediumDic();
    EXPECT_EQ("[Files]\nMedium Dictionary=\n", ReadBytes(DicIni()));
}

TEST_F(DicSelectionTest, KeysAreFoundWhateverTheirCase) {
    WriteBytes(folder.File("mine.dic"), "cat\n");
    // The lower-case names, the spaces around the equals sign and the CR before each line end must
    // all be coped with: a space or CR left on the path would name no existing file, and there is
    // no General.Dic to fall back on.
    WriteBytes(DicIni(), "[files]\r\nmedium dictionary = " + folder.File("mine.dic") + "\r\n");
    TDic dic(dialogs, folder.Folder());
    dic.LoadMediumDic();
    EXPECT_EQ((std::vector<std::string>{"cat"}), AllWords(dic));
}

TEST_F(DicSelectionTest, AnUnusableDicIniGivesTheDefaults) {
    WriteBytes(folder.File("General.Dic"), "cat\n");
    WriteBytes(folder.File("mine.dic"), "dog\n");
    const std::string valid = "[Files]\nMedium Dictionary=" + folder.File("mine.dic") + "\n";
    // The first text has its key before any section, followed by malformed lines. The other two
    // begin with a valid entry for an existing file, yet a zero byte or 2 MiB of semicolons after
    // it makes the whole file count for nothing, so "cat" is loaded and not "dog".
    const std::vector<std::string> contents = {
        "Medium Dictionary=" + folder.File("mine.dic") + "\n[Files\n=\n[]\n\xFF\xFE",
        valid + std::string(1, '\0') + "binary",
        valid + std::string(2 << 20, ';'),
    };
    for (const std::string& content : contents) {
        WriteBytes(DicIni(), content);
        TDic dic(dialogs, folder.Folder());
        EXPECT_EQ(folder.File("General.Dic"), dic.MediumDicPath());
        dic.LoadMediumDic();
        EXPECT_EQ((std::vector<std::string>{"cat"}), AllWords(dic));
    }
    // The file must go first, as a folder cannot be made where a file stands.
    std::filesystem::remove(DicIni());
    std::filesystem::create_directory(DicIni());
    TDic dic(dialogs, folder.Folder());
    EXPECT_EQ(folder.File("General.Dic"), dic.MediumDicPath());
}

TEST_F(DicSelectionTest, AFailedDicIniWriteSaysSoAndKeepsTheDictionaryLoaded) {
    WriteBytes(folder.File("Full.Dic"), "dog\n");
    WriteBytes(folder.File("mine.dic"), "cat\n");
    std::filesystem::create_directory(DicIni());
    TDic dic(dialogs, folder.Folder());
    // Loaded first so that there is something to keep: when the pick of mine.dic cannot be
    // recorded, the load stops with "dog" and Full.Dic still in place.
    dic.LoadLargeDic();
    dialogs.ExpectOpenDialog("Select Medium dictionary", folder.File("mine.dic"));
    dialogs.ExpectMessage("Cannot write the dictionary settings file " + DicIni() +
                          ": it is a folder");
    dic.LoadMediumDic();
    EXPECT_TRUE(dic.DicLoaded());
    EXPECT_EQ((std::vector<std::string>{"dog"}), AllWords(dic));
    EXPECT_EQ(folder.File("Full.Dic"), dic.DicFileName());
}

TEST_F(DicSelectionTest, AFailedDicIniWriteInALongFolderQuotesItsPathShortened) {
    // The two folder names alone take 240 characters, more than the 200 a shortened path keeps.
    const std::string program =
        folder.File(std::string(120, 'a')) + "/" + std::string(120, 'b') + "/";
    std::filesystem::create_directories(program + "Dic.ini");
    WriteBytes(program + "Full.Dic", "dog\n");
    WriteBytes(program + "mine.dic", "cat\n");
    TDic dic(dialogs, program);
    dic.LoadLargeDic();
    dialogs.ExpectOpenDialog("Select Medium dictionary", program + "mine.dic");
    dialogs.ExpectMessage("Cannot write the dictionary settings file " +
                          Shortened(program + "Dic.ini") + ": it is a folder");
    dic.LoadMediumDic();
    EXPECT_TRUE(dic.DicLoaded());
}

TEST_F(DicSelectionTest, AllDictionariesShareOneOpenDialog) {
    TDic first(dialogs, folder.Folder());
    TDic second(dialogs, folder.Folder());
    EXPECT_EQ(&first.OpenDialog1(), &second.OpenDialog1());
    dialogs.ExpectOpenDialog("Select Large dictionary", std::nullopt);
    dialogs.ExpectMessage("Dictionary file " + folder.File("Full.Dic") + " not found");
    first.LoadLargeDic();
    EXPECT_EQ("Select Large dictionary", second.OpenDialog1().Title);
}

TEST_F(DicSelectionTest, CreateDictionariesMakesMainAndSpare) {
    WriteBytes(folder.File("General.Dic"), "cat\n");
    CreateDictionaries(dialogs, folder.Folder());
    // ASSERT and not EXPECT, because the pointers are dereferenced below.
    ASSERT_NE(nullptr, MainDic);
    ASSERT_NE(nullptr, SpareDic);
    EXPECT_NE(MainDic, SpareDic);
    EXPECT_FALSE(MainDic->DicLoaded());
    EXPECT_EQ(folder.File("General.Dic"), MainDic->MediumDicPath());
    MainDic->LoadMediumDic();
    EXPECT_EQ((std::vector<std::string>{"cat"}), AllWords(*MainDic));
}

} // namespace

TEST_F(DicSelectionTest, AHugePathFromDicIniIsShownShortened) {
    // At 524,289 characters the entry is still accepted, unlike the 2 MiB file above. The message
    // keeps the first 200, the slash and 199 letters, and ends them with an ellipsis, three bytes
    // in UTF-8.
    const std::string path = "/" + std::string(1 << 19, 'p');
    WriteBytes(DicIni(), "[Files]\nMedium Dictionary=" + path + "\n");
    TDic dic(dialogs, folder.Folder());
    dialogs.ExpectOpenDialog("Select Medium dictionary", std::nullopt);
    dialogs.ExpectMessage("Dictionary file /" + std::string(199, 'p') + "\xE2\x80\xA6 not found");
    dic.LoadMediumDic();
    EXPECT_FALSE(dic.DicLoaded());
}

TEST_F(DicSelectionTest, DicIniIsWrittenThroughALinkIntoTheFileItNames) {
    const std::string picked = folder.File("mine.dic");
    WriteBytes(picked, "cat\n");
    WriteBytes(folder.File("settings.ini"), "[Files]\nLarge Dictionary=x\n");
    // The relative target is resolved from the link's own folder. Replacing the link by a new file
    // would fail the is_symlink check, and the Large entry has to survive although no file x
    // exists.
    std::filesystem::create_symlink("settings.ini", DicIni());
    TDic dic(dialogs, folder.Folder());
    dialogs.ExpectOpenDialog("Select Medium dictionary", picked);
    dic.LoadMediumDic();
    EXPECT_TRUE(std::filesystem::is_symlink(DicIni()));
    EXPECT_EQ("[Files]\nLarge Dictionary=x\nMedium Dictionary=" + picked + "\n",
              ReadBytes(folder.File("settings.ini")));
}
