/*
 * Turns a case into the form that a sheet or book prints, and writes that form as JSON or plain
 * text. CaseWithHints makes a case from a finished grid, PrintedPuzzleOf takes a case's texts and
 * adds its code, and JsonLine and BookText format the result. PrintedPuzzleOf leaves Number at 0,
 * so numbering a book's puzzles is up to the caller.
 */
#include "library/printed_puzzle.h"

#include <cstdio>

#include "library/puzzle_code.h"
#include "puzzle/case.h"
#include "util/letters.h"

namespace {

// A JSON string: quotes, backslashes and control characters escaped.
std::string JsonString(const std::string& text) {
    std::string json = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

// The cells of a grid's row by row text, a line a row, spaced and indented;
// cells the text lacks show as ".".
std::string GridLines(const std::string& cells, int size) {
    std::string lines;
    for (int r = 0; r < size; ++r) {
        lines += "   ";
        for (int c = 0; c < size; ++c) {
            lines += c > 0 ? " " : "";
            const auto at = static_cast<std::size_t>(r * size + c);
            // An empty solution thus prints as a whole grid of dots among the answers.
            lines += at < cells.size() ? cells[at] : '.';
        }
        lines += '\n';
    }
    return lines;
}

} // namespace

PrintedPuzzle PrintedPuzzleOf(const TCaserec& c, bool duplicates, const std::string& level) {
    PrintedPuzzle puzzle;
    puzzle.Size = c.Size;
    puzzle.Grid = c.GridLetters;
    puzzle.Pool = c.FillLetters;
    SortLetters(puzzle.Pool);
    puzzle.Solution = HasFullSolution(c) ? c.Solution : "";
    puzzle.Level = level;
    const StoredPuzzle stored{c, duplicates};
    // EncodePuzzleCode does not check the case itself, so one that a code cannot hold is stopped
    // here.
    if (!CodeCannotCarry(stored))
        puzzle.Code = EncodePuzzleCode(stored);
    return puzzle;
}

TCaserec CaseWithHints(const std::string& solution, int size, const std::vector<int>& hints) {
    TCaserec c;
    c.Size = size;
    c.Solution = solution;
    c.GridLetters.assign(solution.size(), '.');
    // Each hint must be a position within solution; a repeated one changes nothing, as the count
    // below is taken from the grid.
    for (int cell : hints)
        c.GridLetters[static_cast<std::size_t>(cell)] = solution[static_cast<std::size_t>(cell)];
    // Needs the finished grid: ABCDEFGHI with hints 0 and 4 gives the grid A...E.... and the pool
    // BCDFGHI.
    for (std::size_t p = 0; p < solution.size(); ++p)
        if (c.GridLetters[p] == '.')
            c.FillLetters += solution[p];
    // Unsorted, the pool would list its letters in the order of the solution.
    SortLetters(c.FillLetters);
    c.PrefilledCount = CountLetters(c.GridLetters);
    c.StartHints = c.PrefilledCount;
    return c;
}

std::string JsonLine(const PrintedPuzzle& puzzle) {
    return "{\"size\":" + std::to_string(puzzle.Size) + ",\"pool\":" + JsonString(puzzle.Pool) +
           ",\"grid\":" + JsonString(puzzle.Grid) + ",\"solution\":" + JsonString(puzzle.Solution) +
           ",\"code\":" + JsonString(puzzle.Code) + ",\"level\":" + JsonString(puzzle.Level) + "}";
}

std::string BookText(const std::vector<PrintedPuzzle>& puzzles) {
    std::string text;
    for (const PrintedPuzzle& puzzle : puzzles) {
        text += "Puzzle " + std::to_string(puzzle.Number);
        if (!puzzle.Level.empty())
            text += " (" + puzzle.Level + ")";
        text += "\n\n" + GridLines(puzzle.Grid, puzzle.Size) + "\n";
        text += "   Letters: " + SpacedLetters(puzzle.Pool) + "\n";
        text += "   Code: " + puzzle.Code + "\n\n";
    }
    text += "Answers\n";
    for (const PrintedPuzzle& puzzle : puzzles) {
        text += '\n';
        text += std::to_string(puzzle.Number) + ".\n";
        text += GridLines(puzzle.Solution, puzzle.Size);
    }
    return text;
}

std::string SpacedLetters(const std::string& letters) {
    std::string spaced;
    for (char letter : letters) {
        // Testing the text so far puts no space before the first letter or after the last.
        if (!spaced.empty())
            spaced += ' ';
        spaced += letter;
    }
    return spaced;
}
