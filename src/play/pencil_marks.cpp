/*
 * Keeps the noted letters of each cell as a sorted string and strikes out those that no word can
 * still put there. Toggling and clearing edit one cell; after a placement RuleOutPencilMarks
 * treats the row and then the column through that cell, where LettersWordsAllow turns the fitting
 * words into one letter set per cell and KeepAllowedMarks erases the rest. Cells are numbered row
 * by row from 0, and an index outside the grid changes nothing or reads as no marks.
 */
#include "play/pencil_marks.h"

#include <algorithm>
#include <cstdint>

#include "play/grid_play.h"

namespace {

using LetterSet = std::uint32_t; // bit i: letter 'A' + i

bool IsLetter(char ch) {
    return ch >= 'A' && ch <= 'Z';
}

// Needs a capital A..Z, giving bits 0 to 25; another character would shift by a wrong or invalid
// amount.
LetterSet Bit(char letter) {
    return LetterSet{1} << (letter - 'A');
}

std::string* MarksAt(PencilMarks& marks, int cell) {
    if (cell < 0 || cell >= static_cast<int>(marks.Cells.size()))
        return nullptr;
    return &marks.Cells[static_cast<std::size_t>(cell)];
}

// The cells of row or column `line`, in reading order.
std::vector<int> LineCells(int size, bool row, int line) {
    std::vector<int> cells;
    for (int i = 0; i < size; ++i)
        cells.push_back(row ? line * size + i : i * size + line);
    return cells;
}

// Per cell of the line: the letters its words can have there.
std::vector<LetterSet> LettersWordsAllow(const std::vector<std::string>& lineTexts,
                                         const std::string& pool, const WordList& words) {
    // The sets start empty, so when no word fits, the line's empty cells lose all their marks.
    std::vector<LetterSet> allowed(lineTexts.size(), 0);
    PoolSpeller speller(pool);
    for (const std::string& word : words) {
        if (word.size() != lineTexts.size() || !std::all_of(word.begin(), word.end(), IsLetter))
            continue;
        std::string fromPool;
        bool agrees = true;
        for (std::size_t i = 0; i < word.size() && agrees; ++i) {
            // Filled cells must match the word; only the letters for empty cells are asked of the
            // pool. With "C", "", "T" the word CAT needs just an A.
            if (CellHasLetter(lineTexts[i]))
                agrees = lineTexts[i].front() == word[i];
            else
                fromPool += word[i];
        }
        if (!agrees || !speller.Spells(fromPool))
            continue;
        for (std::size_t i = 0; i < word.size(); ++i)
            allowed[i] |= Bit(word[i]);
    }
    return allowed;
}

void KeepAllowedMarks(PencilMarks& marks, const std::vector<std::string>& cells,
                      const std::vector<int>& line, const std::string& pool,
                      const WordList& words) {
    std::vector<std::string> lineTexts;
    for (const int cell : line)
        lineTexts.push_back(cells[static_cast<std::size_t>(cell)]);
    const std::vector<LetterSet> allowed = LettersWordsAllow(lineTexts, pool, words);
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Here i is the position in the line, while line[i] is the cell's index in the grid.
        std::string* cellMarks = MarksAt(marks, line[i]);
        if (cellMarks && !CellHasLetter(lineTexts[i]))
            std::erase_if(*cellMarks, [&](char letter) { return (allowed[i] & Bit(letter)) == 0; });
    }
}

} // namespace

PencilMarks NoPencilMarks(int size) {
    return {std::vector<std::string>(static_cast<std::size_t>(std::max(size, 0) * size))};
}

const std::string& MarksIn(const PencilMarks& marks, int cell) {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    if (cell < 0 || cell >= static_cast<int>(marks.Cells.size()))
        return none;
    return marks.Cells[static_cast<std::size_t>(cell)];
}

bool HasPencilMarks(const PencilMarks& marks) {
    return std::any_of(marks.Cells.begin(), marks.Cells.end(),
                       [](const std::string& cell) { return !cell.empty(); });
}

bool TogglePencilMark(PencilMarks& marks, int cell, char letter) {
    if (letter >= 'a' && letter <= 'z')
        letter = static_cast<char>(letter - 'a' + 'A');
    std::string* cellMarks = MarksAt(marks, cell);
    if (!cellMarks || !IsLetter(letter))
        return false;
    // The search keeps the letters sorted and free of duplicates: B turns "AC" into "ABC", and B
    // again turns it back.
    const auto at = std::lower_bound(cellMarks->begin(), cellMarks->end(), letter);
    if (at != cellMarks->end() && *at == letter)
        cellMarks->erase(at);
    else
        cellMarks->insert(at, letter);
    return true;
}

void ClearPencilMarks(PencilMarks& marks, int cell) {
    if (std::string* cellMarks = MarksAt(marks, cell))
        cellMarks->clear();
}

void RuleOutPencilMarks(PencilMarks& marks, const std::vector<std::string>& cells, int size,
                        const std::string& pool, int placed, const WordList& words) {
    // Done before the checks, so the placed cell loses its marks even when they end the call
    // early.
    ClearPencilMarks(marks, placed);
    if (size <= 0 || cells.size() != static_cast<std::size_t>(size * size) || placed < 0 ||
        placed >= size * size || !HasPencilMarks(marks))
        return;
    // With size 3, cell 5 lies in row 1 and column 2. The placed cell's crossing lines are
    // filtered separately, each against the same pool.
    KeepAllowedMarks(marks, cells, LineCells(size, true, placed / size), pool, words);
    KeepAllowedMarks(marks, cells, LineCells(size, false, placed % size), pool, words);
}
