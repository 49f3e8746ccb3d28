// Standard output of the tessel-cli commands, checked: a write that fails (a
// full disk, a closed device) is noted with the system's reason, so that the
// command can stop at once and end with one line that says so. The figures a
// command adds on standard error are checked alike.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/args.h"
#include "cli/commands.h"

namespace {

// The system's reason for the first write that failed; empty while all went well.
std::string& FailedWriteReason() {
    static std::string reason;
    return reason;
}

// The system's reason for the write that has just failed.
std::string SystemReason() {
    return errno != 0 ? std::strerror(errno) : "an unknown error";
}

// Writes all of text to the stream; false when some of it did not go.
bool WroteAll(std::FILE* stream, std::string_view text) {
    errno = 0;
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && !std::ferror(stream);
}

bool NoteFailure() {
    if (FailedWriteReason().empty())
        FailedWriteReason() = SystemReason();
    return false;
}

} // namespace

bool WriteOutput(std::string_view text) {
    if (!FailedWriteReason().empty())
        return false;
    if (!WroteAll(stdout, text))
        return NoteFailure();
    return true;
}

bool WriteOutputLine(std::string_view line) {
    return WriteOutput(line) && WriteOutput("\n");
}

int FinishOutput() {
    errno = 0;
    if (FailedWriteReason().empty() && (std::fflush(stdout) != 0 || std::ferror(stdout)))
        NoteFailure();
    if (!FailedWriteReason().empty())
        throw CliError("cannot write to standard output: " + FailedWriteReason());
    return 0;
}

void WriteFigures(std::string_view text) {
    if (!WroteAll(stderr, text) || std::fflush(stderr) != 0)
        throw CliError("cannot write to standard error: " + SystemReason());
}
