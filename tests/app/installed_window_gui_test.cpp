// The window of an installed program: the shipped files are read where they
// were installed, every file the window writes goes to the player's folder.

#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/form_texts.h"
#include "support/sample_cases.h"
#include "support/window_fixture_gui.h"

namespace {

// Starts the window with two separate folders, one for the shipped files and one for the player's
// data, and checks which of them each path falls in. A save through the button then has to create
// its file in the data folder alone.
class InstalledWindowTest : public WindowTest {
protected:
    std::string DataFolder() const { return data.path().toStdString() + "/"; }
    TForm1& StartInstalledWindow() {
        const FilePlaces places{Folder(), DataFolder()};
        // The window is built on this dictionary, so the dictionary has to be made first.
        dic = std::make_unique<TDic>(dialogs, places.ShippedFolder, places.DataFolder);
        form = std::make_unique<TForm1>(dialogs, *dic, places);
        return *form;
    }

    QTemporaryDir data;
};

TEST_F(InstalledWindowTest, ReadsTheShippedFilesAndSavesInThePlayersFolder) {
    TForm1& w = StartInstalledWindow();
    EXPECT_EQ(dic->DicFileName(), FilePath("General.Dic"));
    EXPECT_EQ(w.PuzzleFileName, DataFolder() + "PuzzleFile.ini");
    EXPECT_EQ(FooterLinkUrl(w.ProgramFolder).toLocalFile().toStdString(), FilePath(FooterLinkPage));

    dialogs.ExpectInput("Save current puzzle", "Enter puzzle name", "Default", "Default");
    QTest::mouseClick(w.SaveBtn, Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(FilePath("PuzzleFile.ini")));
    // Binary mode keeps line ends as written, so the comparison is byte for byte.
    std::ifstream saved(DataFolder() + "PuzzleFile.ini", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), kDefaultSection);
}

} // namespace
