#include "dictionary/dic_files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string LastError() {
    return std::strerror(errno);
}

// Closes a file descriptor when it goes out of scope.
struct FileHandle {
    int fd;
    ~FileHandle() {
        if (fd >= 0)
            close(fd);
    }
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

bool PathExists(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

bool ReadWholeFile(const std::string& path, std::size_t maxBytes, TextBuffer& bytes,
                   std::string& reason) {
    bytes.clear();
    // Non-blocking, so that a named pipe in the way cannot hang the program.
    FileHandle file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        reason = LastError();
        return false;
    }
    struct stat info;
    if (fstat(file.fd, &info) != 0) {
        reason = LastError();
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        reason = "it is a folder";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
        return false;
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        reason = "it is too large";
        return false;
    }
    bytes.Resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        ssize_t got = read(file.fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            reason = LastError();
            bytes.clear();
            return false;
        }
        if (got == 0)
            break; // the file shrank while being read
        filled += static_cast<std::size_t>(got);
    }
    bytes.Resize(filled);
    return true;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& reason) {
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        reason = LastError();
        return false;
    }
    bool written = WriteAll(fd, bytes);
    int writeError = errno;
    if (close(fd) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        unlink(temporary.c_str());
        reason = std::strerror(writeError);
        return false;
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        reason = LastError();
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
