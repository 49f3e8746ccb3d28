/*
 * Saves files into fresh temporary folders and checks both the target and the folder's whole
 * listing, so that a stray temporary file fails a test as surely as wrong contents do. The cases
 * cover replacement, symbolic links, targets that must be refused, a write that fails midway and
 * leftovers of earlier saves. The last test covers the lock, whose holder shows its result as a
 * status instead of throwing.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/file_size_limit.h"
#include "support/temporary_folder.h"
#include "support/test_names.h"
#include "util/safe_save.h"

namespace fs = std::filesystem;

namespace {

// The id of a process that has ended (and been reaped).
pid_t EndedProcessId() {
    // The child leaves through _exit, so it neither runs the test program's exit handlers nor
    // flushes its copied output buffers a second time.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // Reaping matters: until waitpid has collected it, an ended child stays in the process table
    // and its id still looks like that of an existing process.
    return child;
}

} // namespace

TEST(SaveWholeFile, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    TemporaryFolder folder;
    const fs::path file = folder.path() / "out.dic";
    std::string reason;
    ASSERT_TRUE(SaveWholeFile(file.string(), "first", reason)) << reason;
    // Owner-only access differs from what a new file gets under the common umask 022, so finding
    // it again after the second save shows that the mode was carried over.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(SaveWholeFile(file.string(), "second", reason)) << reason;
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"out.dic"});
}

TEST(SaveWholeFile, ThroughSymbolicLinksWritesTheFileTheyName) {
    TemporaryFolder folder;
    fs::create_directory(folder.path() / "real");
    WriteFile(folder.path() / "real" / "lib.ini", "old");
    // A relative link is resolved from the folder that holds it, not from the working directory.
    // "absolute" leads to "relative" and then to real/lib.ini, so the save has two links to
    // follow.
    fs::create_symlink("real/lib.ini", folder.path() / "relative");
    fs::create_symlink(folder.path() / "relative", folder.path() / "absolute");
    // The target does not exist yet; saving through this link has to create it inside "real".
    fs::create_symlink("real/new.ini", folder.path() / "dangling");
    std::string reason;
    ASSERT_TRUE(SaveWholeFile((folder.path() / "absolute").string(), "new", reason)) << reason;
    ASSERT_TRUE(SaveWholeFile((folder.path() / "dangling").string(), "made", reason)) << reason;

    // Renaming a new file onto the link's own path would have replaced the link by a regular file.
    EXPECT_TRUE(fs::is_symlink(folder.path() / "absolute"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "relative"));
    EXPECT_EQ(ReadFile(folder.path() / "real" / "lib.ini"), "new");
    EXPECT_EQ(ReadFile(folder.path() / "real" / "new.ini"), "made");
    std::vector<std::string> real;
    for (const auto& entry : fs::directory_iterator(folder.path() / "real"))
        real.push_back(entry.path().filename().string());
    std::sort(real.begin(), real.end());
    EXPECT_EQ(real, (std::vector<std::string>{"lib.ini", "new.ini"})) << "no temporary file left";
}

// One target that must be refused, with the exact reason expected. The maker gets the test's own
// folder, so cases cannot disturb each other.
struct NotAFileCase {
    const char* what;
    // Makes what stands at the target and returns its path.
    std::function<fs::path(const fs::path&)> make;
    const char* reason;
};

class SaveTargetRefused : public testing::TestWithParam<NotAFileCase> {};

TEST_P(SaveTargetRefused, LeavesWhatStandsThere) {
    TemporaryFolder folder;
    const fs::path target = GetParam().make(folder.path());
    const std::vector<std::string> before = folder.Files();
    std::string reason;
    EXPECT_FALSE(SaveWholeFile(target.string(), "bytes", reason));
    EXPECT_EQ(reason, GetParam().reason);
    EXPECT_EQ(folder.Files(), before);
    // With an error code the query returns false for the loop of links; the overload without one
    // would throw there.
    std::error_code ec;
    EXPECT_FALSE(fs::is_regular_file(target, ec));
}

// The names come from the descriptions: "a folder" gives "AFolder", "a loop of links" gives
// "ALoopOfLinks".
INSTANTIATE_TEST_SUITE_P(Targets, SaveTargetRefused,
                         testing::Values(NotAFileCase{"a folder",
                                                      [](const fs::path& dir) {
                                                          fs::create_directory(dir / "x");
                                                          return dir / "x";
                                                      },
                                                      "it is a folder"},
                                         NotAFileCase{"a named pipe",
                                                      [](const fs::path& dir) {
                                                          ::mkfifo((dir / "x").c_str(), 0600);
                                                          return dir / "x";
                                                      },
                                                      "it is not a regular file"},
                                         NotAFileCase{"a link to a device",
                                                      [](const fs::path& dir) {
                                                          // The link lies in the test folder but the device
                                                          // does not, so the refusal must rest on what the
                                                          // link leads to.
                                                          fs::create_symlink("/dev/null",
                                                                             dir / "x");
                                                          return dir / "x";
                                                      },
                                                      "it is not a regular file"},
                                         NotAFileCase{"a loop of links",
                                                      [](const fs::path& dir) {
                                                          fs::create_symlink("y", dir / "x");
                                                          fs::create_symlink("x", dir / "y");
                                                          return dir / "x";
                                                      },
                                                      "its symbolic links go round in a loop"}),
                         NameByWhat);

TEST(SaveWholeFile, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    TemporaryFolder folder;
    const fs::path file = folder.path() / "big.dic";
    WriteFile(file, "old");
    std::string reason;
    {
        // The text has 22 bytes, so the write passes the limit of four. The limit object lives
        // only in this block and is gone before the results are read.
        const FileSizeLimit limit(4);
        EXPECT_FALSE(SaveWholeFile(file.string(), "longer than four bytes", reason));
    }
    // This is the system's message for EFBIG, so the reason comes from the failed write itself.
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"big.dic"});
}

TEST(SaveWholeFile, RemovesTheTemporaryFilesOfEndedSaves) {
    TemporaryFolder folder;
    const std::string ended = std::to_string(EndedProcessId());
    const std::string own = std::to_string(::getpid());
    // Three of these must go: the ended process's id alone, the same id with "-7", and this
    // process's own id with "-1". The others stay because they name a running process, belong to
    // b.dic, or do not have the form of a number with an optional dash and number after it.
    for (const std::string& name :
         {"a.dic.tmp" + ended, "a.dic.tmp" + ended + "-7", "a.dic.tmp" + own + "-1",
          std::string("a.dic.tmp1"), "b.dic.tmp" + ended, "a.dic.tmp" + ended + "x",
          std::string("a.dic.tmp"), "a.dic.tmp-" + ended})
        WriteFile(folder.path() / name, "left over");
    std::string reason;
    ASSERT_TRUE(SaveWholeFile((folder.path() / "a.dic").string(), "new", reason)) << reason;
    // Files() sorts by byte, and '-' comes before the digits. "tmp1" precedes the name with the
    // ended id, since that id either starts with a higher digit or continues after the 1.
    EXPECT_EQ(folder.Files(),
              (std::vector<std::string>{"a.dic", "a.dic.tmp", "a.dic.tmp-" + ended, "a.dic.tmp1",
                                        "a.dic.tmp" + ended + "x", "b.dic.tmp" + ended}))
        << "process 1 is running; other names are not ours";
}

TEST(FileLock, IsHeldByOneHolderAtATime) {
    TemporaryFolder folder;
    const std::string lockPath = (folder.path() / "lib.ini.lock").string();
    {
        const FileLock first(lockPath, std::chrono::milliseconds(0));
        ASSERT_EQ(first.GetStatus(), FileLock::Status::Held);
        // Both holders are in the same process, so the lock must conflict even there; POSIX record
        // locks taken with fcntl would let the second one in. It may wait 30 milliseconds before
        // reporting Busy.
        const FileLock second(lockPath, std::chrono::milliseconds(30));
        EXPECT_EQ(second.GetStatus(), FileLock::Status::Busy);
    }
    // Leaving the block destroyed the first holder, which must free the lock at once, as this
    // attempt has no waiting time.
    const FileLock again(lockPath, std::chrono::milliseconds(0));
    EXPECT_EQ(again.GetStatus(), FileLock::Status::Held);
    // A lock file that cannot be created is reported as Failed, apart from Busy, which means that
    // another holder has it.
    const FileLock inMissingFolder((folder.path() / "none" / "x.lock").string(),
                                   std::chrono::milliseconds(0));
    EXPECT_EQ(inMissingFolder.GetStatus(), FileLock::Status::Failed);
}
