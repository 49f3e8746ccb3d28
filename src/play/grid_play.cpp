/*
 * Holds the rules for playing a letter grid by keyboard: cell movement, what each key does, the
 * exchange of letters between the pool and the cells, and the test for a finished grid. The
 * functions keep no state of their own; the caller passes in the pool, the cell texts and the
 * dictionary. A letter taken from the pool goes into a cell, and the one it displaces goes back,
 * so the two stay in balance. GridSolved accepts either the stored solution or any fill whose rows
 * and columns are all words.
 */
#include "play/grid_play.h"

#include "dictionary/udict.h"
#include "puzzle/case.h"
#include "util/letters.h"
#include "util/vkeys.h"

const char* const SolvedMessage = "You solved it! \r   Congratulations!";

// Moves in reading order and wraps: in a 4x4 grid column 3 of row 1 leads to column 0 of row 2,
// and the last cell leads to the first.
CellPos NextCellPos(CellPos at, int colCount, int rowCount) {
    if (at.Col < colCount - 1)
        return {at.Col + 1, at.Row};
    return {0, at.Row < rowCount - 1 ? at.Row + 1 : 0};
}

CellPos PriorCellPos(CellPos at, int colCount, int rowCount) {
    if (at.Col > 0)
        return {at.Col - 1, at.Row};
    return {colCount - 1, at.Row > 0 ? at.Row - 1 : rowCount - 1};
}

GridKeyAction GridKeyActionFor(std::uint16_t key) {
    // Folds the whole run of codes from numpad 1 to F11 into Space, so these keys clear the cell.
    // This must come before the switch, which sees only the replaced key.
    if (key >= vk::Numpad0 + 1 && key <= vk::F1 + 10)
        key = vk::Space;
    switch (key) {
    case vk::Delete:
    case vk::Space:
        return GridKeyAction::ClearCell;
    case vk::Return:
    case vk::Right:
        return GridKeyAction::NextCell;
    case vk::Left:
    case vk::Back:
        return GridKeyAction::PriorCell;
    case vk::Up:
    case vk::Down:
        return GridKeyAction::UpDown;
    default:
        return key >= vk::A && key <= vk::Z ? GridKeyAction::Letter : GridKeyAction::Consume;
    }
}

bool GridKeyKeepsCode(GridKeyAction action) {
    switch (action) {
    case GridKeyAction::ClearCell:
    case GridKeyAction::Letter:
    case GridKeyAction::UpDown:
        return true;
    default:
        return false;
    }
}

bool BusyGridKeepsCode(std::uint16_t key) {
    return key == vk::Left || key == vk::Right || key == vk::Up || key == vk::Down;
}

// Looks at the first character only; a blank, a dot or a lower-case letter counts as no letter.
bool CellHasLetter(const std::string& text) {
    return !text.empty() && text.front() >= 'A' && text.front() <= 'Z';
}

namespace {

// Gives a cell's letter back to the pool and keeps the pool sorted.
void ReturnToPool(std::string& pool, const std::string& cell) {
    pool += cell;
    SortLetters(pool);
}

char UpperLetter(char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

} // namespace

void ClearCell(std::string& pool, std::string& cell, int fullCount) {
    // A pool already at fullCount takes nothing back, so clearing cannot grow it past that size.
    if (static_cast<int>(pool.size()) < fullCount && CellHasLetter(cell))
        ReturnToPool(pool, cell);
    cell.assign(1, ' ');
}

bool PlaceFromPool(std::string& pool, std::string& cell, char typed) {
    const char letter = UpperLetter(typed);
    const std::size_t at = pool.find(letter);
    if (at == std::string::npos)
        return false;
    // Works on a copy, with the typed letter removed before the old one returns. With pool "ABT",
    // cell "C" and typed 'a', the pool becomes "BCT" and the cell "A".
    std::string rest = pool;
    rest.erase(at, 1);
    if (CellHasLetter(cell))
        ReturnToPool(rest, cell);
    cell = std::string(1, letter);
    pool = std::move(rest);
    return true;
}

namespace {

bool MatchesSolution(const std::string& solution, const std::vector<std::string>& cells) {
    if (solution.size() != cells.size())
        return false;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] != std::string(1, solution[i]))
            return false;
    return true;
}

// The cells' texts one after the other.
std::string GridText(const std::vector<std::string>& cells) {
    std::string text;
    for (const std::string& cell : cells)
        text += cell;
    return text;
}

// Needs a non-empty word, since its first letter and length bound the search. An entry with any
// flag set does not count, but the scan goes on, as a later one may match without flags.
bool IsPlainWord(TDic& dic, const std::string& word) {
    const auto length = static_cast<std::uint8_t>(word.size());
    dic.SetRange(word.front(), length, word.front(), length);
    std::string found;
    bool flag6 = false, flag5 = false, flag4 = false;
    while (dic.GetNextWord(found, flag6, flag5, flag4))
        if (found == word && !flag6 && !flag5 && !flag4)
            return true;
    return false;
}

// The grid as lower-case letters row by row, or "" when a cell holds anything
// but one letter A..Z.
std::string GridWordLetters(const std::vector<std::string>& cells) {
    std::string letters;
    for (const std::string& cell : cells) {
        if (cell.size() != 1 || !CellHasLetter(cell))
            return "";
        letters += static_cast<char>(cell.front() - 'A' + 'a');
    }
    return letters;
}

bool AllLinesAreWords(int size, const std::vector<std::string>& cells, TDic& dic) {
    const std::string letters = GridWordLetters(cells);
    if (letters.empty())
        return false;
    for (int line = 0; line < size; ++line) {
        std::string row, column;
        for (int i = 0; i < size; ++i) {
            row += letters[static_cast<std::size_t>(line * size + i)];
            column += letters[static_cast<std::size_t>(i * size + line)];
        }
        if (!IsPlainWord(dic, row) || !IsPlainWord(dic, column))
            return false;
    }
    return true;
}

} // namespace

bool GridSolved(const TCaserec& c, const std::vector<std::string>& cells, TDic& dic,
                bool duplicates) {
    if (c.Size < 1 || cells.size() != static_cast<std::size_t>(c.Size * c.Size))
        return false;
    // Comes before both ways of winning, so without duplicates even a grid equal to the stored
    // solution must pass GridWordsDiffer.
    if (!duplicates && !GridWordsDiffer(GridText(cells), c.Size))
        return false;
    return MatchesSolution(c.Solution, cells) || AllLinesAreWords(c.Size, cells, dic);
}
