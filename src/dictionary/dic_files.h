#pragma once
// Whole-file reading for the dictionary files and "Dic.ini" (saving them is
// util/safe_save.h).

#include <cstddef>
#include <string>
#include <string_view>

#include "dictionary/text_buffer.h"

// True when something (a file, a folder, ...) of that name exists.
bool PathExists(const std::string& path);

// How ReadWholeFile holds a file's bytes: copied, or mapped when it can be
// (see TextBuffer::MapFile; for short-lived programs).
enum class FileBytes { Copied, Mapped };

// Reads a whole regular file of at most maxBytes bytes into bytes (its memory
// kept when large enough). On failure returns false with the reason in words
// ("Permission denied", "it is a folder", ...).
bool ReadWholeFile(const std::string& path, std::size_t maxBytes, TextBuffer& bytes,
                   std::string& reason, FileBytes how = FileBytes::Copied);
