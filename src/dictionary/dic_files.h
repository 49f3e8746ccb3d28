#pragma once
// Whole-file reading for the dictionary files and "Dic.ini" (saving them is
// util/safe_save.h).

#include <cstddef>
#include <string>
#include <string_view>

// True when something (a file, a folder, ...) of that name exists.
bool PathExists(const std::string& path);

// Reads a whole regular file of at most maxBytes bytes into bytes. On failure
// returns false with the reason in words ("Permission denied", "it is a folder", ...).
bool ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
                   std::string& reason);
