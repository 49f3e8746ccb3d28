#pragma once
// The compressed dictionary files found to keep to the line format, listed in
// a small file of the player's data, so that a file loaded again unchanged is
// not checked again. A file is known by its identity (FileIdentity): any write
// to it gives it a new change time, so an entry holds for exactly as long as
// the file's bytes stay as they were checked. A file changed in the last
// seconds is not listed: the system's clock for change times has a coarse
// grain, and a second write within one grain would keep the time of the first.

#include <chrono>
#include <string>
#include <vector>

#include "dictionary/dic_files.h"

// The file of the list, in the data folder.
inline constexpr const char* kCheckedDicsFile = "tessel-checked-dics.txt";

class CheckedFiles {
public:
    // The most files listed: the ones checked last.
    static constexpr std::size_t kMostListed = 32;
    // How long ago a file must have changed to be listed.
    static constexpr std::chrono::seconds kSettled{2};

    explicit CheckedFiles(std::string listPath);

    // Whether the file was listed as checked, as it is now.
    bool Holds(const FileIdentity& file) const;
    // Lists a file just found to keep to the format, in place of what was
    // listed of the same file before, unless it changed within kSettled before
    // readFrom, the time (since the epoch) its reading began: a write after
    // that moment within the same grain of the clock would keep its identity.
    // A list that cannot be written is left as it is: the file is then checked
    // again at its next load.
    void Remember(const FileIdentity& file, std::chrono::nanoseconds readFrom) const;

private:
    // The files listed, oldest first; none when the list is missing or not one
    // this program wrote.
    std::vector<FileIdentity> Listed() const;

    std::string listPath_;
};

// The time since the epoch, as the system's file times count it.
std::chrono::nanoseconds SystemTimeNow();
