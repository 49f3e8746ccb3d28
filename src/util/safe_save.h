#pragma once
// Saving whole files without losing what stood there: every save of the program
// (dictionaries, "Dic.ini", the puzzle library) writes a temporary file beside
// the file it replaces and renames it over that file, follows symbolic links to
// the file they name, and never replaces a folder, a device or a named pipe.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The file a save to path replaces: path itself, or the file at the end of its
// chain of symbolic links, so that a save through a link updates the linked
// file. Nothing, with the reason in words, when that file exists and is not a
// regular file or the links go round in a loop.
std::optional<std::string> SaveTarget(const std::string& path, std::string& reason);

// Whether a save waits for its new file to reach the disk before it replaces
// the old one: every file the player keeps does; a file the program can make
// again, which a crash may cost but never leaves half-written, need not.
enum class SaveFlush { ToDisk, Lazily };

// Writes bytes to a new temporary file beside target (a file as SaveTarget gives
// it) and renames it over target, so a failed write never leaves a half-written
// file; a replaced file keeps its permissions. Temporary files that earlier
// saves to target left behind (their process has ended) are removed first. On
// failure returns false with the reason in words.
bool ReplaceWholeFile(const std::string& target, std::string_view bytes, std::string& reason,
                      SaveFlush flush = SaveFlush::ToDisk);

// SaveTarget, then ReplaceWholeFile.
bool SaveWholeFile(const std::string& path, std::string_view bytes, std::string& reason,
                   SaveFlush flush = SaveFlush::ToDisk);

// An advisory lock (flock) on a lock file, created when missing, held while the
// object lives. Programs that take the same lock around their read and rename
// of a file do not lose each other's changes.
class FileLock {
public:
    enum class Status { Held, Busy, Failed };

    // Tries to take the lock until it is had or wait has passed.
    FileLock(const std::string& lockPath, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Held; Busy when another holder kept it for the whole wait; Failed when the
    // lock file cannot be opened or locked.
    Status GetStatus() const { return status_; }
    // Why it failed, in words ("Permission denied", "it is a folder", ...).
    const std::string& Reason() const { return reason_; }

private:
    int fd_ = -1;
    Status status_ = Status::Failed;
    std::string reason_;
};
