#pragma once
// Whole-file reading for the dictionary files and "Dic.ini" (saving them is
// util/safe_save.h).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/text_buffer.h"

// True when something (a file, a folder, ...) of that name exists.
bool PathExists(const std::string& path);

// How ReadWholeFile holds a file's bytes: copied, or mapped when it can be
// (see TextBuffer::MapFile; for short-lived programs).
enum class FileBytes { Copied, Mapped };

// What the system keeps of a file that changes whenever its bytes do: where it
// lies (device and inode), its size, and the times of its last modification
// and of its last change. The change time is set by the system at every write
// and cannot be set back by a program, as the modification time can.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file a path names; nothing when it cannot be looked at.
std::optional<FileIdentity> IdentityOfFile(const std::string& path);

// Reads a whole regular file of at most maxBytes bytes into bytes (its memory
// kept when large enough). On failure returns false with the reason in words
// ("Permission denied", "it is a folder", ...). When asked for, identity is
// given the file's identity, or nothing when the file changed while it was
// read.
bool ReadWholeFile(const std::string& path, std::size_t maxBytes, TextBuffer& bytes,
                   std::string& reason, FileBytes how = FileBytes::Copied,
                   std::optional<FileIdentity>* identity = nullptr);
