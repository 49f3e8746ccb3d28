// The choice of folders: beside the executable in a build folder, the prefix's
// share/tessel/ and the player's data folder once installed.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/temporary_folder.h"
#include "util/file_places.h"

namespace fs = std::filesystem;

namespace {

// The uid of "nobody" on Debian: an ordinary user who owns none of the test's folders.
constexpr uid_t kOrdinaryUser = 65534;

class FilePlacesTest : public ::testing::Test {
protected:
    FilePlacesTest() {
        // Others (an ordinary user in a child process) may look into it.
        fs::permissions(root.path(), fs::perms::owner_all | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read |
                                         fs::perms::others_exec);
    }
    ~FilePlacesTest() override {
        for (const fs::path& folder : madeReadOnly)
            fs::permissions(folder, fs::perms::owner_all);
    }

    fs::path Make(const std::string& relative) {
        fs::create_directories(root.path() / relative);
        return root.path() / relative;
    }
    void MakeReadOnly(const fs::path& folder) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        madeReadOnly.push_back(folder);
    }
    // A prefix laid out as an install leaves it: bin/ and share/tessel/.
    fs::path MakePrefix(const std::string& name) {
        const fs::path prefix = Make(name);
        Make(name + "/bin");
        Make(name + "/share/tessel");
        WriteFile(prefix / "share/tessel/General.Dic", "cat\n");
        return prefix;
    }
    static std::string Folder(const fs::path& path) { return path.string() + "/"; }

    TemporaryFolder root;
    const PlaceEnvironment env{"/xdg/data", "/home/player"};
    std::vector<fs::path> madeReadOnly;
};

TEST_F(FilePlacesTest, ABuildFolderKeepsEverythingBesideTheExecutable) {
    const fs::path build = Make("build");
    WriteFile(build / "General.Dic", "cat\n");
    const FilePlaces places = ChooseFilePlaces(Folder(build), env);
    EXPECT_EQ(Folder(build), places.ShippedFolder);
    EXPECT_EQ(Folder(build), places.DataFolder);
    EXPECT_FALSE(places.Installed());
}

// Root may write every folder, so the layout decides, not the right to write.
TEST_F(FilePlacesTest, AnInstallPrefixReadsShareAndWritesThePlayersFolderForAnyUser) {
    const fs::path prefix = MakePrefix("usr");
    const FilePlaces places = ChooseFilePlaces(Folder(prefix / "bin"), env);
    EXPECT_EQ(Folder(prefix / "share/tessel"), places.ShippedFolder);
    EXPECT_EQ("/xdg/data/tessel/", places.DataFolder);
    EXPECT_TRUE(places.Installed());
    MakeReadOnly(prefix / "bin");
    EXPECT_EQ(places.DataFolder, ChooseFilePlaces(Folder(prefix / "bin"), env).DataFolder);
}

TEST_F(FilePlacesTest, ADataFolderFollowsTheXdgRules) {
    const fs::path prefix = MakePrefix("opt");
    struct Row {
        PlaceEnvironment env;
        std::string dataFolder;
    };
    const Row rows[] = {
        {{"/xdg/data", "/home/player"}, "/xdg/data/tessel/"},
        {{"/xdg/data/", "/home/player"}, "/xdg/data/tessel/"},
        {{"", "/home/player"}, "/home/player/.local/share/tessel/"},
        // A relative value is not to be used.
        {{"relative/data", "/home/player"}, "/home/player/.local/share/tessel/"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.dataFolder, ChooseFilePlaces(Folder(prefix / "bin"), row.env).DataFolder)
            << row.env.XdgDataHome;
}

// The executable's folder holds the shipped files but may not be written: run
// as an ordinary user (in a child process when the test runs as root), the
// files written move to the data folder, those read stay.
TEST_F(FilePlacesTest, AReadOnlyProgramFolderWritesToThePlayersFolder) {
    const fs::path program = Make("program");
    WriteFile(program / "General.Dic", "cat\n");
    MakeReadOnly(program);
    const std::string folder = Folder(program);
    const PlaceEnvironment playerEnv = env;
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && ::setuid(kOrdinaryUser) != 0)
                _exit(3);
            const FilePlaces places = ChooseFilePlaces(folder, playerEnv);
            _exit(places.ShippedFolder == folder && places.DataFolder == "/xdg/data/tessel/" ? 0
                                                                                             : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(FilePlacesTest, TheFirstStartCopiesTheSampleLibraryOnce) {
    const fs::path prefix = MakePrefix("usr");
    WriteFile(prefix / "share/tessel/PuzzleFile.ini", "[Sample]\nSize=3\n");
    const FilePlaces places{Folder(prefix / "share/tessel"), Folder(root.path() / "data/tessel")};
    std::string reason;
    ASSERT_TRUE(PrepareDataFolder(places, reason)) << reason;
    EXPECT_EQ("[Sample]\nSize=3\n", ReadFile(places.Data("PuzzleFile.ini")));
    EXPECT_EQ(fs::perms::owner_all, fs::status(places.DataFolder).permissions());

    WriteFile(places.Data("PuzzleFile.ini"), "[Mine]\n");
    ASSERT_TRUE(PrepareDataFolder(places, reason)) << reason;
    EXPECT_EQ("[Mine]\n", ReadFile(places.Data("PuzzleFile.ini")));
}

TEST_F(FilePlacesTest, ABuildFolderIsLeftAsItIs) {
    const fs::path build = Make("build");
    std::string reason;
    EXPECT_TRUE(PrepareDataFolder({Folder(build), Folder(build)}, reason));
    EXPECT_TRUE(fs::is_empty(build));
}

TEST_F(FilePlacesTest, AFolderThatCannotBeMadeIsReported) {
    WriteFile(root.path() / "file", "");
    std::string reason;
    EXPECT_FALSE(
        PrepareDataFolder({Folder(root.path()), Folder(root.path() / "file/tessel")}, reason));
    EXPECT_NE(std::string::npos, reason.find(Folder(root.path() / "file/tessel")));
}

TEST_F(FilePlacesTest, ABareDictionaryNameIsLookedForAmongTheShippedFiles) {
    const fs::path prefix = MakePrefix("usr");
    WriteFile(prefix / "share/tessel/Shipped-only.Dic", "cat\n");
    const FilePlaces places{Folder(prefix / "share/tessel"), "/xdg/data/tessel/"};
    const std::string here = (root.path() / "Shipped-only.Dic").string();
    struct Row {
        std::string given, found;
    };
    const Row rows[] = {
        {"Shipped-only.Dic", places.Shipped("Shipped-only.Dic")},
        {"Nowhere.Dic", "Nowhere.Dic"},
        {here, here},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.found, ShippedFileOr(row.given, places)) << row.given;
}

TEST(ExecutableFolder, IsTheFolderOfTheRunningTest) {
    const std::string folder = ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ('/', folder.back());
    EXPECT_TRUE(fs::exists(folder + "tessel_core_tests"));
}

} // namespace
