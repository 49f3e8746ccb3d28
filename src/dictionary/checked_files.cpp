#include "dictionary/checked_files.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "util/safe_save.h"

namespace {

// The list's first line; a file that does not begin with it lists nothing.
constexpr const char* kListHeader = "Tessel checked dictionaries 1";
// A list larger than this was not written by the program.
constexpr std::size_t kMostListBytes = std::size_t{64} << 10;

std::string ListLine(const FileIdentity& file) {
    std::string line = std::to_string(file.device) + ' ' + std::to_string(file.inode) + ' ' +
                       std::to_string(file.size);
    for (const std::int64_t time : {file.modifiedSeconds, file.modifiedNanoseconds,
                                    file.changedSeconds, file.changedNanoseconds})
        line += ' ' + std::to_string(time);
    return line + '\n';
}

// Reads the number at the front of text, and the space after it unless it
// ends the text; false when there is none.
template <typename Number> bool TakeNumber(std::string_view& text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end == text.data())
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return true;
}

// The file of one line of the list; nothing for a line that is not one.
std::optional<FileIdentity> ListedFile(std::string_view line) {
    FileIdentity file;
    if (TakeNumber(line, file.device) && TakeNumber(line, file.inode) &&
        TakeNumber(line, file.size) && TakeNumber(line, file.modifiedSeconds) &&
        TakeNumber(line, file.modifiedNanoseconds) && TakeNumber(line, file.changedSeconds) &&
        TakeNumber(line, file.changedNanoseconds) && line.empty())
        return file;
    return std::nullopt;
}

std::chrono::nanoseconds ChangeTime(const FileIdentity& file) {
    return std::chrono::seconds(file.changedSeconds) +
           std::chrono::nanoseconds(file.changedNanoseconds);
}

} // namespace

CheckedFiles::CheckedFiles(std::string listPath) : listPath_(std::move(listPath)) {}

std::vector<FileIdentity> CheckedFiles::Listed() const {
    TextBuffer text;
    std::string reason;
    if (!ReadWholeFile(listPath_, kMostListBytes, text, reason))
        return {};
    std::string_view lines = text;
    const auto takeLine = [&lines] {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(std::min(end + 1, lines.size()));
        return line;
    };
    if (takeLine() != kListHeader)
        return {};
    std::vector<FileIdentity> files;
    while (!lines.empty()) {
        const std::optional<FileIdentity> file = ListedFile(takeLine());
        if (!file)
            return {};
        files.push_back(*file);
    }
    return files;
}

bool CheckedFiles::Holds(const FileIdentity& file) const {
    const std::vector<FileIdentity> files = Listed();
    return std::find(files.begin(), files.end(), file) != files.end();
}

void CheckedFiles::Remember(const FileIdentity& file, std::chrono::nanoseconds readFrom) const {
    if (ChangeTime(file) > readFrom - kSettled)
        return;
    std::vector<FileIdentity> files = Listed();
    std::erase_if(files, [&](const FileIdentity& listed) {
        return listed.device == file.device && listed.inode == file.inode;
    });
    files.push_back(file);
    const std::size_t dropped = files.size() - std::min(files.size(), kMostListed);
    std::string list = std::string(kListHeader) + "\n";
    for (auto listed = files.begin() + static_cast<std::ptrdiff_t>(dropped); listed != files.end();
         ++listed)
        list += ListLine(*listed);
    // A list lost to a crash only makes the next loads check again.
    std::string reason;
    SaveWholeFile(listPath_, list, reason, SaveFlush::Lazily);
}

std::chrono::nanoseconds SystemTimeNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
}
