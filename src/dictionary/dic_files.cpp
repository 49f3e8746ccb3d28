#include "dictionary/dic_files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Call it right after the failing call, before another can overwrite errno.
std::string LastError() {
    return std::strerror(errno);
}

// Closes a file descriptor when it goes out of scope.
struct FileHandle {
    // Negative when open failed; there is then nothing to close.
    int fd;
    ~FileHandle() {
        if (fd >= 0)
            close(fd);
    }
};

FileIdentity IdentityOf(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec),
            static_cast<std::int64_t>(info.st_ctim.tv_sec),
            static_cast<std::int64_t>(info.st_ctim.tv_nsec)};
}

// The identity of the open file once it has been read: nothing when it is no
// longer the one it was before.
std::optional<FileIdentity> IdentityAfterReading(int fd, const FileIdentity& before) {
    struct stat info;
    if (fstat(fd, &info) != 0 || IdentityOf(info) != before)
        return std::nullopt;
    return before;
}

} // namespace

std::optional<FileIdentity> IdentityOfFile(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return IdentityOf(info);
}

bool PathExists(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

bool ReadWholeFile(const std::string& path, std::size_t maxBytes, TextBuffer& bytes,
                   std::string& reason, FileBytes how, std::optional<FileIdentity>* identity) {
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
    if (identity)
        *identity = IdentityOf(info);
    // A mapped file is read when its bytes are used: its identity is the one
    // it has now.
    if (how == FileBytes::Mapped && bytes.MapFile(file.fd, static_cast<std::size_t>(info.st_size)))
        return true;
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
    if (identity)
        *identity = IdentityAfterReading(file.fd, **identity);
    return true;
}
