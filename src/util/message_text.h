#pragma once
// Text that came from a file or the command line, made fit to be shown in a
// message: a value of a megabyte must not fill (or freeze) a message box.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxShownCharacters = 200;

// text itself when it has at most maxCharacters characters (UTF-8 sequences
// count as one), else its first maxCharacters characters followed by "…".
std::string Shortened(std::string_view text, std::size_t maxCharacters = kMaxShownCharacters);
