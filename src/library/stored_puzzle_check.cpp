// The checks of a stored case, apart from the library file's reading and
// writing, which need the INI parser: the command-line tool checks the cases
// of puzzle codes with them too.

#include "library/puzzle_file.h"

#include <algorithm>

#include "puzzle/case.h"
#include "util/message_text.h"

namespace {

using namespace puzzle_keys;

bool IsLetterAToZ(char ch) {
    return ch >= 'A' && ch <= 'Z';
}

// Why value, the text of key, cannot be a letter string of a case, or nothing.
std::optional<std::string> CheckLetters(const char* key, const std::string& value,
                                        bool emptyCells) {
    const auto allowed = [&](char ch) { return IsLetterAToZ(ch) || (emptyCells && ch == '.'); };
    if (std::all_of(value.begin(), value.end(), allowed))
        return std::nullopt;
    return std::string(key) + " may hold only the letters A to Z" +
           (emptyCells ? " and \".\"" : "") + " (" + Shortened(value) + ")";
}

} // namespace

std::optional<std::string> CheckStoredPuzzle(const TCaserec& c) {
    if (c.Size < 3 || c.Size > 5)
        return "Size must be 3, 4 or 5 (" + std::to_string(c.Size) + ")";
    const std::size_t cells = static_cast<std::size_t>(c.Size * c.Size);
    const std::string count = std::to_string(cells);
    // A grid of the right length whose pre-filled letters do not count for the
    // pool's length because they are not A to Z is refused for those.
    if (c.GridLetters.size() == cells)
        if (auto refused = CheckLetters(GridLettersKey, c.GridLetters, true))
            return refused;
    if (c.FillLetters.size() + static_cast<std::size_t>(c.PrefilledCount) != cells)
        return "Must be " + count + " Fill letters (" + Shortened(c.FillLetters) +
               ")+grid letters (" + Shortened(c.GridLetters) + ")";
    if (c.GridLetters.size() != cells)
        return "Must be " + count + " dots and grid letters (" + Shortened(c.GridLetters) + ")";
    if (!c.Solution.empty() && c.Solution.size() != cells)
        return "If solution exists, it m contain " + count + " letters(" + Shortened(c.Solution) +
               ")";
    if (auto refused = CheckLetters(FillLettersKey, c.FillLetters, false))
        return refused;
    return CheckLetters(SolutionKey, c.Solution, false);
}

std::optional<std::string> CheckPuzzleToSave(const TCaserec& c) {
    TCaserec readBack = c;
    readBack.PrefilledCount = CountLetters(c.GridLetters);
    return CheckStoredPuzzle(readBack);
}
