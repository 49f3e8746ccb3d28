// The settings file: values read back as written, every other setting kept,
// defaults for what is missing, and a failed write told.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temporary_folder.h"
#include "util/settings_file.h"

namespace {

TEST(SettingsFile, LivesInTheProgramFolder) {
    // The folder is given with its trailing slash, so the tests below add "/" to the temporary
    // path before asking for the file.
    EXPECT_EQ(SettingsFilePath("/opt/tessel/"), "/opt/tessel/tessel.ini");
}

TEST(SettingsFile, AMissingFileOrKeyGivesTheDefault) {
    TemporaryFolder folder;
    const std::string file = SettingsFilePath(folder.path().string() + "/");
    EXPECT_EQ(ReadSetting(file, "Level", "medium"), "medium");
    // Both defaults are tried, because a reader with a fixed answer would pass one check alone.
    EXPECT_TRUE(ReadFlagSetting(file, "Familiar words only", true));
    EXPECT_FALSE(ReadFlagSetting(file, "Familiar words only", false));
    EXPECT_TRUE(folder.Files().empty()); // reading writes nothing
}

TEST(SettingsFile, AWriteKeepsTheOtherSettings) {
    TemporaryFolder folder;
    const std::string file = SettingsFilePath(folder.path().string() + "/");
    std::string reason;
    ASSERT_TRUE(WriteSetting(file, "Level", "hard", reason)) << reason;
    ASSERT_TRUE(WriteSetting(file, "Familiar words only", "false", reason)) << reason;
    // Level is already in the file, so this write must replace its value in place: "hard" becomes
    // "easy" on the first line, with no second Level line after the flag.
    ASSERT_TRUE(WriteSetting(file, "Level", "easy", reason)) << reason;
    EXPECT_EQ(ReadFile(file), "[Game]\nLevel=easy\nFamiliar words only=false\n");
    EXPECT_EQ(ReadSetting(file, "Level", "medium"), "easy");
    // The default is the opposite of the stored value, so falling back to it would fail here.
    EXPECT_FALSE(ReadFlagSetting(file, "Familiar words only", true));
    // A write may not leave any helper file behind in the folder.
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"tessel.ini"});
}

TEST(SettingsFile, FlagsReadSimpleIniSpellingsAndNothingElse) {
    TemporaryFolder folder;
    const std::string file = SettingsFilePath(folder.path().string() + "/");
    WriteFile(file, "[Game]\nA=yes\nB=off\nC=maybe\n");
    EXPECT_TRUE(ReadFlagSetting(file, "A", false));
    EXPECT_FALSE(ReadFlagSetting(file, "B", true));
    // "maybe" is no flag spelling, so the answer follows the default both ways.
    EXPECT_TRUE(ReadFlagSetting(file, "C", true));
    EXPECT_FALSE(ReadFlagSetting(file, "C", false));
}

TEST(SettingsFile, AFileFarTooBigForChoicesIsNotOurs) {
    TemporaryFolder folder;
    const std::string file = SettingsFilePath(folder.path().string() + "/");
    // 18 bytes of settings plus 131072 semicolons. A semicolon starts an INI comment, so
    // Level=hard is still well formed and only the size can make the read give "medium".
    WriteFile(file, "[Game]\nLevel=hard\n" + std::string(1 << 17, ';'));
    EXPECT_EQ(ReadSetting(file, "Level", "medium"), "medium");
}

TEST(SettingsFile, AFileThatCannotBeWrittenIsToldAndLeftAsItWas) {
    TemporaryFolder folder;
    const std::string file = SettingsFilePath(folder.path().string() + "/");
    // Unlike a read-only file, a folder in the way stops the write even when the tests run as
    // root.
    std::filesystem::create_directory(file); // a folder where the file should be
    std::string reason;
    EXPECT_FALSE(WriteSetting(file, "Level", "hard", reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(ReadSetting(file, "Level", "medium"), "medium");
}

} // namespace
