// The list of dictionary files found to keep to the line format: it holds a
// file for as long as the file stays as it was checked, never a file changed
// in the last seconds, only the newest files, and nothing it did not write
// itself; a dictionary loads a listed file without checking it again.

#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/checked_files.h"
#include "dictionary/dic_test_files.h"
#include "dictionary/udict.h"
#include "support/scripted_dialogs.h"

namespace {

using std::chrono::seconds;

// A file that changed at second 1000 (and some nanoseconds).
FileIdentity SettledFile(std::uint64_t inode = 7) {
    return {64769, inode, 4096, 990, 5, 1000, 250};
}

// Long after the file changed.
constexpr seconds kLater{5000};

class CheckedFilesTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string listPath = folder.File(kCheckedDicsFile);
    CheckedFiles list{listPath};
};

TEST_F(CheckedFilesTest, HoldsAFileAsItWasCheckedAndNoOtherVersionOfIt) {
    const FileIdentity checked = SettledFile();
    list.Remember(checked, kLater);
    EXPECT_TRUE(list.Holds(checked));
    EXPECT_TRUE(CheckedFiles(listPath).Holds(checked)) << "the list is kept in its file";
    const auto changed = [&](auto change) {
        FileIdentity file = checked;
        change(file);
        return file;
    };
    const FileIdentity others[] = {
        changed([](FileIdentity& f) { f.device += 1; }),
        changed([](FileIdentity& f) { f.inode += 1; }),
        changed([](FileIdentity& f) { f.size -= 1; }),
        changed([](FileIdentity& f) { f.modifiedSeconds += 1; }),
        changed([](FileIdentity& f) { f.modifiedNanoseconds += 1; }),
        changed([](FileIdentity& f) { f.changedSeconds += 1; }),
        changed([](FileIdentity& f) { f.changedNanoseconds += 1; }),
    };
    for (const FileIdentity& other : others)
        EXPECT_FALSE(list.Holds(other)) << "changed field " << &other - others;

    // A new version of the same file takes the place of the old one.
    const FileIdentity rewritten = changed([](FileIdentity& f) { f.changedSeconds += 60; });
    list.Remember(rewritten, kLater);
    EXPECT_TRUE(list.Holds(rewritten));
    EXPECT_FALSE(list.Holds(checked));
}

TEST_F(CheckedFilesTest, AFileChangedInTheLastSecondsIsNotListed) {
    const FileIdentity file = SettledFile();
    const auto changedAt = seconds(file.changedSeconds) + std::chrono::nanoseconds(250);
    list.Remember(file, changedAt + CheckedFiles::kSettled - std::chrono::nanoseconds(1));
    EXPECT_FALSE(list.Holds(file));
    list.Remember(file, changedAt + CheckedFiles::kSettled);
    EXPECT_TRUE(list.Holds(file));
}

TEST_F(CheckedFilesTest, KeepsOnlyTheFilesCheckedLast) {
    const std::uint64_t files = CheckedFiles::kMostListed + 8;
    for (std::uint64_t inode = 1; inode <= files; ++inode)
        list.Remember(SettledFile(inode), kLater);
    for (std::uint64_t inode = 1; inode <= files; ++inode)
        EXPECT_EQ(list.Holds(SettledFile(inode)), inode > 8) << inode;
}

TEST_F(CheckedFilesTest, AListItDidNotWriteHoldsNothingAndIsWrittenAnew) {
    const std::string line = "64769 7 4096 990 5 1000 250\n";
    const struct {
        const char* what;
        std::string text;
    } lists[] = {
        {"another file", "[Files]\n" + line},
        {"no first line", line},
        {"a line cut short", "Tessel checked dictionaries 1\n64769 7 4096 990 5 1000\n" + line},
        {"a line with a letter", "Tessel checked dictionaries 1\n" + line + "64769 7 4096 x\n"},
        {"a later version of the list", "Tessel checked dictionaries 2\n" + line},
    };
    for (const auto& written : lists) {
        WriteBytes(listPath, written.text);
        EXPECT_FALSE(list.Holds(SettledFile())) << written.what;
        list.Remember(SettledFile(8), kLater);
        EXPECT_TRUE(list.Holds(SettledFile(8))) << written.what;
        EXPECT_FALSE(list.Holds(SettledFile())) << written.what;
    }
}

TEST_F(CheckedFilesTest, AListThatCannotBeWrittenIsLeftAlone) {
    const CheckedFiles nowhere(folder.File("missing-folder/" + std::string(kCheckedDicsFile)));
    nowhere.Remember(SettledFile(), kLater);
    EXPECT_FALSE(nowhere.Holds(SettledFile()));

    std::filesystem::create_directory(listPath);
    list.Remember(SettledFile(), kLater);
    EXPECT_FALSE(list.Holds(SettledFile()));
    EXPECT_TRUE(std::filesystem::is_directory(listPath));
}

class CheckedDictionary : public CheckedFilesTest {
protected:
    ScriptedDialogs dialogs;
    TDic dic{dialogs, folder.Folder()};
    std::string file = folder.File("words.dic");

    CheckedDictionary() { dic.RememberCheckedFiles(listPath); }

    void ListFileAsChecked() { list.Remember(*IdentityOfFile(file), SystemTimeNow() + kLater); }
};

TEST_F(CheckedDictionary, AFileListedAsCheckedIsNotCheckedAgain) {
    // Out of order: a check would refuse it. Listed, it is taken as it stands.
    WriteBytes(file, CodedLine(0x80, "dog") + "\r\n" + CodedLine(0x80, "cat") + "\r\n");
    ListFileAsChecked();
    dic.LoadDicFile(file);
    dialogs.VerifyDone();
    EXPECT_TRUE(dic.DicLoaded());
    EXPECT_EQ(dic.LineCount(), 2u);
}

TEST_F(CheckedDictionary, AFileWrittenAgainSinceItWasListedIsChecked) {
    WriteBytes(file, CodedLine(0x80, "cat") + "\r\n" + CodedLine(0x80, "dog") + "\r\n");
    ListFileAsChecked();
    WriteBytes(file, CodedLine(0x80, "dog") + "\r\n" + CodedLine(0x80, "ca") + "\r\n");
    dialogs.ExpectMessage("Dictionary file " + file +
                          " is damaged: line 2 comes before the line above it in dictionary order");
    dic.LoadDicFile(file);
    dialogs.VerifyDone();
    EXPECT_FALSE(dic.DicLoaded());
}

// On a file system whose clock for change times has a coarse grain, a write
// just after the file was opened can keep the time of the write before it:
// the two seconds count up to when the load began, not to when its check ended.
TEST_F(CheckedDictionary, AFileChangedJustBeforeItsLoadBeganIsNotListedHoweverLongTheLoadTakes) {
    WriteBytes(file, CodedLine(0x80, "cat") + "\r\n" + CodedLine(0x80, "dog") + "\r\n");
    const FileIdentity written = *IdentityOfFile(file);
    const auto changedAt =
        seconds(written.changedSeconds) + std::chrono::nanoseconds(written.changedNanoseconds);
    const struct {
        const char* load;
        seconds fromChange, onceLinesIn;
        bool listed;
    } loads[] = {
        {"begun a second after the change, ended an hour later", seconds(1), seconds(3600), false},
        {"begun an hour after the change", seconds(3600), seconds(3600), true},
    };
    for (const auto& load : loads) {
        std::filesystem::remove(listPath);
        TDic timed{dialogs, folder.Folder()};
        // The clock reads fromChange until the file's lines are in, and
        // onceLinesIn from then on: as if reading and checking took that long.
        timed.RememberCheckedFiles(listPath, [&] {
            return changedAt + (timed.LineCount() == 0 ? load.fromChange : load.onceLinesIn);
        });
        timed.LoadDicFile(file);
        dialogs.VerifyDone();
        EXPECT_TRUE(timed.DicLoaded()) << load.load;
        EXPECT_EQ(list.Holds(written), load.listed) << load.load;
    }
}

TEST_F(CheckedDictionary, AFileJustWrittenIsCheckedAndNotListedYet) {
    WriteBytes(file, CodedLine(0x80, "cat") + "\r\n" + CodedLine(0x80, "dog") + "\r\n");
    // Loaded the moment it was written, however slowly the test runs.
    const FileIdentity written = *IdentityOfFile(file);
    dic.RememberCheckedFiles(listPath, [&] {
        return seconds(written.changedSeconds) +
               std::chrono::nanoseconds(written.changedNanoseconds);
    });
    dic.LoadDicFile(file);
    dialogs.VerifyDone();
    EXPECT_TRUE(dic.DicLoaded());
    EXPECT_FALSE(list.Holds(*IdentityOfFile(file)));
}

} // namespace
