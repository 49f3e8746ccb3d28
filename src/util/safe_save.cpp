#include "util/safe_save.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Linux follows at most 40 links in a path; a longer chain is taken as a loop.
constexpr int kMaxLinks = 40;
const char* const kTemporaryMark = ".tmp";

std::string LastError() {
    return std::strerror(errno);
}

std::string NotAFileReason(mode_t mode) {
    return S_ISDIR(mode) ? "it is a folder" : "it is not a regular file";
}

// The temporary files this process is writing at the moment; a file of our
// own process id that is not among them was left by an earlier process that
// had the same id.
class OwnTemporaries {
public:
    void Add(const std::string& name) {
        const std::lock_guard<std::mutex> guard(mutex_);
        names_.insert(name);
    }
    void Remove(const std::string& name) {
        const std::lock_guard<std::mutex> guard(mutex_);
        names_.erase(name);
    }
    bool Contains(const std::string& name) {
        const std::lock_guard<std::mutex> guard(mutex_);
        return names_.count(name) != 0;
    }

private:
    std::mutex mutex_;
    std::set<std::string> names_;
};

OwnTemporaries& InFlight() {
    static OwnTemporaries temporaries;
    return temporaries;
}

// The temporary file of a save to target: target + ".tmp" + process id + "-" + a
// count, unique within the process.
std::string TemporaryName(const std::string& target) {
    static std::atomic<unsigned> count{0};
    return target + kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(++count);
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process id in the name of a temporary file of ours for target ("PID" or
// "PID-COUNT" after the mark), or nothing for any other file name.
std::optional<pid_t> TemporaryOwner(std::string_view fileName, const std::string& targetName) {
    const std::string prefix = targetName + kTemporaryMark;
    if (fileName.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    const std::string_view rest = fileName.substr(prefix.size());
    const std::string_view id = rest.substr(0, rest.find('-'));
    const bool counted = id.size() < rest.size();
    if (!AllDigits(id) || id.size() > 9 || (counted && !AllDigits(rest.substr(id.size() + 1))))
        return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(id)));
}

bool IsStale(const std::string& path, pid_t owner) {
    if (owner == ::getpid())
        return !InFlight().Contains(path);
    return owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH;
}

void RemoveStaleTemporaries(const std::string& target) {
    const fs::path targetPath(target);
    const fs::path folder = targetPath.has_parent_path() ? targetPath.parent_path() : ".";
    const std::string targetName = targetPath.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::optional<pid_t> owner = TemporaryOwner(name, targetName);
        if (owner && IsStale(it->path().string(), *owner) && it->is_regular_file(ec))
            ::unlink(it->path().c_str());
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Gives fd the permissions of target when target exists (a new file keeps
// those that the process's umask gave it).
bool KeepPermissions(int fd, const std::string& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0)
        return true;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Writes bytes into the new file temporary, flushed to the disk when asked.
bool WriteTemporary(const std::string& temporary, const std::string& target, std::string_view bytes,
                    SaveFlush flush, std::string& reason) {
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        reason = LastError();
        return false;
    }
    bool ok = KeepPermissions(fd, target) && WriteAll(fd, bytes) &&
              (flush == SaveFlush::Lazily || ::fsync(fd) == 0);
    if (!ok)
        reason = LastError();
    if (::close(fd) != 0 && ok) {
        reason = LastError();
        ok = false;
    }
    return ok;
}

} // namespace

std::optional<std::string> SaveTarget(const std::string& path, std::string& reason) {
    fs::path target(path);
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat info {};
        // A missing file is created; any other trouble is reported by the write.
        if (::lstat(target.c_str(), &info) != 0 || S_ISREG(info.st_mode))
            return target.string();
        if (!S_ISLNK(info.st_mode)) {
            reason = NotAFileReason(info.st_mode);
            return std::nullopt;
        }
        std::error_code ec;
        const fs::path destination = fs::read_symlink(target, ec);
        if (ec)
            return target.string();
        target = destination.is_absolute() ? destination : target.parent_path() / destination;
    }
    reason = "its symbolic links go round in a loop";
    return std::nullopt;
}

bool ReplaceWholeFile(const std::string& target, std::string_view bytes, std::string& reason,
                      SaveFlush flush) {
    RemoveStaleTemporaries(target);
    const std::string temporary = TemporaryName(target);
    InFlight().Add(temporary);
    bool ok = WriteTemporary(temporary, target, bytes, flush, reason);
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        reason = LastError();
        ok = false;
    }
    if (!ok)
        ::unlink(temporary.c_str());
    InFlight().Remove(temporary);
    return ok;
}

bool SaveWholeFile(const std::string& path, std::string_view bytes, std::string& reason,
                   SaveFlush flush) {
    const std::optional<std::string> target = SaveTarget(path, reason);
    return target && ReplaceWholeFile(*target, bytes, reason, flush);
}

FileLock::FileLock(const std::string& lockPath, std::chrono::milliseconds wait) {
    fd_ = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0666);
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
        reason_ = errno == EISDIR ? NotAFileReason(S_IFDIR) : LastError();
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        reason_ = NotAFileReason(info.st_mode);
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            reason_ = LastError();
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            status_ = Status::Busy;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    status_ = Status::Held;
}

FileLock::~FileLock() {
    if (fd_ >= 0)
        ::close(fd_);
}
