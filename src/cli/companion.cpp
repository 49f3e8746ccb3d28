/*
 * Finds a companion program on disk and runs it as a child process with text on its standard
 * input. FindCompanion builds its candidate paths from ProgramFolder, and RunCompanion takes the
 * path of the program to start. A run goes in a fixed order: open two pipes, spawn, close the
 * child's ends here, write the input, close it, read the child's errors to their end, and wait for
 * its status. The outcome is an optional text, where nothing means success.
 */
#include "cli/companion.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

extern char** environ;

namespace {

// A pipe whose ends this process closes on exec; the child gets its end by dup2.
struct Pipe {
    // -1 marks an end that is not open, so the destructor can run after a failed Open or an early
    // Close.
    int Read = -1, Write = -1;
    bool Open() {
        int fds[2];
        // Without O_CLOEXEC the child would also inherit the write end of its own input and never
        // see that input end. The copies dup2 makes do not carry the flag, so they survive the
        // exec.
        if (pipe2(fds, O_CLOEXEC) != 0)
            return false;
        Read = fds[0];
        Write = fds[1];
        return true;
    }
    static void Close(int& fd) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
    ~Pipe() {
        Close(Read);
        Close(Write);
    }
};

bool IsExecutable(const std::string& path) {
    struct stat info {};
    // Folders can pass the X_OK test too, so only a regular file counts.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

// Writes all of bytes to fd; false when the reader went away.
bool WriteAll(int fd, std::string_view bytes) {
    // A write may take only part of the bytes; the loop goes on with the rest, and a call
    // interrupted by a signal is repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means every write end of the pipe is closed. A read error also ends the loop, with
        // the text gathered so far.
        if (got <= 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// The last line of the program's errors that it wrote as "name: message".
std::optional<std::string> OwnMessage(const std::string& errors, const std::string& name) {
    const std::string prefix = name + ": ";
    std::optional<std::string> message;
    std::size_t start = 0;
    while (start < errors.size()) {
        std::size_t end = errors.find('\n', start);
        if (end == std::string::npos)
            end = errors.size();
        // For the name "tool" and the line "tool: bad", the prefix is 6 characters long and "bad"
        // is kept. A later match replaces an earlier one, and lines without the prefix are passed
        // over.
        if (errors.compare(start, prefix.size(), prefix) == 0)
            message = errors.substr(start + prefix.size(), end - start - prefix.size());
        start = end + 1;
    }
    return message;
}

std::string BaseName(const std::string& path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

} // namespace

std::string ProgramFolder() {
    std::string path(4096, '\0');
    // readlink writes no terminating null, so its return value is the only measure of the path's
    // length.
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0)
        return "";
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

std::optional<std::string> FindCompanion(const std::string& name) {
    const std::string folder = ProgramFolder();
    if (folder.empty())
        return std::nullopt;
    // The order matters: a program beside the executable wins over an installed one.
    for (const std::string& candidate :
         {folder + name, folder + TESSEL_COMPANION_DIR_FROM_BIN + "/" + name})
        if (IsExecutable(candidate))
            return candidate;
    return std::nullopt;
}

std::optional<std::string> RunCompanion(const std::string& program,
                                        const std::vector<std::string>& args,
                                        std::string_view input) {
    Pipe in, errors;
    if (!in.Open() || !errors.Open())
        return std::string("cannot make a pipe: ") + std::strerror(errno);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.Read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.Write, STDERR_FILENO);
    // argv points into the strings of words, so words must stay unchanged until the spawn. The
    // program's own path is argv[0].
    std::vector<std::string> words = {program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number, so the message is made from that and not from errno.
    if (spawned != 0)
        return "cannot run " + program + ": " + std::strerror(spawned);
    // With errors.Write still open here, ReadAll would never see the end of the child's errors.
    Pipe::Close(in.Read);
    Pipe::Close(errors.Write);
    // A companion that ends early leaves its input unread: that is for its
    // status to tell, not for a SIGPIPE to end this process.
    std::signal(SIGPIPE, SIG_IGN);
    WriteAll(in.Write, input);
    // This must come before ReadAll: a child that reads its input to the end would otherwise wait
    // for more while this process waits for it.
    Pipe::Close(in.Write);
    const std::string errorText = ReadAll(errors.Read);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return std::nullopt;
    // The program's own words come first; the signal or the status is told only when it left none.
    if (std::optional<std::string> message = OwnMessage(errorText, BaseName(program)))
        return message;
    if (WIFSIGNALED(status))
        return BaseName(program) + " was ended by signal " + std::to_string(WTERMSIG(status));
    return BaseName(program) + " ended with status " + std::to_string(WEXITSTATUS(status));
}
